// The searches at the sizes they must stay fast with, through the real window's handlers.
//
// Grid: a 200,000 x 8 grid loaded from progrid.txt; one Find Next (FindDialog1Find) from the
// first cell that finds nothing, so it examines all 1.6 million cells, with match case off (the
// case that upper-cases as it reads), on, and with a search text that is not ASCII (looked for in
// UTF-8 and in Windows-1252). Against it,
// in the same run, plain passes of memmem and of std::search over the same cells' bytes.
// List: a Find Next (FindDialog2Find) that tests every item of a 100,000-item file list and
// ends in its report (answered at once), for an ASCII and a non-ASCII search text. The verdicts are printed at the end.
#include "benchwindow.h"

#include "core/griddata.h"
#include "widgets/tfinddialog.h"
#include "widgets/tlistbox.h"
#include "widgets/tstringgrid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 200000;
constexpr int kListItems = 100000;
/// Occurs in no cell and no item, in any case.
const char kAbsent[] = "zqxj";

using Clock = std::chrono::steady_clock;
std::map<std::string, std::vector<double>> g_samples;
zevbench::AnswerEveryBox *g_boxes = nullptr;

template <typename F>
void timed(const char *figure, F &&f)
{
    zevbench::timed(g_samples, figure, std::forward<F>(f));
}

double median(const std::vector<double> &v)
{
    return zevbench::median(v);
}

class SearchForm : public TForm1
{
public:
    using TForm1::TForm1;
    using TForm1::FGridHits;
    using TForm1::FFileListActive;
    using TForm1::FFileListPos;
};

struct BigWindow
{
    BigWindow()
        : folder(zevbench::recordGridFile(kRows))
    {
        form = std::make_unique<SearchForm>(platform, folder.programFile());
        if (!zevbench::showUntilExposed(*form))
            zevbench::fail("the window was not exposed");
        if (form->stringgrid1->RowCount() != kRows)
            zevbench::fail("the window did not load the grid file in full");
        std::vector<std::string> files;
        files.reserve(kListItems);
        for (int i = 0; i < kListItems; ++i)
            files.push_back("Report " + std::to_string(i) + (i % 3 ? " final.docx" : " draft (copy).txt"));
        form->second->SetItems(std::move(files));
        form->Newpie->show();
        QApplication::processEvents();
    }
    ~BigWindow()
    {
        form.reset();
        TApplication::RemoveHints();
    }
    zevbench::ProgramFolder folder;
    zev::FixturePlatform platform;
    std::unique_ptr<SearchForm> form;
};

std::unique_ptr<BigWindow> g_window;

BigWindow &bigWindow()
{
    if (!g_window)
        g_window = std::make_unique<BigWindow>();
    return *g_window;
}

// Search pressed, then Find Next rounds that each scan every cell and report.
void gridFindNothing(benchmark::State &state, const char *figure, const QString &text, bool matchCase)
{
    BigWindow &w = bigWindow();
    SearchForm &f = *w.form;
    f.Button1Click(f.button1);
    f.FindDialog1->SetFindText(text);
    TFindOptions o = f.FindDialog1->Options();
    o.setFlag(frMatchCase, matchCase);
    f.FindDialog1->SetOptions(o);
    QApplication::processEvents();
    for (auto _ : state) {
        timed(figure, [&] {
            f.FindDialog1Find(f.FindDialog1);
            QApplication::processEvents();
        });
        if (f.stringgrid1->Col() != 0 || f.stringgrid1->Row() != 0 || f.FGridHits != 0)
            zevbench::fail("the grid search found something");
    }
    state.counters["cells"] = static_cast<double>(kRows) * f.stringgrid1->ColCount();
    state.SetLabel(f.Label2->Caption().toStdString());
}

void BM_GridFindNextNothing(benchmark::State &state)
{
    gridFindNothing(state, "grid_case_off", QString::fromLatin1(kAbsent), false);
}
BENCHMARK(BM_GridFindNextNothing)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_GridFindNextNothingMatchCase(benchmark::State &state)
{
    gridFindNothing(state, "grid_case_on", QString::fromLatin1(kAbsent), true);
}
BENCHMARK(BM_GridFindNextNothingMatchCase)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_GridFindNextNothingAccented(benchmark::State &state)
{
    gridFindNothing(state, "grid_case_off_accented", QStringLiteral("r\u00e9sum\u00e9"), false);
}
BENCHMARK(BM_GridFindNextNothingAccented)->Unit(benchmark::kMillisecond)->MinTime(1);

