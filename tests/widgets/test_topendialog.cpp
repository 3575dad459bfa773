// The open-file dialog: the real widget-based file dialog, driven from inside its modal loop.
#include "widgets/topendialog.h"

#include "core/error.h"
#include "widgets/dialogs.h"
#include "widgets/eventguard.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Runs each dialog with a script acting on it once its modal loop runs.
class ScriptedDialogs : public zev::Dialogs
{
public:
    // Installs itself as the program's dialog service for as long as it lives; the destructor
    // clears the pointer so that no later call reaches a dead object.
    ScriptedDialogs() { zev::setDialogs(this); }
    ~ScriptedDialogs() override { zev::setDialogs(nullptr); }
    zev::ModalResult messageBox(QWidget *, const QString &, const QString &, unsigned, zev::MsgIcon) override
    {
        return zev::ModalResult::OK;
    }
    bool chooseColour(QWidget *, zev::Colour &) override { return false; }
    int execDialog(QDialog &dialog) override
    {
        // A zero timer queued before exec() fires only once the modal loop handles events, so the
        // script finds the dialog open. With the dialog as context object, the timer is dropped if
        // the dialog goes first.
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            ASSERT_NE(files, nullptr);
            script(*files);
            // A script that left the dialog open fails the test rather than hanging it.
            if (dialog.isVisible())
                QTimer::singleShot(2000, &dialog, [&dialog] {
                    ADD_FAILURE() << "the dialog stayed open";
                    dialog.reject();
                });
        });
        return dialog.exec();
    }
    // Must be set before a dialog is executed, as the timer calls it without checking; calling an
    // empty std::function throws.
    std::function<void(QFileDialog &)> script;
};

QLineEdit *nameField(QFileDialog &d)
{
    // Looks the field up by the object name Qt gives it inside its own widget dialog; a native
    // dialog has no such child, and the result would be null.
    return d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

/// Waits until the dialog lists its folder (it reads folders on a thread of its own and selects
/// the file it opened on once it has them), as a user sees it before typing.
void waitUntilListed(QFileDialog &d)
{
    auto *model = d.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    const QString folder = d.directory().absolutePath();
    // Counts the folder directly on disk, leaving out "." and "..", as the target for the model's
    // row count. A folder with one file and one subfolder gives 2.
    const auto expected = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) == expected; }, 5000));
    // The row count can be right before the selection that follows it has been made. Without this
    // pause, that late selection could overwrite the name being typed.
    QTest::qWait(20);
}

/// Types a name and presses the dialog's Open button, as a user does.
void typeAndOpen(QFileDialog &d, const QString &name)
{
    waitUntilListed(d);
    QLineEdit *field = nameField(d);
    ASSERT_NE(field, nullptr);
    // The field may already hold the name of the file the dialog opened on, and typed keys would
    // be added to it.
    field->clear();
    QTest::keyClicks(field, name);
    auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QPushButton *open = buttons->button(QDialogButtonBox::Open);
    ASSERT_NE(open, nullptr);
    // The click is handled before this call returns, so a caller can check straight afterwards
    // whether the dialog closed or changed folder.
    QTest::mouseClick(open, Qt::LeftButton);
}

// Members are destroyed in reverse order: the dialog object first, then the scripted service, and
// the temporary folder last, so the folder outlasts everything that uses it.
class OpenDialogTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir m_dir;
    ScriptedDialogs dialogs;
    TOpenDialog openme;
};

TEST_F(OpenDialogTest, IsAWidgetDialogOfEveryFileThatTakesATypedName)
{
    // The expectations sit inside the script, so a script that never ran would pass unnoticed
    // without this flag.
    bool checked = false;
    dialogs.script = [&](QFileDialog &d) {
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_TRUE(d.isSizeGripEnabled());
        EXPECT_TRUE(d.isModal());
        EXPECT_LE(d.nameFilters().size(), 1); // no list of file types to choose from
        EXPECT_TRUE(d.nameFilters().isEmpty() || d.nameFilters().constFirst().contains(QLatin1Char('*')));
        EXPECT_EQ(nameField(d)->text(), QString()); // nothing accepted yet
        checked = true;
        d.reject();
    };
    EXPECT_FALSE(openme.Execute(nullptr));
    EXPECT_TRUE(checked);
}

