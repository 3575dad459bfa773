// The grid file at the size the program must stay fast with: 200,000 rows x 8 columns.
// Measures: the load as a start-up pays it (one load in a fresh process, run a few times)
// against splitting the same bytes into lines with memchr, the save against writing the same
// bytes with one write() and fdatasync() (the save syncs too), and resident memory after a load
// against the file size; prints the three ratios at the end, then where the time goes (repeated
// loads in one process, which reuse a warm heap, among them).
#include "core/commatext.h"
#include "core/gridfile.h"
#include "core/textfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Row 0 holds the titles, so the grid has 199,999 data rows. freshProcessLoad also compares the
// row count a child reports with this number.
constexpr int kRows = 200000;
constexpr int kCols = 8;

// main sets both paths and g_fileBytes before a benchmark runs. BM_SaveGridFile writes to
// g_gridPath again, but makeGrid returns equal cells on each call, so g_fileBytes still describes
// that file afterwards.
QString g_gridPath;
QString g_plainPath;
QByteArray g_fileBytes;

// Collects the durations a benchmark measures with its own clock, in seconds, so that main can
// form ratios between benchmarks. The huge start value of best gives way to the first sample, and
// mean() gives 0 instead of dividing by zero when nothing was added, as when a command-line filter
// leaves a benchmark out.
struct Timing
{
    double best = 1e300;
    double total = 0;
    long long count = 0;
    void add(double seconds)
    {
        best = std::min(best, seconds);
        total += seconds;
        ++count;
    }
    double mean() const { return count ? total / static_cast<double>(count) : 0; }
};
// Filled by the benchmarks and read by main after the run. The library may call a benchmark
// function several times while it settles on an iteration count, and the samples of those trial
// calls are in the totals too.
Timing g_load, g_split, g_save, g_write, g_parse, g_splitCopy, g_text, g_writeSync;
double g_coldLoad = 0;

// Uses the steady clock, so an adjustment of the system time during a run cannot distort a figure.
double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Cells of the kind a user records: program names with blanks and brackets, versions,
// publishers with commas and quotes, dates, paths, and a good share of empty cells.
zev::GridData makeGrid()
{
    // The three tables have sixteen entries each and share the index p, so a length change in one
    // needs the same in the others and in the % 16 below. The last version and publisher are
    // empty: p = 15 leaves both cells of that row blank.
    static const char *const programs[] = {
        "Microsoft Office Professional Plus 2019", "Mozilla Firefox (x64 en-US)", "7-Zip 23.01 (x64)",
        "Adobe Acrobat Reader DC", "Notepad++ (64-bit x64)", "VLC media player", "Google Chrome",
        "Microsoft Visual C++ 2015-2022 Redistributable (x64) - 14.38.33130", "Git", "LibreOffice 7.6.4.1",
        "Python 3.12.1 (64-bit)", "WinRAR 6.24 (64-bit)", "Zoom", "Steam", "GIMP 2.10.36", "Audacity 3.4.2"};
    static const char *const publishers[] = {"Microsoft Corporation", "Mozilla", "Igor Pavlov", "Adobe Systems, Inc.",
                                             "Notepad++ Team", "VideoLAN", "Google LLC", "The Git Development Community",
                                             "The Document Foundation", "Python Software Foundation",
                                             "win.rar GmbH", "Zoom Video Communications, Inc.", "Valve Corporation",
                                             "The GIMP Team", "\"Audacity\" Team", ""};
    static const char *const versions[] = {"16.0.10827.20181", "121.0.1", "23.01", "23.008.20470", "8.6.2", "3.0.20",
                                           "120.0.6099.217", "14.38.33130.0", "2.43.0", "7.6.4.1", "3.12.1150.0",
                                           "6.24.0", "5.17.1", "2.10.80.13", "2.10.36", ""};
    zev::GridData grid(kCols, kRows, 1);
    const char *const titles[] = {"Computer", "Software", "Version", "Publisher", "Installed", "Location", "Size", "Notes"};
    for (int c = 0; c < kCols; ++c)
        grid.setCell(c, 0, titles[c]);
    // The fixed seed makes each call produce the same grid. The file main writes, the one
    // BM_SaveGridFile writes and the text BM_BuildFileText builds therefore hold the same cells,
    // and g_fileBytes.size() fits them all.
    unsigned seed = 12345;
    // The comma operator first advances the seed, then yields bits 16 to 30 of it, a number from 0
    // to 32767. The upper bits are taken because the low bits of such a generator repeat after
    // short periods. Unsigned arithmetic makes the overflow a defined wrap.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int r = 1; r < kRows; ++r) {
        const unsigned p = next() % 16;
        char buf[64];
        // The name changes every 1,000 rows and starts over after 100 names: row 1,500 gets
        // PC-OFFICE-01, row 100,000 gets PC-OFFICE-00 again.
        std::snprintf(buf, sizeof buf, "PC-OFFICE-%02u", r / 1000 % 100);
        grid.setCell(0, r, buf);
        grid.setCell(1, r, programs[p]);
        grid.setCell(2, r, versions[p]);
        grid.setCell(3, r, publishers[p]);
        // About three rows in four get a date; the others keep the cell unset. The location, size
        // and notes below are filled in about a third, a half and a tenth of the rows.
        if (next() % 4) {
            // The day stops at 28, so it exists in every month. A month draw of 11 and a day draw
            // of 27 give 20241228.
            std::snprintf(buf, sizeof buf, "2024%02u%02u", next() % 12 + 1, next() % 28 + 1);
            grid.setCell(4, r, buf);
        }
        if (next() % 3 == 0)
            grid.setCell(5, r, std::string("C:\\Program Files\\") + programs[p]);
        if (next() % 2) {
            std::snprintf(buf, sizeof buf, "%u MB", next() % 900 + 1);
            grid.setCell(6, r, buf);
        }
        if (next() % 10 == 0)
            grid.setCell(7, r, "licence key on file, see \"keys\" sheet");
    }
    return grid;
}

