// What the file list's sources cost a user, each measured in a fresh process over the real
// window and the host's platform layer (HOME pointed at a temporary one):
//   - Desk over a desktop folder of 100,000 files (listing, cut, Paint rule, fill, heading);
//   - a 1,000,000-line text file of about 50 MB accepted in the open dialog (read, cut into
//     lines, fill), with the memory it takes against the file's size;
//   - Folder with 10,000 stored entries: the check for an equal entry, and the whole click;
//   - scrolling the million-line list and painting it.
// Run without arguments; it starts itself once per measurement and prints the figures.
#include "benchwindow.h"

#include "core/folderpattern.h"
#include "core/text8.h"
#include "platform/platform.h"
#include "widgets/tlistbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

constexpr int kDeskFiles = 100000;
constexpr int kFileLines = 1000000;
constexpr int kStoredEntries = 10000;
constexpr int kRounds = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string name;
    long value = 0;
    std::string unit;
    while (in >> name) {
        if (name == std::string(key) + ":") {
            in >> value;
            return value;
        }
        std::getline(in, unit);
    }
    return -1;
}

/// Starts the peak-memory count afresh (Linux: writing 5 to clear_refs resets VmHWM).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

class Form : public TForm1
{
public:
    using TForm1::TForm1;
};

/// The real window over the host platform, shown; data files in a temporary program folder.
struct Window
{
    explicit Window(const QByteArray &store)
        : folder(zevbench::emptyGridFile()), platform(zev::createHostPlatform())
    {
        folder.write("store.txt", store);
        form = std::make_unique<Form>(*platform, folder.programFile());
        if (!zevbench::showUntilExposed(*form))
            zevbench::fail("the window was not exposed");
        form->strut->hide();
        QApplication::processEvents();
    }
    ~Window()
    {
        form.reset();
        TApplication::RemoveHints();
    }
    zevbench::AnswerEveryBox boxes;
    zevbench::ProgramFolder folder;
    std::unique_ptr<zev::Platform> platform;
    std::unique_ptr<Form> form;
};

int measureDesk()
{
    Window w{QByteArray()};
    for (int round = 0; round < kRounds; ++round) {
        const auto t0 = Clock::now();
        w.form->SpeedButton1->click();
        QApplication::processEvents(); // the list's repaint
        const double ms = msSince(t0);
        std::printf("desk_100k_files round %d: %.1f ms  (%s, %d boxes)\n", round + 1, ms,
                    qPrintable(w.form->GRAD->Caption()), w.boxes.boxes);
    }
    return 0;
}

int measureOpen(const QString &file)
{
    Window w{QByteArray()};
    const qint64 fileBytes = QFileInfo(file).size();
    QApplication::processEvents();
    const long rssBefore = statusKb("VmRSS");
    resetPeak();
    w.form->openme->SetFileName(file);
    const auto t0 = Clock::now();
    bool canClose = true;
    w.form->openmeCanClose(w.form->openme, canClose);
    QApplication::processEvents();
    const double ms = msSince(t0);
    const long rssAfter = statusKb("VmRSS");
    const long peak = statusKb("VmHWM");
    const double fileMb = double(fileBytes) / 1e6;
    std::printf("open_1M_lines: %.1f ms for %d items of a %.1f MB file; memory added %.1f MB (%.2fx the file), "
                "peak added %.1f MB (%.2fx)\n",
                ms, w.form->second->Count(), fileMb, (rssAfter - rssBefore) * 1024 / 1e6,
                (rssAfter - rssBefore) * 1024.0 / double(fileBytes), (peak - rssBefore) * 1024 / 1e6,
                (peak - rssBefore) * 1024.0 / double(fileBytes));

    // Fluid: a jump to the middle and to the end of the list, each with its paint.
    QListView *view = w.form->second->view();
    for (const int target : {kFileLines / 2, kFileLines - 1}) {
        const auto t1 = Clock::now();
        w.form->second->SetTopIndex(target);
        view->viewport()->repaint();
        std::printf("scroll_and_paint to item %d: %.2f ms\n", target, msSince(t1));
    }
    const auto t2 = Clock::now();
    for (int i = 0; i < 100; ++i) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() - 1);
        view->viewport()->repaint();
    }
    std::printf("scroll_and_paint one line, 100 times: %.2f ms each\n", msSince(t2) / 100);
    return 0;
}

