// Start-up with a grid file of 200,000 rows x 8 columns against the same start with a grid
// file without data: from constructing the window (FormCreate, the grid file's load) to the
// window shown (FormShow and its sweep, exposed and first painted). Beside them the grid
// file's load alone and one sweep of the loaded cells, and at the end the check that the large
// grid adds no more than load + sweep + 50 ms. Each start and each load begins with the memory
// of the one before handed back to the system, so that it pays for fresh pages as a new
// process does (about half of the load's time on this kind of machine).
//
// Run under an X server (xvfb-run -a bench_startup) and it also measures from process start:
// copies of the real program in temporary program folders, started as a user starts them,
// timed until their window is mapped on the display.
#include "benchwindow.h"

#include "core/gridsweep.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#ifdef ZEV_BENCH_X11
#include "xwindows.h"
#endif

namespace {

constexpr int kRows = 200000;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double median(const std::vector<double> &v)
{
    return zevbench::median(v, 0);
}

struct Figures
{
    std::vector<double> emptyStart, largeStart, load, loadReusingHeap, sweep;
    std::vector<double> emptyProcess, largeProcess;
};
Figures g_figures;
zevbench::AnswerEveryBox *g_boxes = nullptr;

struct Folders
{
    zevbench::ProgramFolder empty{zevbench::emptyGridFile()};
    zevbench::ProgramFolder large{zevbench::recordGridFile(kRows)};
};
std::unique_ptr<Folders> g_folders;

Folders &folders()
{
    if (!g_folders)
        g_folders = std::make_unique<Folders>();
    return *g_folders;
}

/// One start in this process: construct, show, exposed and painted. Returns the window.
std::unique_ptr<TForm1> startWindow(zev::Platform &platform, const zevbench::ProgramFolder &folder)
{
    auto form = std::make_unique<TForm1>(platform, folder.programFile());
    if (!zevbench::showUntilExposed(*form))
        zevbench::fail("the window was not exposed");
    return form;
}

void BM_StartToShown(benchmark::State &state)
{
    const bool large = state.range(0) != 0;
    const zevbench::ProgramFolder &folder = large ? folders().large : folders().empty;
    std::vector<double> &out = large ? g_figures.largeStart : g_figures.emptyStart;
    zev::FixturePlatform platform;
    int rows = 0;
    const int boxesBefore = g_boxes->boxes;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::unique_ptr<TForm1> form = startWindow(platform, folder);
        const double ms = msSince(t0);
        state.PauseTiming();
        out.push_back(ms);
        rows = form->stringgrid1->RowCount();
        form.reset();
        TApplication::RemoveHints();
        QApplication::processEvents();
        malloc_trim(0); // each start gets fresh pages, as a new process does
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["boxes"] = g_boxes->boxes - boxesBefore;
    state.SetLabel(large ? "200,000 rows" : "empty grid");
}
BENCHMARK(BM_StartToShown)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// The grid file's own load, into a grid of the window's initial shape. With argument 1 the
// memory freed by the round before is handed back to the system first, so the load pays for
// fresh pages as it does in a new process (this is the figure the check uses); with 0 it
// reuses the heap the round before left.
void BM_LoadGridFile(benchmark::State &state)
{
    const QString path = folders().large.path("progrid.txt");
    const bool freshPages = state.range(0) != 0;
    std::vector<double> &out = freshPages ? g_figures.load : g_figures.loadReusingHeap;
    if (freshPages)
        malloc_trim(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<zev::GridData>();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        zev::loadGridFile(*data, path);
        out.push_back(msSince(t0));
        state.PauseTiming();
        if (data->rowCount() != kRows)
            zevbench::fail("the grid file did not load in full");
        data.reset();
        if (freshPages)
            malloc_trim(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGridFile)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

// The first sweep after the load, the one FormShow runs: every placeholder blank emptied.
void BM_SweepAfterLoad(benchmark::State &state)
{
    const QString path = folders().large.path("progrid.txt");
    zev::GridData data;
    for (auto _ : state) {
        state.PauseTiming();
        zev::loadGridFile(data, path);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        zev::emptyBlankDataCells(data);
        g_figures.sweep.push_back(msSince(t0));
    }
}
BENCHMARK(BM_SweepAfterLoad)->Iterations(10)->Unit(benchmark::kMillisecond);

#ifdef ZEV_BENCH_X11

/// Starts a copy of the real program in the folder and times it until its main window is mapped
/// on the display; then ends that process. A negative result: it did not come up in 20 s.
double processStartToShown(Display *dpy, const zevbench::ProgramFolder &folder)
{
    const QString program = folder.programFile();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    child.setProcessEnvironment(env);
    child.setProgram(program);
    child.setWorkingDirectory(QStringLiteral("/"));
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    const auto t0 = Clock::now();
    child.start();
    double ms = -1;
    if (child.waitForStarted(5000)) {
        while (msSince(t0) < 20000 && child.state() == QProcess::Running) {
            if (findByName(dpy, DefaultRootWindow(dpy), "Zevrolan") != 0) {
                ms = msSince(t0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    child.kill();
    child.waitForFinished(5000);
    return ms;
}

void BM_ProcessStartToShown(benchmark::State &state)
{
    const bool large = state.range(0) != 0;
    const zevbench::ProgramFolder &folder = large ? folders().large : folders().empty;
    std::vector<double> &out = large ? g_figures.largeProcess : g_figures.emptyProcess;
    const QByteArray display = qgetenv("DISPLAY");
    Display *dpy = display.isEmpty() ? nullptr : XOpenDisplay(display.constData());
    if (!dpy) {
        state.SkipWithError("no X display: run under xvfb-run -a");
        return;
    }
    QFile::remove(folder.programFile());
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/zevrolan"), folder.programFile()))
        zevbench::fail("cannot copy the program into its folder");
    for (auto _ : state) {
        const double ms = processStartToShown(dpy, folder);
        if (ms < 0) {
            state.SkipWithError("the program's window did not come up");
            break;
        }
        state.SetIterationTime(ms / 1000);
        out.push_back(ms);
    }
    XCloseDisplay(dpy);
    state.SetLabel(large ? "200,000 rows" : "empty grid");
}
BENCHMARK(BM_ProcessStartToShown)->Arg(0)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif

void printVerdict(const char *what, const std::vector<double> &emptyRuns, const std::vector<double> &largeRuns)
{
    if (emptyRuns.empty() || largeRuns.empty() || g_figures.load.empty() || g_figures.sweep.empty())
        return;
    const double empty = median(emptyRuns);
    const double large = median(largeRuns);
    const double load = median(g_figures.load);
    const double sweep = median(g_figures.sweep);
    const double added = large - empty;
    const double budget = load + sweep + 50;
    std::printf("%s (medians): empty %.1f ms, 200,000 rows %.1f ms, added %.1f ms; "
                "load %.1f + sweep %.1f + 50 = %.1f ms: %s\n",
                what, empty, large, added, load, sweep, budget, added <= budget ? "met" : "NOT met");
    if (!g_figures.loadReusingHeap.empty()) {
        // A new process loads into fresh pages, so the check above uses that load; against the
        // load into a heap already grown the same check reads so.
        const double warm = median(g_figures.loadReusingHeap);
        std::printf("  against the load into a grown heap (%.1f ms): budget %.1f ms: %s\n", warm, warm + sweep + 50,
                    added <= warm + sweep + 50 ? "met" : "NOT met");
    }
}

} // namespace

int main(int argc, char **argv)
{
    const auto after = [] {
        std::printf("\n");
        printVerdict("start in process, construct to shown", g_figures.emptyStart, g_figures.largeStart);
        printVerdict("start from process start to mapped", g_figures.emptyProcess, g_figures.largeProcess);
        g_folders.reset();
    };
    // One start before the measured ones: what only the first window of a process pays (fonts,
    // styles) falls on neither case.
    const auto warmUp = [] {
        zev::FixturePlatform platform;
        startWindow(platform, folders().empty).reset();
        TApplication::RemoveHints();
    };
    return zevbench::runWindowBenchmarks(argc, argv, g_boxes, after, warmUp);
}
