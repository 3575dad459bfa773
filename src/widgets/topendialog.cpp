#include "widgets/topendialog.h"

#include "widgets/dialogs.h"
#include "widgets/eventguard.h"

#include <QDir>
#include <QFileDialog>

// QFileDialog decides on acceptance itself (a typed folder is entered, not accepted); done()
// with Accepted is the moment a file is taken, before the dialog closes.
class OpenFileDialog : public QFileDialog
{
public:
    OpenFileDialog(TOpenDialog *owner, QWidget *parent) : QFileDialog(parent), m_owner(owner) {}

protected:
    void done(int result) override
    {
        if (result == QDialog::Accepted) {
            const QStringList files = selectedFiles();
            if (!files.isEmpty() && !m_owner->accepting(files.constFirst()))
                return;
        }
        QFileDialog::done(result);
    }

private:
    TOpenDialog *m_owner;
};

TOpenDialog::TOpenDialog(QObject *parent) : QObject(parent) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::accepting(const QString &path)
{
    // As the system's own dialog gives it: backslashes between folders on Windows.
    m_fileName = QDir::toNativeSeparators(path);
    bool canClose = true;
    // A failing handler is reported; the file is taken all the same.
    if (OnCanClose)
        zev::runGuarded([&] { OnCanClose(this, canClose); });
    return canClose;
}

bool TOpenDialog::Execute(QWidget *parent)
{
    OpenFileDialog dialog(this, parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setSizeGripEnabled(true);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    return zev::dialogs().execDialog(dialog) == QDialog::Accepted;
}
