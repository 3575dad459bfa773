#pragma once
// Applies the settings of a window description to the controls built from it.
//
// The description (a Designer .ui file compiled by uic) builds every control with its name,
// place, parent, stacking, visibility and tab order. The components' own settings (captions with
// access keys, fonts by character height in pixels, colours, bevels, pictures...) travel as
// dynamic properties of the controls; this pass hands each one to the component's setter.

#include <QFont>
#include <QString>

class QWidget;

namespace zev {

/// A font written as "Face|pixel height|styles", the styles any of b, i, u.
QFont fontFromSetting(const QString &setting);

/// A colour written as "#RRGGBB" or as a system colour name ("clInfoBk", "clWindowText",
/// "clBtnFace", "clWindow"), as a toolkit colour value (red in the low byte).
int colourFromSetting(const QString &setting);

/// Applies the description's settings of `root` and of every control inside it.
void applyDescription(QWidget *root);

} // namespace zev
