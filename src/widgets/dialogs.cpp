#include "widgets/dialogs.h"

#include "widgets/widgetcolour.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zev {

namespace {

class HostDialogs final : public Dialogs
{
public:
    ModalResult messageBox(QWidget *parent, const QString &text, const QString &caption,
                           unsigned buttons, MsgIcon icon) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(caption);
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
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
        const QColor chosen = QColorDialog::getColor(qColorOf(colour), parent);
        if (!chosen.isValid())
            return false;
        colour = colourOf(chosen);
        return true;
    }

    bool openFile(QWidget *parent, const QString &startFolder, QString &path) override
    {
        const QString chosen = QFileDialog::getOpenFileName(parent, QString(), startFolder, QString(),
                                                            nullptr, QFileDialog::DontUseNativeDialog);
        if (chosen.isEmpty())
            return false;
        path = chosen;
        return true;
    }
};

Dialogs *&installed()
{
    static Dialogs *d = nullptr;
    return d;
}

} // namespace

Dialogs &dialogs()
{
    static HostDialogs host;
    return installed() ? *installed() : host;
}

void setDialogs(Dialogs *d)
{
    installed() = d;
}

} // namespace zev
