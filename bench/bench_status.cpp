// What the once-a-second status tick and the scrolling help text cost the real window over the
// host's services: the tick reads both lock keys and both version values anew and sets the
// caption (target: under 2 ms with its repaint); the help text steps every 50 ms for the whole
// run (target: under 1 ms a step while shown, next to nothing while hidden).
//
// Under an X server (xvfb-run -a build/bin/bench_status) the window is a real X window and the
// lock keys are read from the X display; without one, the offscreen platform is used and the
// lock keys read as off without a round trip.
#include "benchwindow.h"

#include "platform/platform.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

TForm1 *g_form = nullptr;

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
           (double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
}

void settle()
{
    QApplication::processEvents();
}

/// One tick as a user sees it: the handler, then the repaint it causes (the caption changes at
/// every real tick, so it is cleared before each measured one).
void BM_StatusTick(benchmark::State &state)
{
    TForm1 &form = *g_form;
    form.helper->SetAnimate(false);
    for (auto _ : state) {
        state.PauseTiming();
        form.setWindowTitle(QStringLiteral("Zevrolan"));
        settle();
        state.ResumeTiming();
        form.Timer2Timer(form.Timer2);
        settle();
    }
    form.helper->SetAnimate(true);
    state.SetLabel(form.stat->PanelText(3).toStdString());
}
BENCHMARK(BM_StatusTick)->Unit(benchmark::kMicrosecond);

/// The handler's own work: two key reads, two version reads, the caption text.
void BM_StatusTickHandlerOnly(benchmark::State &state)
{
    TForm1 &form = *g_form;
    form.helper->SetAnimate(false);
    for (auto _ : state)
        form.Timer2Timer(form.Timer2);
    form.helper->SetAnimate(true);
}
BENCHMARK(BM_StatusTickHandlerOnly)->Unit(benchmark::kMicrosecond);

/// One 50 ms step of the help text and its repaint, with the help panel shown or hidden.
void helpStep(benchmark::State &state, bool shown)
{
    TForm1 &form = *g_form;
    form.helper->SetAnimate(false);
    form.HelpPan->setVisible(shown);
    settle();
    for (auto _ : state) {
        form.helper->Step();
        settle();
    }
    form.HelpPan->hide();
    form.helper->SetAnimate(true);
}
void BM_HelpStepShown(benchmark::State &state)
{
    helpStep(state, true);
}
void BM_HelpStepHidden(benchmark::State &state)
{
    helpStep(state, false);
}
BENCHMARK(BM_HelpStepShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpStepHidden)->Unit(benchmark::kMicrosecond);

/// The process's processor time per second of an idle window left to its own timers.
double idleCpuMsPerSecond(TForm1 &form, bool helpShown, int seconds)
{
    form.HelpPan->setVisible(helpShown);
    settle();
    const double before = cpuMs();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuMs() - before) / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // A real X window where there is a display; else offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        zevbench::useOffscreenByDefault();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    zevbench::AnswerEveryBox boxes;
    TApplication::InstallExceptionReporter();
    const std::unique_ptr<zev::Platform> platform = zev::createHostPlatform();
    zevbench::ProgramFolder folder(zevbench::emptyGridFile());
    auto owned = std::make_unique<TForm1>(*platform, folder.programFile());
    TForm1 &form = *owned;
    g_form = &form;
    if (!zevbench::showUntilExposed(form))
        zevbench::fail("the window was not shown");
    form.Timer2->stop(); // the benchmarks tick it themselves

    // The first tick of a fresh process: the first key read, os-release read and caption.
    QElapsedTimer first;
    first.start();
    form.Timer2Timer(form.Timer2);
    const qint64 handler = first.nsecsElapsed();
    settle();
    std::printf("platform %s; first tick of the process: %.3f ms (handler %.3f ms, then its repaint)\n",
                qPrintable(QGuiApplication::platformName()), double(first.nsecsElapsed()) / 1e6,
                double(handler) / 1e6);
    std::printf("caption \"%s\", system panel \"%s\"\n", qPrintable(form.windowTitle()),
                qPrintable(form.stat->PanelText(3)));

    benchmark::RunSpecifiedBenchmarks();

    // What the user pays while the window idles on its own timers (a tick a second, a help step
    // every 50 ms).
    form.Timer2->start();
    const double shown = idleCpuMsPerSecond(form, true, 3);
    const double hidden = idleCpuMsPerSecond(form, false, 3);
    std::printf("idle window, processor time per second: help shown %.2f ms, help hidden %.2f ms\n", shown, hidden);
    if (boxes.boxes)
        std::printf("note: %d message boxes were shown (last: %s)\n", boxes.boxes, qPrintable(boxes.lastText));
    std::fflush(stdout);
    TApplication::RemoveHints(); // as the program does before its window goes
    owned.reset();
    benchmark::Shutdown();
    return 0;
}