int measureFolder(const QString &folder)
{
    // 10,000 entries, none equal to the one Folder makes, all as long as it and equal to it up
    // to their last five bytes: the check compares every one of them in full.
    const std::string computer = zev::toText8(QString::fromLocal8Bit(qgetenv("ZEV_BENCH_COMPUTER")));
    const std::string entry = zev::storedFolderEntry(zev::toText8(zev::folderPatternOf(folder)), computer);
    QByteArray store;
    for (int i = 0; i < kStoredEntries; ++i) {
        std::string e = entry;
        const std::string n = std::to_string(100000 + i);
        e.replace(e.size() - 5, 5, n.substr(n.size() - 5));
        if (e == entry)
            e[e.size() - 6] ^= 1;
        store += QByteArray::fromStdString(e) + "\r\n";
    }
    Window w(store);
    if (zev::toText8(w.form->netname->Caption()) != computer)
        zevbench::fail("the computer name is not the one the entries were made for");
    double best = 1e9;
    double total = 0;
    for (int round = 0; round < 1000; ++round) {
        const auto t0 = Clock::now();
        const int at = zev::indexOfEntry(w.form->Combo->Items(), entry);
        const double ms = msSince(t0);
        best = std::min(best, ms);
        total += ms;
        if (at >= 0)
            zevbench::fail("an equal entry where none should be");
    }
    std::printf("equal_entry_check over %d entries of %zu bytes: %.3f ms mean, %.3f ms best of 1000\n",
                w.form->Combo->Count(), entry.size(), total / 1000, best);

    w.form->Edit1->setText(zev::folderPatternOf(folder));
    for (int round = 0; round < kRounds; ++round) {
        const auto t0 = Clock::now();
        w.form->SpeedButton6->click(); // the first round adds the entry, the later ones find it
        QApplication::processEvents();
        std::printf("folder_click with %d stored entries round %d: %.2f ms (%s)\n", kStoredEntries, round + 1,
                    msSince(t0), qPrintable(w.form->GRAD->Caption()));
    }
    return 0;
}

void makeFixtures(const QString &home, const QString &textFile, const QString &smallFolder)
{
    const QString desk = home + QStringLiteral("/Desktop");
    if (!QDir().mkpath(desk) || !QDir().mkpath(smallFolder))
        zevbench::fail("cannot make the folders");
    const QByteArray deskPath = QFile::encodeName(desk);
    for (int i = 0; i < kDeskFiles; ++i) {
        const QByteArray name = deskPath + "/Shortcut " + QByteArray::number(i) + (i % 3 ? ".lnk" : ".desktop");
        std::ofstream(name.constData());
    }
    for (int i = 0; i < 20; ++i)
        std::ofstream(QFile::encodeName(smallFolder + QStringLiteral("/file%1.txt").arg(i)).constData());
    // Lines of 40 to 58 characters, CR LF ended: about 50 MB.
    std::ofstream out(QFile::encodeName(textFile).constData(), std::ios::binary);
    std::string line;
    for (int i = 0; i < kFileLines; ++i) {
        line = "C:\\Program Files\\Vendor " + std::to_string(i % 977) + "\\Product\\bin\\tool" + std::to_string(i) +
               ".exe";
        line.resize(40 + i % 19, ' ');
        out << line << "\r\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    zevbench::useOffscreenByDefault();
    if (argc >= 3) {
        QApplication app(argc, argv);
        const QString mode = QString::fromLocal8Bit(argv[1]);
        const QString arg = QString::fromLocal8Bit(argv[2]);
        if (mode == QLatin1String("desk"))
            return measureDesk();
        if (mode == QLatin1String("open"))
            return measureOpen(arg);
        if (mode == QLatin1String("folder"))
            return measureFolder(arg);
        return 2;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir top;
    if (!top.isValid())
        zevbench::fail("no temporary folder");
    const QString home = top.path() + QStringLiteral("/home");
    const QString textFile = top.path() + QStringLiteral("/big.txt");
    const QString smallFolder = top.path() + QStringLiteral("/small folder");
    std::printf("making the fixtures (100,000 files, a 1,000,000-line file)...\n");
    std::fflush(stdout);
    makeFixtures(home, textFile, smallFolder);
    std::printf("each figure in a fresh process; the machine is shared, so figures are noisy\n");
    std::fflush(stdout);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("ZEV_BENCH_COMPUTER"), QSysInfo::machineHostName());
    const QString self = QCoreApplication::applicationFilePath();
    int failures = 0;
    for (const QStringList &args : {QStringList{QStringLiteral("desk"), home}, QStringList{QStringLiteral("open"), textFile},
                                    QStringList{QStringLiteral("folder"), smallFolder}}) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self, args);
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            ++failures;
    }
    return failures;
}
