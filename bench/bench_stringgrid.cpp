// The record grid component at the size it must stay fast with: 200,000 rows x 8 columns.
// Figures: the blank-emptying pass over every data cell against a loop that only reads each
// data cell's first byte; a click on a cell, End's move to the last row, Insert Row and Delete
// Row as the window performs them; painting the visible cells at 50 and at 200,000 rows; and
// resident memory per cell against the cells' text.
#include "core/griddata.h"
#include "widgets/tstringgrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 200000;
constexpr int kCols = 8;

// Texts of the kind a software record holds, the empty item read back as a placeholder blank.
std::vector<std::string> recordRow(int r)
{
    static const char *const software[] = {"Microsoft Office Professional Plus 2019", "Adobe Acrobat Reader DC",
                                           "7-Zip 19.00 (x64)", "Mozilla Firefox (x64 en-GB)", "VLC media player",
                                           "Notepad++ (64-bit x64)", "GIMP 2.10.34", "LibreOffice 7.5"};
    static const char *const version[] = {"16.0.10827.20181", "23.001.20093", "19.00", "115.0.2", "3.0.18",
                                          "8.5.4", "2.10.34", "7.5.3.2"};
    std::vector<std::string> row;
    row.reserve(kCols);
    row.emplace_back("PC-LAB-" + std::to_string(r % 400));
    row.emplace_back(software[r % 8]);
    row.emplace_back(version[(r / 3) % 8]);
    row.emplace_back(r % 5 == 0 ? " " : "Microsoft Corporation");
    row.emplace_back(r % 7 == 0 ? " " : "2021-03-" + std::to_string(10 + r % 18));
    row.emplace_back(r % 2 == 0 ? " " : "Licensed");
    row.emplace_back(r % 3 == 0 ? " " : "Room 4");
    row.emplace_back(r % 11 == 0 ? "\tcheck" : "ok");
    return row;
}

void fill(TStringGrid &grid, int rows)
{
    TStringGrid::UpdateGuard update(grid);
    zev::GridData &data = grid.Data();
    data.setRowCount(rows);
    data.setColCount(kCols);
    for (int c = 0; c < kCols; ++c)
        data.setCell(c, 0, "Title " + std::to_string(c + 1));
    for (int r = 1; r < rows; ++r) {
        const std::vector<std::string> cells = recordRow(r);
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        data.setRow(r, views);
    }
}

bool isBlank(std::string_view t)
{
    return t.empty() || static_cast<unsigned char>(t[0]) < 32 || t == " ";
}

