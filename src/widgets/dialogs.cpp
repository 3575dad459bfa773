/*
 * Shows the host's message boxes and colour dialog and hands their answers back as plain results.
 * Callers reach it through dialogs(), which returns the object last given to setDialogs, or a
 * built-in host when there is none. Both message calls of the host end in runBox, which builds a
 * box on the stack, runs it modally and translates the button pressed.
 */
#include "widgets/dialogs.h"

#include "widgets/widgetcolour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zev {

namespace {

// A box without a Cancel button can only be answered by one of its buttons: Escape does nothing
// and the box has no close button, so a close question is never taken as No. With Cancel,
// Escape and the close button mean Cancel, as in QMessageBox.
class AnswerOnlyBox final : public QMessageBox
{
public:
    AnswerOnlyBox(QWidget *parent, bool cancellable, bool onScreenCentre = false)
        : QMessageBox(parent), m_cancellable(cancellable), m_onScreenCentre(onScreenCentre)
    {
        // CustomizeWindowHint turns off the window system's default decorations, so the title has
        // to be asked for again. Without it the close button could come back as a default.
        if (!m_cancellable)
            setWindowFlags((windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint))
                           | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e); // sizes the box
        if (!m_onScreenCentre)
            return;
        // This must follow the base call, since the centring needs the final width and height. The
        // active window chooses the screen, or the primary one is used. On an available area of
        // 1920 by 1040 at the origin, a 400 by 200 box goes to 759, 419, because QRect's centre is
        // 959, 519.
        const QWidget *active = QApplication::activeWindow();
        QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        // Just the cancel key is held back; other keys go on to QMessageBox, so its shortcuts
        // still work.
        if (!m_cancellable && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }

    void closeEvent(QCloseEvent *e) override
    {
        // The window manager's close (its button, Alt+F4) arrives here; a button's answer does not.
        if (!m_cancellable) {
            // An ignored close event leaves the box open and exec() running.
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool m_cancellable;
    bool m_onScreenCentre;
};

class HostDialogs final : public Dialogs
{
public:
    ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption,
                           unsigned buttons, MsgIcon icon) override
    {
        return runBox(parent, text, caption, buttons, icon, false);
    }

    void showMessage(const QString &text, const QString &caption) override
    {
        // Calls runBox directly, because messageBox would not ask for screen centring.
        runBox(nullptr, text, caption, mbOK, MsgIcon::None, true);
    }

    static ModalResult runBox(QWidget *parent, const QString &text, const QString &caption, unsigned buttons,
                              MsgIcon icon, bool onScreenCentre)
    {
        // The Cancel bit alone decides whether the box may be dismissed: mbYes | mbNo is 12, and
        // 12 & 2 is 0, so that box must be answered.
        AnswerOnlyBox box(parent, (buttons & mbCancel) != 0, onScreenCentre);
        box.setWindowTitle(caption);
        // Messages quote file contents and paths: never let them be read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        // Starts empty and takes the four known bits; other bits in buttons are dropped.
        QMessageBox::StandardButtons std;
        if (buttons & mbOK) std |= QMessageBox::Ok;
        if (buttons & mbYes) std |= QMessageBox::Yes;
        if (buttons & mbNo) std |= QMessageBox::No;
        if (buttons & mbCancel) std |= QMessageBox::Cancel;
        box.setStandardButtons(std);
        switch (box.exec()) {
        case QMessageBox::Ok: return ModalResult::OK;
        case QMessageBox::Yes: return ModalResult::Yes;
        case QMessageBox::No: return ModalResult::No;
        case QMessageBox::Cancel: return ModalResult::Cancel;
        default: return ModalResult::None;
        }
    }

    bool chooseColour(QWidget *parent, Colour &colour) override
    {
        // Cancelling the dialog gives an invalid colour, so the caller's value stays untouched and
        // false is returned.
        const QColor chosen = QColorDialog::getColor(qColorOf(colour), parent);
        if (!chosen.isValid())
            return false;
        colour = colourOf(chosen);
        return true;
    }

    int execDialog(QDialog &dialog) override { return dialog.exec(); }
};

Dialogs *&installed()
{
    // Returned by reference, so setDialogs can assign through it; null means that the host
    // answers.
    static Dialogs *d = nullptr;
    return d;
}

} // namespace

Dialogs &dialogs()
{
    // Built on the first call and kept until the program ends. An installed object is not owned,
    // so it must outlive its use here or be replaced first.
    static HostDialogs host;
    return installed() ? *installed() : host;
}

void setDialogs(Dialogs *d)
{
    installed() = d;
}

} // namespace zev
