#pragma once
// The one seam through which every message box and modal dialog of the window goes, so that
// tests can answer them. The host implementation uses Qt's own boxes and dialogs.

#include "core/colour.h"

#include <QString>
#include <memory>

class QDialog;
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

    /// A modal message box, its text shown as plain text. A box with a Cancel button takes
    /// Escape and its close button as Cancel; any other box has no close button, ignores Escape
    /// and is answered only by one of its buttons.
    virtual ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption,
                                   unsigned buttons, MsgIcon icon) = 0;
    /// A modal box showing `text` with one OK button, centred on the screen rather than over a
    /// window; returns when it is dismissed.
    virtual void showMessage(const QString &text, const QString &caption)
    {
        messageBox(nullptr, text, caption, mbOK, MsgIcon::None);
    }
    /// The modal colour dialog, opened with `colour` selected; on OK `colour` holds the choice.
    virtual bool chooseColour(QWidget *parent, Colour &colour) = 0;
    /// Runs a modal dialog that a component built (the open-file dialog) and returns its result
    /// (QDialog::Accepted or Rejected).
    virtual int execDialog(QDialog &dialog) = 0;
};

/// The dialogs in use: the host's unless a test installed others.
Dialogs &dialogs();
/// Installs `d` (not owned) for the window's boxes; nullptr restores the host's.
void setDialogs(Dialogs *d);

} // namespace zev
