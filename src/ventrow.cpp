// Entry point: the application object, the main window, the message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zevrolan"));
    window.resize(1346, 811);
    window.show();
    return app.exec();
}
