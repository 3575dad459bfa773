// A colour line of colz.txt that is no integer, 100 bytes to 20 MB long: from its parse to the
// host's error box laid out and painted on screen, and closed. The message quotes only the
// line's start, so the box costs the same whatever the line's length.
#include "benchwindow.h"

#include "core/integertext.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void BM_BadLineToErrorBoxShown(benchmark::State &state)
{
    const std::string line = "<b>" + std::string(static_cast<std::size_t>(state.range(0)), '7') + "</b>";
    zev::setDialogs(nullptr); // the host's own boxes
    qsizetype shownLength = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                zevbench::fail("no box open");
            box->repaint();
            shownLength = box->text().size();
            box->button(QMessageBox::Ok)->click();
        });
        try {
            zev::toInteger(line);
            zevbench::fail("the line was taken as an integer");
        } catch (const zev::Error &e) {
            TApplication::ShowException(e);
        }
    }
    state.counters["line_bytes"] = double(line.size());
    state.counters["shown_chars"] = double(shownLength);
}
BENCHMARK(BM_BadLineToErrorBoxShown)->Arg(100)->Arg(1 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    zevbench::useOffscreenByDefault();
    QApplication app(argc, argv);
    TApplication::SetTitle(QStringLiteral("Zevrolan"));
    zevbench::quietOffscreenNotices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
