// Browse through the Linux back end, as a user pays it: each run is a fresh process that starts
// the real window over the host's services, with XDG_DATA_HOME and XDG_DATA_DIRS pointing at
// fixture folders of 5,000 desktop entries, and times the first Browse (every entry read and
// judged by GIO, the names put into the sorted programs list, the panel shown). Prints the
// figures of the runs; the target is under 200 ms. The search path is a desktop session's.
#include "benchwindow.h"

#include "platform/platform.h"
#include "widgets/tlistbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntries = 5000;
constexpr int kRuns = 7;

/// 5,000 entries between the data home and two system folders, some in sub-folders, with
/// localised names, TryExec lines, and a few that are hidden, not displayed or not installed.
void writeFixture(const QString &root)
{
    const QString folders[] = {root + QStringLiteral("/home/.local/share/applications"),
                               root + QStringLiteral("/usr/share/applications"),
                               root + QStringLiteral("/usr/local/share/applications/vendor")};
    for (const QString &f : folders) {
        if (!QDir().mkpath(f))
            zevbench::fail("cannot make the fixture folders");
    }
    unsigned x = 5000;
    for (int i = 0; i < kEntries; ++i) {
        x = x * 1103515245u + 12345u;
        QByteArray body = "[Desktop Entry]\nType=Application\nVersion=1.5\n";
        body += "Name=" + QByteArray((x >> 12) % 2 ? "Program " : "program ") + QByteArray::number((x >> 8) % 4000) + "\n";
        body += "Name[de]=Programm " + QByteArray::number(i) + "\nName[fr]=Programme " + QByteArray::number(i) + "\n";
        body += "GenericName=Tool\nComment=Does things for the benchmark\nIcon=applications-other\n";
        body += "Exec=sh -c true %F\nTerminal=false\nCategories=Utility;\nMimeType=text/plain;\n";
        if (i % 3 == 0)
            body += "TryExec=sh\n";
        if (i % 97 == 0)
            body += "NoDisplay=true\n";
        if (i % 101 == 0)
            body += "TryExec=zev-no-such-program\n";
        body += "\n[Desktop Action new]\nName=New Window\nExec=sh -c true\n";
        QFile f(folders[i % 3] + QStringLiteral("/org.example.App%1.desktop").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size())
            zevbench::fail("cannot write a desktop entry");
    }
}

class BrowseForm : public TForm1
{
public:
    using TForm1::TForm1;
};

int child()
{
    zevbench::useOffscreenByDefault();
    int argc = 1;
    char name[] = "bench_browse_host";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TApplication::InstallExceptionReporter();
    zevbench::AnswerEveryBox boxes;
    const std::unique_ptr<zev::Platform> platform = zev::createHostPlatform();
    zevbench::ProgramFolder folder(zevbench::recordGridFile(50));
    auto form = std::make_unique<BrowseForm>(*platform, folder.programFile());
    if (!zevbench::showUntilExposed(*form))
        zevbench::fail("the window was not exposed");
    QElapsedTimer t;
    t.start();
    form->dispClick(nullptr);
    QApplication::processEvents(); // the list's repaint and the panel's first showing
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%.2f %d\n", ms, form->displist->Count());
    std::fflush(stdout);
    form.reset();
    TApplication::RemoveHints();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--child")
        return child();
    QTemporaryDir tmp;
    if (!tmp.isValid())
        zevbench::fail("no temporary folder");
    writeFixture(tmp.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), tmp.path() + QStringLiteral("/home"));
    // A desktop session's search path, where GIO looks up every TryExec and Exec program (a
    // longer one, as a developer's shell may have, costs a lookup per folder and entry).
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.path() + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), tmp.path() + QStringLiteral("/usr/local/share:") + tmp.path()
                                                    + QStringLiteral("/usr/share"));
    std::vector<double> times;
    int items = -1;
    for (int run = 0; run < kRuns; ++run) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            zevbench::fail(p.readAllStandardError().constData());
        double ms = 0;
        if (std::sscanf(p.readAllStandardOutput().constData(), "%lf %d", &ms, &items) != 2)
            zevbench::fail("the run printed no figures");
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("First Browse over %d desktop entries through the Linux back end, fresh process each run (%d runs):\n",
                kEntries, kRuns);
    std::printf("  median %.1f ms, min %.1f ms, max %.1f ms; %d programs listed (target: under 200 ms)\n",
                times[times.size() / 2], times.front(), times.back(), items);
    return 0;
}
