// The list box with many items: filling it in one batch, scrolling and painting, and the point
// query with the hint that every mouse move sets.
#include "widgets/tlistbox.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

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
    ShownBigList()
    {
        box.resize(545, 451);
        box.SetItemHeight(27);
        box.SetSorted(true);
        box.AddItems(names(100000));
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

// A page down as the scroll bar gives it, painted.
void BM_PageDownAndPaint(benchmark::State &state)
{
    ShownBigList list;
    QScrollBar *bar = list.box.view()->verticalScrollBar();
    QWidget *vp = list.box.view()->viewport();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vp->repaint();
    }
}
BENCHMARK(BM_PageDownAndPaint)->Unit(benchmark::kMicrosecond);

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
