// The record grid at the size it must stay fast with: 200,000 rows x 8 columns.
//
// The grid component alone: the sweep (zev::emptyBlankDataCells inside an update bracket, as
// the window runs it) against a loop that only reads each data cell's first byte; painting the
// visible cells at 50 rows, at 200,000 rows at the top and on the last page; memory per cell against
// the cells' text, for a filled grid and for one loaded from progrid.txt.
//
// The real window (TForm1) with the 200,000 rows loaded from its progrid.txt: the sweep as its
// click handler runs it, a mouse click on a cell, End, Insert Row and Delete Row at row 1 (the
// longest shift), each with the repaint it causes. The verdicts are printed at the end.
#include "benchwindow.h"

#include "core/gridsweep.h"
#include "widgets/tstringgrid.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 200000;
constexpr int kCols = zevbench::kGridCols;

using Clock = std::chrono::steady_clock;

/// Every measured round's milliseconds, by figure, for the verdicts.
std::map<std::string, std::vector<double>> g_samples;
std::map<std::string, double> g_values;

template <typename F>
void timed(const char *figure, F &&f)
{
    zevbench::timed(g_samples, figure, std::forward<F>(f));
}

double median(const std::vector<double> &v)
{
    return zevbench::median(v);
}

void fill(TStringGrid &grid, int rows)
{
    TStringGrid::UpdateGuard update(grid);
    zevbench::fillRecords(grid.Data(), rows);
}

// The window's sweep, step 1: every blank data cell emptied, as one bulk change.
void sweep(TStringGrid &grid)
{
    TStringGrid::UpdateGuard update(grid);
    zev::emptyBlankDataCells(grid.Data());
}

