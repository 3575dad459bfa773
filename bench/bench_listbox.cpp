// The list box with many items: filling it in one batch, scrolling and painting, the point
// query with the hint that every mouse move sets, and the time from the pointer coming to rest
// on an item of a 100,000-item list to the hint window showing that item (the window's hint
// pause of 10 ms included).
#include "benchwindow.h"
#include "widgets/hintmanager.h"
#include "widgets/listmodel.h"
#include "widgets/tapplication.h"
#include "widgets/thintwindow.h"
#include "widgets/tlistbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Names in no order, with many equal ignoring case, as an uninstall list or a folder gives them.
std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(n));
    unsigned x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        std::string s = (x >> 16) % 2 ? "Program " : "program ";
        s += std::to_string((x >> 8) % static_cast<unsigned>(n));
        out.push_back(std::move(s));
    }
    return out;
}

void BM_AddItems(benchmark::State &state)
{
    const auto items = names(static_cast<int>(state.range(0)));
    const bool sorted = state.range(1) != 0;
    for (auto _ : state) {
        TListBox box;
        box.SetSorted(sorted);
        box.AddItems(items);
        benchmark::DoNotOptimize(box.Count());
    }
    state.SetLabel(sorted ? "sorted" : "unsorted");
}
BENCHMARK(BM_AddItems)->Args({5000, 1})->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

// The sorted batch in a given locale's collation: en_US and fr_FR compare ASCII names through
// the per-character table; cs_CZ (whose "ch" is one letter) and da_DK (whose "aa" is one) leave
// names holding those letters to the collator itself (the label lists them).
void BM_AddItemsInLocale(benchmark::State &state, const char *locale)
{
    zev::setListOrderLocale(QLocale(QString::fromLatin1(locale)));
    const auto items = names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TListBox box;
        box.SetSorted(true);
        box.AddItems(items);
        benchmark::DoNotOptimize(box.Count());
    }
    const std::string collated = zev::listOrderCollatedAscii();
    state.SetLabel(std::string(locale) + (collated.empty() ? " table" : " table but for \"" + collated + "\""));
    zev::setListOrderLocale(QLocale());
}
BENCHMARK_CAPTURE(BM_AddItemsInLocale, en_US, "en_US")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddItemsInLocale, fr_FR, "fr_FR")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddItemsInLocale, cs_CZ, "cs_CZ")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddItemsInLocale, da_DK, "da_DK")->Arg(100000)->Unit(benchmark::kMillisecond);

// What the first sorted list of a run pays to set up a locale's order (the table and its check).
void BM_ListOrderSetup(benchmark::State &state)
{
    for (auto _ : state)
        zev::setListOrderLocale(QLocale(QStringLiteral("en_US")));
    zev::setListOrderLocale(QLocale());
}
BENCHMARK(BM_ListOrderSetup)->Unit(benchmark::kMillisecond);

// One-by-one adds into a sorted list, for comparison with the batch.
void BM_AddOneByOneSorted(benchmark::State &state)
{
    const auto items = names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TListBox box;
        box.SetSorted(true);
        for (const auto &s : items)
            box.Add(s);
        benchmark::DoNotOptimize(box.Count());
    }
}
BENCHMARK(BM_AddOneByOneSorted)->Arg(5000)->Unit(benchmark::kMillisecond);

struct ShownBigList
{
    explicit ShownBigList(int count = 100000)
    {
        box.resize(545, 451);
        box.SetItemHeight(27);
        box.SetSorted(true);
        box.AddItems(names(count));
        box.show();
        QApplication::processEvents();
    }
    TListBox box;
};

// From the top to the end of 100,000 items, painted at each end.
void BM_ScrollToEndAndPaint(benchmark::State &state)
{
    ShownBigList list;
    QWidget *vp = list.box.view()->viewport();
    for (auto _ : state) {
        list.box.SetTopIndex(0);
        vp->repaint();
        list.box.SetTopIndex(list.box.Count());
        vp->repaint();
        benchmark::DoNotOptimize(list.box.TopIndex());
    }
}
BENCHMARK(BM_ScrollToEndAndPaint)->Unit(benchmark::kMicrosecond);

