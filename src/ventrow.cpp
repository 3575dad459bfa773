// Entry point: the application object, the main window, the message loop.
#include "platform/platform.h"
#include "tryventrow.h"
#include "widgets/tapplication.h"

#include <QApplication>

namespace {

int ProgramMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Qt can give the path of the program only once the application object exists, so this has to
    // follow app.
    const QString programFile = QCoreApplication::applicationFilePath();
    TApplication::SetTitle(TApplication::DefaultTitle(programFile));
    TApplication::InstallExceptionReporter();
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    const std::unique_ptr<zev::Platform> platform = zev::createHostPlatform();
    // The form works through the platform it is given, so it is deleted by hand below, before
    // platform and app are destroyed at the return.
    auto *form = new TForm1(*platform, programFile);
    form->show();
    const int result = app.exec();
    TApplication::RemoveHints();
    delete form;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    return ProgramMain(argc, argv);
}