// The reference: memmem over every cell's bytes, cell by cell, as a plain search would.
void BM_MemmemOverTheSameCells(benchmark::State &state)
{
    const zev::GridData &data = bigWindow().form->stringgrid1->Data();
    const std::size_t n = std::strlen(kAbsent);
    std::size_t bytes = 0;
    for (auto _ : state) {
        int hits = 0;
        bytes = 0;
        timed("memmem", [&] {
            for (int r = 0; r < data.rowCount(); ++r) {
                const zev::GridData::RowCells cells = data.storedCells(r);
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    const std::string_view t = cells[c];
                    bytes += t.size();
                    hits += memmem(t.data(), t.size(), kAbsent, n) != nullptr;
                }
            }
        });
        benchmark::DoNotOptimize(hits);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemmemOverTheSameCells)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same pass with std::search, the standard library's plain search.
void BM_StdSearchOverTheSameCells(benchmark::State &state)
{
    const zev::GridData &data = bigWindow().form->stringgrid1->Data();
    const std::string_view needle(kAbsent);
    for (auto _ : state) {
        int hits = 0;
        timed("std_search", [&] {
            for (int r = 0; r < data.rowCount(); ++r) {
                const zev::GridData::RowCells cells = data.storedCells(r);
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    const std::string_view t = cells[c];
                    hits += std::search(t.begin(), t.end(), needle.begin(), needle.end()) != t.end();
                }
            }
        });
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_StdSearchOverTheSameCells)->Unit(benchmark::kMillisecond)->MinTime(2);

// Search List, then a Find Next that tests every file-list item and reports.
void listFullPass(benchmark::State &state, const char *figure, const QString &text)
{
    SearchForm &f = *bigWindow().form;
    f.FindDialog2->SetFindText(text);
    for (auto _ : state) {
        state.PauseTiming();
        f.SpeedButton7Click(f.SpeedButton7);
        const int boxes = g_boxes->boxes;
        state.ResumeTiming();
        timed(figure, [&] {
            f.FindDialog2Find(f.FindDialog2);
            QApplication::processEvents();
        });
        state.PauseTiming();
        if (!f.FFileListActive || f.FFileListPos != kListItems || g_boxes->boxes != boxes + 1)
            zevbench::fail("the list search did not test every item and report");
        state.ResumeTiming();
    }
    state.counters["items"] = f.second->Count();
    state.SetLabel(g_boxes->lastText.toStdString());
}

void BM_ListFindNextFullPass(benchmark::State &state)
{
    listFullPass(state, "list", QString::fromLatin1(kAbsent));
}
BENCHMARK(BM_ListFindNextFullPass)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_ListFindNextFullPassAccented(benchmark::State &state)
{
    listFullPass(state, "list_accented", QStringLiteral("R\u00e9sum\u00e9"));
}
BENCHMARK(BM_ListFindNextFullPassAccented)->Unit(benchmark::kMillisecond)->MinTime(1);

void verdict(const char *what, double value, const char *unit, double limit)
{
    if (value < 0)
        return;
    std::printf("  %-58s %8.2f %-3s (target <= %g): %s\n", what, value, unit, limit,
                value <= limit ? "met" : "NOT met");
}

void printVerdicts()
{
    auto m = [](const char *figure) { return median(g_samples[figure]); };
    std::printf("\nTargets, medians of the rounds above:\n");
    verdict("grid Find Next finding nothing, match case off", m("grid_case_off"), "ms", 50);
    if (m("memmem") > 0)
        verdict("  the same / memmem over the same cells", m("grid_case_off") / m("memmem"), "x", 4);
    if (m("std_search") > 0)
        verdict("  the same / std::search over the same cells", m("grid_case_off") / m("std_search"), "x", 4);
    std::printf("  (match case on %.2f ms; memmem %.2f ms, std::search %.2f ms)\n", m("grid_case_on"), m("memmem"),
                m("std_search"));
    verdict("the same with a non-ASCII search text (also in Windows-1252)", m("grid_case_off_accented"), "ms", 50);
    if (m("memmem") > 0)
        verdict("  the same / memmem over the same cells", m("grid_case_off_accented") / m("memmem"), "x", 4);
    if (m("std_search") > 0)
        verdict("  the same / std::search over the same cells", m("grid_case_off_accented") / m("std_search"), "x", 4);
    verdict("list Find Next over 100,000 items", m("list"), "ms", 20);
    verdict("  the same with a non-ASCII search text", m("list_accented"), "ms", 20);
}

} // namespace

int main(int argc, char **argv)
{
    return zevbench::runWindowBenchmarks(argc, argv, g_boxes, [] {
        printVerdicts();
        g_window.reset();
    });
}