// Linux only: the second field of statm is the resident size in pages, hence the multiplication by
// the page size. An unreadable file gives 0.
long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

void BM_LoadGridFile(benchmark::State &state)
{
    for (auto _ : state) {
        // The grid starts with 50 rows, so growing it to the file's size is part of the timed
        // load. It lives on the heap so that its destruction can be placed in the paused stretch
        // below; a local object would be destroyed after ResumeTiming and counted.
        auto *grid = new zev::GridData(8, 50, 1);
        const auto start = std::chrono::steady_clock::now();
        zev::loadGridFile(*grid, g_gridPath);
        g_load.add(seconds(start));
        state.PauseTiming();
        delete grid;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

void BM_SplitLinesMemchr(benchmark::State &state)
{
    // Kept across iterations: clear() leaves the capacity, so only the first pass pays for growing
    // the vector. The views point into g_fileBytes and copy no text.
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        lines.clear();
        const char *p = g_fileBytes.constData();
        const char *end = p + g_fileBytes.size();
        while (p < end) {
            // Cuts at LF only, so the CR stays at the end of a view, and a last line without LF
            // runs to the end of the data. The bytes "a\r\nb" give "a\r" and "b".
            const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lf)
                lf = end;
            lines.emplace_back(p, static_cast<std::size_t>(lf - p));
            p = lf + 1;
        }
        benchmark::DoNotOptimize(lines.data());
        g_split.add(seconds(start));
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

// The file read alone; BM_LoadGridFromBytes times the other part of a load, the parse of bytes
// already in memory.
void BM_ReadFileBytes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zev::readFileBytes(g_gridPath).size());
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

void BM_LoadGridFromBytes(benchmark::State &state)
{
    for (auto _ : state) {
        auto *grid = new zev::GridData(8, 50, 1);
        const auto start = std::chrono::steady_clock::now();
        zev::loadGridFromBytes(*grid, g_fileBytes);
        g_parse.add(seconds(start));
        state.PauseTiming();
        delete grid;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

// The same split, each line copied into its own string, as loading a line list does.
void BM_SplitLinesToStrings(benchmark::State &state)
{
    for (auto _ : state) {
        // A new vector each round, unlike BM_SplitLinesMemchr, so its growth and the string
        // allocations are timed every time. Freeing them is not.
        auto *lines = new std::vector<std::string>;
        const auto start = std::chrono::steady_clock::now();
        const char *p = g_fileBytes.constData();
        const char *end = p + g_fileBytes.size();
        while (p < end) {
            const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lf)
                lf = end;
            lines->emplace_back(p, static_cast<std::size_t>(lf - p));
            p = lf + 1;
        }
        benchmark::DoNotOptimize(lines->data());
        g_splitCopy.add(seconds(start));
        state.PauseTiming();
        delete lines;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

// The save's text building alone: every row's comma text into a 1 MB buffer, nothing written.
void BM_BuildFileText(benchmark::State &state)
{
    const zev::GridData grid = makeGrid();
    // The buffer is twice the 1 MB mark at which the loop starts over. That mark is checked only
    // after a whole row, so the row that crosses it needs the room above; a single row must stay
    // under 1 MB.
    std::vector<char> buffer(1 << 21);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        char *out = buffer.data();
        for (int r = 0; r < grid.rowCount(); ++r) {
            // The call returns the position just past the row's text, where the line end goes and
            // the next row continues.
            out = zev::writeRowCommaText(out, grid, r); // as the save writes its chunks
            *out++ = '\r';
            *out++ = '\n';
            if (out - buffer.data() >= (1 << 20)) {
                benchmark::DoNotOptimize(buffer.data());
                out = buffer.data();
            }
        }
        g_text.add(seconds(start));
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

void BM_SaveGridFile(benchmark::State &state)
{
    // Built before the loop, so the samples hold the save alone.
    const zev::GridData grid = makeGrid();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        zev::saveGridFile(grid, g_gridPath);
        g_save.add(seconds(start));
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

// One sample covers opening, writing, the optional sync and closing. O_TRUNC empties the file each
// round, so no round merely overwrites old contents.
void plainWrite(benchmark::State &state, Timing &timing, bool sync)
{
    const QByteArray path = g_plainPath.toLocal8Bit();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A write that takes fewer bytes than asked counts as a failure too, since its time would
        // not stand for the whole file.
        if (fd < 0 || ::write(fd, g_fileBytes.constData(), static_cast<std::size_t>(g_fileBytes.size())) != g_fileBytes.size()) {
            state.SkipWithError("plain write failed");
            break;
        }
        // Without the sync, write() can return once the data is in the page cache, and the sample
        // would leave out the disk.
        if (sync)
            ::fdatasync(fd);
        ::close(fd);
        timing.add(seconds(start));
    }
    state.SetBytesProcessed(state.iterations() * g_fileBytes.size());
}

void BM_PlainWrite(benchmark::State &state)
{
    plainWrite(state, g_write, false);
}

// The atomic save syncs the new file before putting it in place; this is the same write synced.
void BM_PlainWriteSynced(benchmark::State &state)
{
    plainWrite(state, g_writeSync, true);
}

// Benchmarks run in the order they are registered here, so by default the loads read the file main
// wrote before BM_SaveGridFile replaces it.
BENCHMARK(BM_LoadGridFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLinesMemchr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGridFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLinesToStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGridFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond);

// An odd number, so the median is one real run: index 7 / 2 = 3, the fourth fastest.
constexpr int kFreshRuns = 7;

// One load in this fresh process: prints its seconds.
int loadOnce(const char *path)
{
    auto *grid = new zev::GridData(8, 50, 1);
    const auto start = std::chrono::steady_clock::now();
    zev::loadGridFile(*grid, QString::fromLocal8Bit(path));
    const double s = seconds(start);
    // freshProcessLoad parses this line from standard output, so its format and the sscanf there
    // must change together, and nothing else may be printed ahead of it.
    std::printf("%.9f %d\n", s, grid->rowCount());
    return 0;
}

// The median of kFreshRuns loads, each in a process of its own.
double freshProcessLoad(const char *self)
{
    std::vector<double> runs;
    for (int i = 0; i < kFreshRuns; ++i) {
        QProcess p;
        p.start(QString::fromLocal8Bit(self), {QStringLiteral("--load-once"), g_gridPath});
        double s = 0;
        int rows = 0;
        // The order matters: the exit code and the complete output exist only once the child has
        // ended. A child that did not start or took over 60 seconds fails the first test, and the
        // row count catches a load that ended early.
        if (!p.waitForFinished(60000) || p.exitCode() != 0
            || std::sscanf(p.readAllStandardOutput().constData(), "%lf %d", &s, &rows) != 2 || rows != kRows) {
            std::fprintf(stderr, "the fresh-process load failed\n");
            std::exit(1);
        }
        runs.push_back(s);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Comes first so that a child started by freshProcessLoad neither builds the fixture nor warms
    // its heap before its one load.
    if (argc == 3 && std::string_view(argv[1]) == "--load-once")
        return loadOnce(argv[2]);
    QTemporaryDir dir;
    g_gridPath = dir.filePath(QStringLiteral("progrid.txt"));
    g_plainPath = dir.filePath(QStringLiteral("plain.txt"));
    {
        // The inner scope destroys the source grid before memory is measured.
        const zev::GridData grid = makeGrid();
        zev::saveGridFile(grid, g_gridPath);
    }
    // Read before the first memory figure, so these bytes are not counted as the load's.
    g_fileBytes = zev::readFileBytes(g_gridPath);

    // Resident memory of one load, measured before anything else has grown the heap: the freed
    // source grid is handed back to the system first so that the load cannot reuse its pages.
    malloc_trim(0);
    const long before = residentBytes();
    auto *loaded = new zev::GridData(8, 50, 1);
    const auto coldStart = std::chrono::steady_clock::now();
    zev::loadGridFile(*loaded, g_gridPath);
    g_coldLoad = seconds(coldStart);
    // Taken while the loaded grid is still alive. Growth of 60 MB for a 20 MB file would give a
    // ratio of 3.0, just on the target.
    const long after = residentBytes();
    const double rssRatio = static_cast<double>(after - before) / static_cast<double>(g_fileBytes.size());
    delete loaded;
    malloc_trim(0);

    const double freshLoad = freshProcessLoad(argv[0]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nGrid file: %d rows x %d columns, %lld bytes\n", kRows, kCols,
                static_cast<long long>(g_fileBytes.size()));
    // Gives 0 when the second benchmark has no samples, as under a filter, so the report still
    // prints.
    auto ratio = [](const Timing &a, const Timing &b) { return b.mean() > 0 ? a.mean() / b.mean() : 0.0; };
    // Divides the median of the fresh-process loads by the mean split time: 40 ms against 5 ms
    // prints 8.00x. The warm loads in g_load appear only in the breakdown below.
    std::printf("load  %8.2f ms  vs memchr line split %7.2f ms: %5.2fx (target <= 8x)\n"
                "      (median of %d loads, each in a fresh process, as a start-up pays it)\n",
                freshLoad * 1e3, g_split.mean() * 1e3, g_split.mean() > 0 ? freshLoad / g_split.mean() : 0.0,
                kFreshRuns);
    // Compared with the synced write, because the save syncs too; the ratio to the unsynced write
    // is printed last.
    std::printf("save  %8.2f ms  vs one write() and fdatasync() %7.2f ms: %5.2fx (target <= 3x)\n",
                g_save.mean() * 1e3, g_writeSync.mean() * 1e3, ratio(g_save, g_writeSync));
    std::printf("resident memory after load %.1f MB vs file %.1f MB: %5.2fx (target <= 3x)\n",
                static_cast<double>(after - before) / 1e6, static_cast<double>(g_fileBytes.size()) / 1e6, rssRatio);
    std::printf("\nwhere the time goes:\n");
    std::printf("  first load of this process           %8.2f ms: %5.2fx the memchr split\n", g_coldLoad * 1e3,
                g_split.mean() > 0 ? g_coldLoad / g_split.mean() : 0.0);
    std::printf("  repeated loads, heap already warm    %8.2f ms: %5.2fx the memchr split\n", g_load.mean() * 1e3,
                ratio(g_load, g_split));
    std::printf("  parse from memory (no file read)     %8.2f ms\n", g_parse.mean() * 1e3);
    std::printf("  memchr split copying every line      %8.2f ms: warm load is %5.2fx that\n",
                g_splitCopy.mean() * 1e3, ratio(g_load, g_splitCopy));
    std::printf("  save's text building, nothing written %7.2f ms\n", g_text.mean() * 1e3);
    std::printf("  one write(), no sync                 %8.2f ms: save is %5.2fx that\n", g_write.mean() * 1e3,
                ratio(g_save, g_write));
    return 0;
}