TEST_F(OpenDialogTest, AcceptanceRunsWhileTheDialogIsOpenWithTheFullPath)
{
    // A name that does not exist is accepted too; the dialog is not asked to check.
    for (const char *name : {"exists.txt", "not there.txt"}) {
        SCOPED_TRACE(name);
        if (QByteArray(name) == "exists.txt") {
            QFile f(path(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QFileDialog *seen = nullptr;
        bool visibleAtAccept = false;
        QString pathAtAccept;
        int accepts = 0;
        // Set afresh in each round, because the handler and the script capture that round's locals
        // by reference. The flag arrives as true, and FileName() must already give the new path
        // when the handler runs, not only after Execute returns.
        openme.OnCanClose = [&](QObject *sender, bool &canClose) {
            EXPECT_EQ(sender, &openme);
            EXPECT_TRUE(canClose);
            ++accepts;
            visibleAtAccept = seen && seen->isVisible();
            pathAtAccept = openme.FileName();
        };
        dialogs.script = [&](QFileDialog &d) {
            seen = &d;
            d.setDirectory(m_dir.path());
            typeAndOpen(d, QString::fromUtf8(name));
        };
        EXPECT_TRUE(openme.Execute(nullptr));
        EXPECT_EQ(accepts, 1);
        EXPECT_TRUE(visibleAtAccept);
        // As the system writes it: "\" on Windows.
        EXPECT_EQ(pathAtAccept.toStdString(), QDir::toNativeSeparators(path(name)).toStdString());
        EXPECT_EQ(openme.FileName(), QDir::toNativeSeparators(path(name)));
    }
}

TEST_F(OpenDialogTest, OpensOnTheFileLastAccepted)
{
    // Stands in for an earlier acceptance. The file is never created, so the dialog must show the
    // name even when the folder doesn't contain it: "last.txt" in the field, the rest of the path
    // as the folder.
    openme.SetFileName(path("last.txt"));
    QString shown, folder;
    dialogs.script = [&](QFileDialog &d) {
        shown = nameField(d)->text();
        folder = d.directory().absolutePath();
        d.reject();
    };
    openme.Execute(nullptr);
    EXPECT_EQ(shown, QStringLiteral("last.txt"));
    EXPECT_EQ(folder, QDir(m_dir.path()).absolutePath());
}

TEST_F(OpenDialogTest, CancelRaisesNothingAndKeepsTheName)
{
    openme.SetFileName(path("kept.txt"));
    int accepts = 0;
    openme.OnCanClose = [&](QObject *, bool &) { ++accepts; };
    dialogs.script = [&](QFileDialog &d) {
        auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
    EXPECT_FALSE(openme.Execute(nullptr));
    EXPECT_EQ(accepts, 0);
    // Compared with the path exactly as it was set, with no conversion of separators: a cancelled
    // dialog must not even rewrite the name in native form.
    EXPECT_EQ(openme.FileName(), path("kept.txt"));
}

TEST_F(OpenDialogTest, ATypedFolderIsEnteredNotAccepted)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    int accepts = 0;
    openme.OnCanClose = [&](QObject *, bool &) { ++accepts; };
    QString folderAfter;
    dialogs.script = [&](QFileDialog &d) {
        d.setDirectory(m_dir.path());
        typeAndOpen(d, QStringLiteral("sub"));
        folderAfter = d.directory().absolutePath();
        // Opening a folder only navigates, so the dialog is still up and the script has to reject
        // it to let Execute return.
        EXPECT_TRUE(d.isVisible());
        d.reject();
    };
    openme.Execute(nullptr);
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(folderAfter, path("sub"));
}

TEST_F(OpenDialogTest, AFailingHandlerIsReportedAndTheFileTakenAllTheSame)
{
    std::vector<QString> reported;
    // The reporter is set for the whole program and captures a local vector, so it has to be reset
    // before the test ends.
    zev::setExceptionReporter([&](const zev::Error &e) { reported.push_back(e.message()); });
    openme.OnCanClose = [&](QObject *, bool &) { throw zev::Error(QStringLiteral("Cannot open file x")); };
    dialogs.script = [&](QFileDialog &d) {
        d.setDirectory(m_dir.path());
        typeAndOpen(d, QStringLiteral("x"));
    };
    // An exception from the handler does not count as a refusal: Execute still returns true, and
    // the error reaches the reporter exactly once instead of passing through the modal loop.
    EXPECT_TRUE(openme.Execute(nullptr));
    zev::setExceptionReporter({});
    EXPECT_EQ(reported, std::vector<QString>{QStringLiteral("Cannot open file x")});
}

} // namespace
