#pragma once
// The one seam through which every message box and modal dialog of the window goes, so that
// tests can answer them. The host implementation uses Qt's own boxes and dialogs.

#include "core/colour.h"

#include <QString>
#include <memory>

class QWidget;

namespace zev {

enum class MsgIcon { None, Information, Exclamation, Error, Question };

/// Buttons of a message box; combine with |.
enum MsgButton : unsigned { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };

/// What a modal box was closed with; mrNone when it was closed without a button.
enum class ModalResult { None, OK, Cancel, Yes, No };

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// A modal message box.
    virtual ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption,
                                   unsigned buttons, MsgIcon icon) = 0;
    /// The modal colour dialog, opened with `colour` selected; on OK `colour` holds the choice.
    virtual bool chooseColour(QWidget *parent, Colour &colour) = 0;
    /// The modal open-file dialog (all files); on OK `path` holds the chosen file.
    virtual bool openFile(QWidget *parent, const QString &startFolder, QString &path) = 0;
};

/// The dialogs in use: the host's unless a test installed others.
Dialogs &dialogs();
/// Installs `d` (not owned) for the window's boxes; nullptr restores the host's.
void setDialogs(Dialogs *d);

} // namespace zev
