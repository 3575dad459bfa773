// The help text scrolls on a 50 ms timer for the whole run, also while its panel is hidden:
// one tick (the step and the repaint of the shown box) must stay far below the interval.
#include "widgets/tscrollingcredits.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

bool setUpBox(TScrollingCredits &box)
{
    QFile f(QStringLiteral(":/help.txt"));
    QString text;
    const bool fromResource = f.open(QIODevice::ReadOnly);
    if (fromResource)
        text = QString::fromUtf8(f.readAll());
    else
        for (int i = 0; i < 80; ++i)
            text += QStringLiteral("A line of the help text, long enough to be typical\n\n");
    box.resize(529, 433);
    QFont font(QStringLiteral("Arial Black"));
    font.setPixelSize(16);
    box.SetCreditsFont(font);
    box.SetCreditsText(text);
    return fromResource;
}

void BM_TickShown(benchmark::State &state)
{
    TScrollingCredits box;
    state.SetLabel(setUpBox(box) ? "help text" : "stand-in text");
    QImage target(box.size(), QImage::Format_ARGB32_Premultiplied);
    box.render(&target); // the first paint renders the text strip once
    for (auto _ : state) {
        box.Step();
        box.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TickShown)->Unit(benchmark::kMicrosecond);

void BM_TickHidden(benchmark::State &state)
{
    TScrollingCredits box;
    setUpBox(box);
    for (auto _ : state)
        box.Step();
}
BENCHMARK(BM_TickHidden);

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
