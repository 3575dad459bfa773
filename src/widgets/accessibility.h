#pragma once
// What the painted components tell assistive technology: their role, name, state, actions and
// text, through Qt's accessibility layer, as the toolkit's own controls do. An interface is made
// only when an assistive technology (or a test) asks for it, and change events are sent only
// while someone listens, so the components cost nothing extra otherwise.

#include <QAccessible>

class QObject;
class QString;
class TALStatusBar;

namespace zev {

/// Makes Qt ask this module for the components' interfaces. Idempotent; every component's
/// constructor calls it, so whoever builds a component gets its interface.
void installAccessibleFactory();

/// The caption as read aloud: every access-key "&" dropped, "&&" read as one "&".
QString withoutAccessKeyMarks(const QString &caption);

/// True while change events reach someone: an assistive technology is active, or a listener
/// is set.
bool accessibleEventsWanted();

/// Hands every change event the components send to `listener` as well, whether or not an
/// assistive technology is active (tests, where none can be); null sets none.
void setAccessibleEventListener(QAccessible::UpdateHandler listener);

/// Tells listeners that `object`'s accessible name changed (its caption).
void notifyAccessibleNameChanged(QObject *object);
/// Tells listeners that `object`'s text changed from `before` to `after`.
void notifyAccessibleTextChanged(QObject *object, const QString &before, const QString &after);
/// Tells listeners that the text of panel `index` of `bar` changed.
void notifyStatusPanelChanged(TALStatusBar *bar, int index);
/// Tells listeners that `bar`'s set of panels changed.
void notifyStatusPanelsReordered(TALStatusBar *bar);

} // namespace zev
