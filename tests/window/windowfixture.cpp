#include "windowfixture.h"

#include "testsupport.h"
#include "widgets/tapplication.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTest>

namespace zevtest {

zev::ModalResult AnsweringDialogs::messageBox(QWidget *, const QString &text, const QString &caption,
                                              unsigned buttons, zev::MsgIcon icon)
{
    shown.push_back(ShownBox{text, caption, buttons, icon});
    if (whileOpen) {
        const ShownBox box = shown.back(); // a box opened meanwhile may move the vector
        whileOpen(box);
    }
    if (!answers.empty()) {
        const zev::ModalResult r = answers.front();
        answers.pop_front();
        return r;
    }
    return (buttons & zev::mbOK) ? zev::ModalResult::OK : zev::ModalResult::Yes;
}

bool AnsweringDialogs::chooseColour(QWidget *, zev::Colour &colour)
{
    colourOffered.push_back(colour);
    if (!colourAnswer)
        return false;
    colour = *colourAnswer;
    return true;
}

int AnsweringDialogs::execDialog(QDialog &dialog)
{
    ++dialogsRun;
    if (!dialogScript)
        return QDialog::Rejected;
    QTimer::singleShot(0, &dialog, [this, &dialog] { dialogScript(dialog); });
    return dialog.exec();
}

void WindowTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    zev::setDialogs(&dialogs);
    TApplication::InstallExceptionReporter();
}

void WindowTest::TearDown()
{
    form.reset();
    TApplication::RemoveHints();
    zev::setDialogs(nullptr);
}

void WindowTest::write(const char *name, const QByteArray &bytes)
{
    ASSERT_TRUE(writeFile(path(name), bytes)) << name;
}

QByteArray WindowTest::read(const char *name) const
{
    return readFile(path(name));
}

void WindowTest::writeNormalFiles()
{
    write("progrid.txt", kNormalGrid);
    write("store.txt", kNormalStore);
    write("colz.txt", kNormalColz);
}

void WindowTest::start()
{
    form = std::make_unique<TestForm>(platform, path("zevrolan"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
}

void WindowTest::startQuiet()
{
    writeNormalFiles();
    form = std::make_unique<TestForm>(platform, path("zevrolan"));
    form->Timer2->setInterval(kDay);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
}

void WindowTest::startFocused(const QByteArray &grid, const QByteArray &colz)
{
    write("progrid.txt", grid);
    write("colz.txt", colz);
    write("store.txt", kNormalStore);
    start();
    ASSERT_TRUE(boxTexts().empty()) << boxTexts().front().toStdString();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->stringgrid1->SetFocus();
}

void WindowTest::clickVisible(QWidget *target, QPoint at)
{
    QWidget *top = form->childAt(target->mapTo(form.get(), at));
    ASSERT_TRUE(top == target || target->isAncestorOf(top))
        << "covered by " << (top ? top->objectName().toStdString() : "nothing");
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

bool WindowTest::requestClose()
{
    const bool closed = form->close();
    QApplication::processEvents();
    return closed;
}

void WindowTest::finish()
{
    form.reset();
    QApplication::processEvents();
}

std::string WindowTest::rowText(int row) const
{
    std::string s;
    for (int c = 0; c < form->stringgrid1->ColCount(); ++c) {
        if (c)
            s += '|';
        s += form->stringgrid1->Cells(c, row);
    }
    return s;
}

std::vector<QString> WindowTest::boxTexts() const
{
    std::vector<QString> texts;
    for (const ShownBox &b : dialogs.shown)
        texts.push_back(b.text);
    return texts;
}

} // namespace zevtest