// The window's sweep, step 1: every blank data cell emptied, as one bulk change.
void sweep(TStringGrid &grid)
{
    TStringGrid::UpdateGuard update(grid);
    grid.Data().emptyStoredCellsIf(1, [](int, int, std::string_view text) { return isBlank(text); });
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

TStringGrid &bigGrid()
{
    static std::unique_ptr<TStringGrid> grid = makeGrid(kRows);
    return *grid;
}

void BM_SweepEmptiesBlanks(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    for (auto _ : state) {
        state.PauseTiming();
        fill(grid, kRows); // fresh placeholder blanks every round
        state.ResumeTiming();
        sweep(grid);
    }
    state.counters["cells"] = double(kRows - 1) * kCols;
}
BENCHMARK(BM_SweepEmptiesBlanks)->Unit(benchmark::kMillisecond);

void BM_SweepAfterItsFirstRun(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    sweep(grid);
    for (auto _ : state)
        sweep(grid); // the sweep on every click: nothing blank is left to empty
}
BENCHMARK(BM_SweepAfterItsFirstRun)->Unit(benchmark::kMillisecond);

void BM_ReadFirstByteOfEveryDataCell(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    const zev::GridData &data = grid.Data();
    for (auto _ : state) {
        unsigned sum = 0;
        for (int r = 1; r < data.rowCount(); ++r)
            for (int c = 0; c < data.colCount(); ++c) {
                const std::string_view t = data.cell(c, r);
                sum += t.empty() ? 0u : static_cast<unsigned char>(t[0]);
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFirstByteOfEveryDataCell)->Unit(benchmark::kMillisecond);

// The same reads through the pass primitive the sweep uses.
void BM_ReadFirstByteOfStoredDataCells(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    for (auto _ : state) {
        unsigned sum = 0;
        grid.Data().forEachStoredCell(1, [&sum](int, int, std::string_view t) {
            sum += t.empty() ? 0u : static_cast<unsigned char>(t[0]);
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadFirstByteOfStoredDataCells)->Unit(benchmark::kMillisecond);

// A click on another cell with the window's click handler (the sweep) raised after the move.
void BM_ClickOnCell(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    grid.SetTopRow(1);
    grid.OnClick = [&grid](QObject *) { sweep(grid); };
    QWidget *area = grid.CellArea();
    int i = 0;
    for (auto _ : state) {
        const int row = 3 + (i++ % 2);
        const QPoint p = area->mapFrom(&grid, grid.CellRect(2, row).center());
        click(area, p);
    }
    grid.OnClick = nullptr;
}
BENCHMARK(BM_ClickOnCell)->Unit(benchmark::kMillisecond);

// End: the move to the last row and back, each scrolling the new cell into view.
void BM_SetRowToLastRow(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    for (auto _ : state) {
        grid.SetRow(grid.RowCount() - 1);
        state.PauseTiming();
        grid.SetRow(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetRowToLastRow)->Unit(benchmark::kMillisecond);

// Insert Row at row 2: a new last row moved up to the current row, which is then made current.
void BM_InsertRow(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    grid.SetRow(2);
    for (auto _ : state) {
        const int n = grid.RowCount();
        grid.SetRowCount(n + 1);
        grid.MoveRow(n, grid.Row());
        grid.SetRow(grid.Row() - 1);
        state.PauseTiming();
        grid.MoveRow(grid.Row(), grid.RowCount() - 1);
        grid.SetRowCount(n);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRow)->Unit(benchmark::kMillisecond);

// Delete Row at row 1, the longest copy: every later row copied one up, then one row less.
void BM_DeleteRow(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    grid.SetRow(1);
    for (auto _ : state) {
        {
            TStringGrid::UpdateGuard update(grid);
            for (int i = grid.Row(); i < grid.RowCount() - 1; ++i)
                grid.CopyRow(i + 1, i);
        }
        grid.SetRowCount(grid.RowCount() - 1);
        state.PauseTiming();
        grid.SetRowCount(kRows);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteRow)->Unit(benchmark::kMillisecond);

// The same copy written cell by cell.
void BM_DeleteRowCellByCell(benchmark::State &state)
{
    TStringGrid &grid = bigGrid();
    grid.SetRow(1);
    for (auto _ : state) {
        {
            TStringGrid::UpdateGuard update(grid);
            for (int i = grid.Row(); i < grid.RowCount() - 1; ++i)
                for (int c = 0; c < grid.ColCount(); ++c)
                    grid.SetCells(c, i, grid.Cells(c, i + 1));
        }
        grid.SetRowCount(grid.RowCount() - 1);
        state.PauseTiming();
        grid.SetRowCount(kRows);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteRowCellByCell)->Unit(benchmark::kMillisecond);

// Painting the visible cells; the cost must not grow with the row count.
void BM_PaintVisibleCells(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    std::unique_ptr<TStringGrid> small;
    TStringGrid *grid = nullptr;
    if (rows == kRows) {
        grid = &bigGrid();
    } else {
        small = makeGrid(rows);
        grid = small.get();
    }
    grid->SetTopRow(1);
    QWidget *area = grid->CellArea();
    QImage image(area->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        area->render(&painter);
    }
}
BENCHMARK(BM_PaintVisibleCells)->Arg(50)->Arg(kRows)->Unit(benchmark::kMillisecond);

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

// Resident memory of a filled 200,000 x 8 grid component, against the bytes its cells hold.
void BM_MemoryPerCell(benchmark::State &state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const long before = residentBytes();
        auto grid = std::make_unique<TStringGrid>();
        grid->resize(1329, 529);
        fill(*grid, kRows);
        const long after = residentBytes();
        const double cells = double(kRows) * kCols;
        const double text = double(grid->Data().cellBytes());
        state.counters["text_per_cell"] = text / cells;
        state.counters["rss_per_cell"] = double(after - before) / cells;
        state.counters["overhead_per_cell"] = (double(after - before) - text) / cells;
    }
}
BENCHMARK(BM_MemoryPerCell)->Iterations(1)->Unit(benchmark::kMillisecond);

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