// A press and a release of the left button, delivered as the window system would.
void click(QWidget *target, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global(target->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

std::unique_ptr<TStringGrid> makeGrid(int rows)
{
    auto grid = std::make_unique<TStringGrid>();
    grid->resize(1329, 529);
    grid->SetEditorMode(true);
    fill(*grid, rows);
    grid->show();
    QApplication::processEvents();
    return grid;
}

std::unique_ptr<TStringGrid> g_grid;

TStringGrid &bigGrid()
{
    if (!g_grid)
        g_grid = makeGrid(kRows);
    return *g_grid;
}

// ---- the component --------------------------------------------------------------------------

void BM_SweepEmptiesBlanks(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    for (auto _ : state) {
        state.PauseTiming();
        fill(grid, kRows); // fresh placeholder blanks every round
        state.ResumeTiming();
        timed("sweep_blanks", [&] { sweep(grid); });
    }
    state.counters["cells"] = double(kRows - 1) * kCols;
}
BENCHMARK(BM_SweepEmptiesBlanks)->Unit(benchmark::kMillisecond);

void BM_SweepAfterItsFirstRun(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    sweep(grid);
    for (auto _ : state)
        timed("sweep_steady", [&] { sweep(grid); }); // every later click: nothing left to empty
}
BENCHMARK(BM_SweepAfterItsFirstRun)->Unit(benchmark::kMillisecond);

// The yardstick: a loop over the cells as they are stored, reading each one's first byte.
void BM_ReadFirstByteOfStoredDataCells(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    fill(grid, kRows);
    for (auto _ : state) {
        unsigned sum = 0;
        timed("read_stored", [&] {
            grid.Data().forEachStoredCell(1, [&sum](int, int, std::string_view t) {
                sum += t.empty() ? 0u : static_cast<unsigned char>(t[0]);
            });
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFirstByteOfStoredDataCells)->Unit(benchmark::kMillisecond);

// The same reads through the cell accessor, every row x column.
void BM_ReadFirstByteOfEveryDataCell(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    const zev::GridData &data = grid.Data();
    for (auto _ : state) {
        unsigned sum = 0;
        timed("read_cells", [&] {
            for (int r = 1; r < data.rowCount(); ++r)
                for (int c = 0; c < data.colCount(); ++c) {
                    const std::string_view t = data.cell(c, r);
                    sum += t.empty() ? 0u : static_cast<unsigned char>(t[0]);
                }
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFirstByteOfEveryDataCell)->Unit(benchmark::kMillisecond);

// Painting the visible cells of a grid of 50 rows, and of 200,000 rows at the top and on the
// last full page, in turn within each round so that the three see the same machine load.
void BM_PaintVisibleCells(benchmark::State &state)
{
    std::unique_ptr<TStringGrid> small = makeGrid(50);
    TStringGrid &big = bigGrid();
    small->SetTopRow(1);
    QApplication::processEvents();
    const int lastPageTop = big.RowCount() - 30; // the rows shown fill the view, as at the top
    auto paint = [](TStringGrid &grid, const char *figure) {
        QWidget *area = grid.CellArea();
        QImage image(area->size(), QImage::Format_ARGB32_Premultiplied);
        timed(figure, [&] {
            QPainter painter(&image);
            area->render(&painter);
        });
    };
    for (auto _ : state) {
        paint(*small, "paint_50_top");
        state.PauseTiming();
        big.SetTopRow(1);
        QApplication::processEvents();
        state.ResumeTiming();
        paint(big, "paint_200000_top");
        state.PauseTiming();
        big.SetTopRow(lastPageTop);
        QApplication::processEvents();
        state.ResumeTiming();
        paint(big, "paint_200000_end");
    }
    big.SetTopRow(1);
    state.SetLabel("three paints a round: 50 rows, 200,000 at the top, 200,000 at the end");
}
BENCHMARK(BM_PaintVisibleCells)->Unit(benchmark::kMillisecond);

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

/// Bytes the allocator has handed out and not yet been given back.
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Memory of a shown 200,000 x 8 grid component, filled cell by cell (0) or loaded from a
// progrid.txt (1), against the bytes its cells hold: the allocator's count and resident pages.
void BM_MemoryPerCell(benchmark::State &state)
{
    const bool fromFile = state.range(0) != 0;
    std::unique_ptr<zevbench::ProgramFolder> folder;
    if (fromFile)
        folder = std::make_unique<zevbench::ProgramFolder>(zevbench::recordGridFile(kRows));
    g_grid.reset(); // nothing else large alive while measuring
    for (auto _ : state) {
        auto grid = std::make_unique<TStringGrid>();
        grid->resize(1329, 529);
        grid->show();
        QApplication::processEvents();
        malloc_trim(0);
        const long rssBefore = residentBytes();
        const double heapBefore = heapInUse();
        if (fromFile) {
            TStringGrid::UpdateGuard update(*grid);
            zev::loadGridFile(grid->Data(), folder->path("progrid.txt"));
        } else {
            fill(*grid, kRows);
        }
        QApplication::processEvents();
        const double heap = heapInUse() - heapBefore;
        const double rss = double(residentBytes() - rssBefore);
        // What stays resident once the allocator has handed back the loader's freed buffers.
        malloc_trim(0);
        const double rssKept = double(residentBytes() - rssBefore);
        const double cells = double(grid->RowCount()) * grid->ColCount();
        const double text = double(grid->Data().cellBytes());
        state.counters["text_per_cell"] = text / cells;
        state.counters["heap_per_cell"] = heap / cells;
        state.counters["rss_per_cell"] = rss / cells;
        state.counters["rss_kept_per_cell"] = rssKept / cells;
        // The verdict's figure: the larger of the allocator's count and the pages kept.
        const double overhead = (std::max(heap, rssKept) - text) / cells;
        state.counters["overhead_per_cell"] = overhead;
        g_values[fromFile ? "overhead_loaded" : "overhead_filled"] = overhead;
    }
    state.SetLabel(fromFile ? "loaded from progrid.txt" : "filled");
}
BENCHMARK(BM_MemoryPerCell)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the window -----------------------------------------------------------------------------

struct BigWindow
{
    BigWindow()
        : folder(zevbench::recordGridFile(kRows))
    {
        form = std::make_unique<TForm1>(platform, folder.programFile());
        if (!zevbench::showUntilExposed(*form))
            zevbench::fail("the window was not exposed");
        if (form->stringgrid1->RowCount() != kRows)
            zevbench::fail("the window did not load the grid file in full");
    }
    ~BigWindow()
    {
        form.reset();
        TApplication::RemoveHints();
    }
    TStringGrid &grid() { return *form->stringgrid1; }
    /// Row 1, column 0 current and shown, without events.
    void home()
    {
        grid().SetSelection(0, 1);
        grid().SetTopRow(1);
        grid().SetLeftCol(0);
        QApplication::processEvents();
    }
    zevbench::ProgramFolder folder;
    zev::FixturePlatform platform;
    std::unique_ptr<TForm1> form;
};

std::unique_ptr<BigWindow> g_window;
zevbench::AnswerEveryBox *g_boxes = nullptr;

BigWindow &bigWindow()
{
    if (!g_window) {
        g_grid.reset();
        g_window = std::make_unique<BigWindow>();
    }
    return *g_window;
}

void BM_WindowSweep(benchmark::State &state)
{
    BigWindow &w = bigWindow();
    const bool blanks = state.range(0) != 0;
    const char *figure = blanks ? "window_sweep_blanks" : "window_sweep_steady";
    for (auto _ : state) {
        if (blanks) {
            state.PauseTiming();
            fill(w.grid(), kRows);
            state.ResumeTiming();
        }
        timed(figure, [&] {
            w.form->stringgrid1Click(nullptr);
            QApplication::processEvents();
        });
    }
    state.SetLabel(blanks ? "blanks to empty" : "nothing left to empty");
}
BENCHMARK(BM_WindowSweep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A left click on another visible cell: select-cell, the move, the click handler's sweep, the
// mouse-up, and the repaint.
void BM_WindowClickOnCell(benchmark::State &state)
{
    BigWindow &w = bigWindow();
    w.home();
    QWidget *area = w.grid().CellArea();
    int i = 0;
    int row = 1;
    for (auto _ : state) {
        row = 3 + (i++ % 2);
        const QPoint p = area->mapFrom(&w.grid(), w.grid().CellRect(2, row).center());
        timed("click", [&] {
            click(area, p);
            QApplication::processEvents();
        });
    }
    if (w.grid().Row() != row || w.grid().Col() != 2)
        zevbench::fail("the clicks did not move the current cell");
}
BENCHMARK(BM_WindowClickOnCell)->Unit(benchmark::kMillisecond);

// End: the moves to the last row and the last column, each scrolling the cell into view.
void BM_WindowEnd(benchmark::State &state)
{
    BigWindow &w = bigWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.home();
        state.ResumeTiming();
        timed("end", [&] {
            w.form->Button4Click(nullptr);
            QApplication::processEvents();
        });
    }
    if (w.grid().Row() != kRows - 1 || w.grid().Col() != kCols - 1)
        zevbench::fail("End did not reach the last cell");
    w.home();
}
BENCHMARK(BM_WindowEnd)->Unit(benchmark::kMillisecond);

// Insert Row at row 1: a new last row moved up over every other row. Deleted again unmeasured.
void BM_WindowInsertRow(benchmark::State &state)
{
    BigWindow &w = bigWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.home();
        state.ResumeTiming();
        timed("insert", [&] {
            w.form->InsertRow1Click(nullptr);
            QApplication::processEvents();
        });
        state.PauseTiming();
        if (w.grid().RowCount() != kRows + 1 || w.grid().Row() != 1 || !w.grid().Cells(1, 1).empty())
            zevbench::fail("Insert Row did not put an empty row at row 1");
        w.form->DeleteRow1Click(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowInsertRow)->Unit(benchmark::kMillisecond);

// Delete Row at row 1: every later row moved up one. Put back unmeasured.
void BM_WindowDeleteRow(benchmark::State &state)
{
    BigWindow &w = bigWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.home();
        const std::string second = w.grid().Cells(1, 2);
        state.ResumeTiming();
        timed("delete", [&] {
            w.form->DeleteRow1Click(nullptr);
            QApplication::processEvents();
        });
        state.PauseTiming();
        if (w.grid().RowCount() != kRows - 1 || w.grid().Cells(1, 1) != second)
            zevbench::fail("Delete Row did not move the later rows up");
        w.form->InsertRow1Click(nullptr);
        {
            TStringGrid::UpdateGuard update(w.grid());
            zevbench::setRowTexts(w.grid().Data(), 1, zevbench::recordRow(1));
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowDeleteRow)->Unit(benchmark::kMillisecond);

// ---- verdicts -------------------------------------------------------------------------------

void verdict(const char *what, double value, const char *unit, double limit, bool atMost = true)
{
    if (value < 0)
        return;
    const bool met = atMost ? value <= limit : value >= limit;
    std::printf("  %-58s %8.2f %-9s (target %s %g): %s\n", what, value, unit, atMost ? "<=" : ">=", limit,
                met ? "met" : "NOT met");
}

void printVerdicts()
{
    auto m = [](const char *figure) { return median(g_samples[figure]); };
    const double read = m("read_stored");
    std::printf("\nTargets, medians of the rounds above:\n");
    if (read > 0) {
        verdict("component sweep with blanks / first-byte loop", m("sweep_blanks") / read, "x", 3);
        verdict("component sweep, nothing to empty / first-byte loop", m("sweep_steady") / read, "x", 3);
        verdict("window sweep (stringgrid1Click) with blanks / loop", m("window_sweep_blanks") / read, "x", 3);
        verdict("window sweep (stringgrid1Click) steady / loop", m("window_sweep_steady") / read, "x", 3);
    }
    verdict("component sweep with blanks", m("sweep_blanks"), "ms", 16);
    verdict("window sweep (stringgrid1Click) with blanks", m("window_sweep_blanks"), "ms", 16);
    verdict("window sweep (stringgrid1Click) steady", m("window_sweep_steady"), "ms", 16);
    verdict("click on a cell", m("click"), "ms", 50);
    verdict("End", m("end"), "ms", 50);
    verdict("Insert Row at row 1", m("insert"), "ms", 50);
    verdict("Delete Row at row 1", m("delete"), "ms", 50);
    const double paintSmall = m("paint_50_top");
    if (paintSmall > 0) {
        std::printf("  paint of the visible cells: 50 rows %.2f ms, 200,000 rows %.2f ms at the top, %.2f ms at the end\n",
                    paintSmall, m("paint_200000_top"), m("paint_200000_end"));
        verdict("paint at 200,000 rows (top) / paint at 50 rows", m("paint_200000_top") / paintSmall, "x", 1.25);
        verdict("paint at 200,000 rows (end) / paint at 50 rows", m("paint_200000_end") / paintSmall, "x", 1.25);
    }
    if (g_values.count("overhead_filled"))
        verdict("memory per cell beyond its text (filled)", g_values["overhead_filled"], "bytes", 48);
    if (g_values.count("overhead_loaded"))
        verdict("memory per cell beyond its text (loaded)", g_values["overhead_loaded"], "bytes", 48);
    if (g_boxes && g_boxes->boxes)
        std::printf("  the window showed %d message box(es), the last: %s\n", g_boxes->boxes,
                    qPrintable(g_boxes->lastText));
}

} // namespace

int main(int argc, char **argv)
{
    return zevbench::runWindowBenchmarks(argc, argv, g_boxes, [] {
        printVerdicts();
        g_window.reset();
        g_grid.reset();
    });
}