// A page down as the scroll bar gives it, painted: in 100,000 items and, for comparison, in 1,000.
void BM_PageDownAndPaint(benchmark::State &state)
{
    ShownBigList list(static_cast<int>(state.range(0)));
    QScrollBar *bar = list.box.view()->verticalScrollBar();
    QWidget *vp = list.box.view()->viewport();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vp->repaint();
    }
}
BENCHMARK(BM_PageDownAndPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One wheel step down (three items), painted.
void BM_WheelStepAndPaint(benchmark::State &state)
{
    ShownBigList list;
    QWidget *vp = list.box.view()->viewport();
    const QPointF p(60, 100);
    for (auto _ : state) {
        if (list.box.TopIndex() >= list.box.Count() - 20)
            list.box.SetTopIndex(0);
        QWheelEvent wheel(p, vp->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &wheel);
        vp->repaint();
    }
}
BENCHMARK(BM_WheelStepAndPaint)->Unit(benchmark::kMicrosecond);

void BM_ItemFromPoint(benchmark::State &state)
{
    ShownBigList list;
    list.box.SetTopIndex(list.box.Count() / 2);
    int y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.box.ItemFromPoint(100, y));
        y = (y + 7) % 500;
    }
}
BENCHMARK(BM_ItemFromPoint);

// A mouse move over the list with the window's hint handler: the point query and the hint.
void BM_MouseMoveHint(benchmark::State &state)
{
    ShownBigList list;
    list.box.SetTopIndex(list.box.Count() - 10);
    list.box.OnMouseMove = [&](QObject *, Qt::KeyboardModifiers, int x, int y) {
        const int i = list.box.ItemFromPoint(x, y);
        list.box.SetHint(i >= 0 && i < list.box.Count() ? QString::fromStdString(list.box.Item(i)) : QString());
    };
    QWidget *vp = list.box.view()->viewport();
    int y = 0;
    for (auto _ : state) {
        const QPointF p(60, y);
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &move);
        y = (y + 5) % 440;
    }
}
BENCHMARK(BM_MouseMoveHint)->Unit(benchmark::kMicrosecond);

void sendMove(QWidget *target, QPointF p)
{
    QMouseEvent move(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

// The pointer leaves the list, then comes to rest on an item near the end of 100,000: the time
// until the application's hint window shows that item's text. The hint pause is the window's
// 10 ms; the figure beyond it is the delay the list adds.
void BM_HintShownAfterRest(benchmark::State &state)
{
    zev::HintManager &hints = TApplication::Hints();
    hints.SetHintPause(10);
    QWidget top;
    top.resize(700, 500);
    TListBox box(&top);
    box.setGeometry(0, 0, 545, 451);
    box.SetItemHeight(27);
    box.SetSorted(true);
    box.AddItems(names(100000));
    box.SetHint(QString());
    box.OnMouseMove = [&box](QObject *, Qt::KeyboardModifiers, int x, int y) {
        const int i = box.ItemFromPoint(x, y);
        box.SetHint(i >= 0 && i < box.Count() ? QString::fromStdString(box.Item(i)) : QString());
    };
    top.show();
    QApplication::processEvents();
    box.SetTopIndex(box.Count() - 10);
    QWidget *vp = box.view()->viewport();
    int y = 5;
    long shownWrong = 0;
    for (auto _ : state) {
        sendMove(&top, QPointF(620, 250)); // off the list: the hint is cancelled
        QApplication::processEvents();
        y = (y + 29) % 260;
        const QPointF p(60, y);
        QElapsedTimer t;
        t.start();
        sendMove(vp, p);
        while (!hints.isHintShown() && t.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents);
        const double seconds = double(t.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        const int i = box.ItemFromPoint(int(p.x()), int(p.y()));
        if (!hints.isHintShown() || hints.CurrentHintWindow()->Text() != QString::fromStdString(box.Item(i)))
            ++shownWrong;
    }
    state.counters["pause_ms"] = hints.HintPause();
    state.counters["wrong_or_missing"] = double(shownWrong);
    TApplication::RemoveHints();
}
BENCHMARK(BM_HintShownAfterRest)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    zevbench::useOffscreenByDefault();
    QApplication app(argc, argv);
    zevbench::quietOffscreenNotices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
