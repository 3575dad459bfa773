// Browse through the real window over a registry of 5,000 Uninstall sub-keys, each with a
// DisplayName: the first Browse of a run reads every sub-key and fills the sorted programs list;
// a later one reads them all again and adds nothing. Also counts the list model's change
// announcements during the first Browse (one batch means one), and checks the list's order.
#include "benchwindow.h"

#include "platform/registryaccess.h"
#include "widgets/listmodel.h"
#include "widgets/tlistbox.h"

#include <QAbstractItemModel>
#include <QListView>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kSubKeys = 5000;

/// Names in no order, mixed letter case, some equal: what an Uninstall key holds.
QString registryText()
{
    QString text;
    unsigned x = 2024;
    for (int i = 0; i < kSubKeys; ++i) {
        x = x * 1103515245u + 12345u;
        const unsigned n = (x >> 8) % 4000;
        const QString name = ((x >> 20) % 2 ? QStringLiteral("Program %1 (x64)") : QStringLiteral("program %1"))
                                 .arg(n);
        text += QStringLiteral("[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{%1-%2}]\n"
                               "\"DisplayName\"=sz:%3\n\"Publisher\"=sz:Vendor %4\n")
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(x, 8, 16, QLatin1Char('0'))
                    .arg(name)
                    .arg(n % 37);
    }
    return text;
}

/// The window with its state in reach, so that each round can start from an unfilled list.
class BrowseForm : public TForm1
{
public:
    using TForm1::TForm1;
    void forgetPrograms()
    {
        displist->Clear();
        FProgramListUnfilled = true;
    }
};

struct Window
{
    Window()
        : folder(zevbench::recordGridFile(50))
    {
        platform.fixtureRegistry().load(registryText());
        form = std::make_unique<BrowseForm>(platform, folder.programFile());
        if (!zevbench::showUntilExposed(*form))
            zevbench::fail("the window was not exposed");
    }
    ~Window()
    {
        form.reset();
        TApplication::RemoveHints();
    }
    zevbench::ProgramFolder folder;
    zev::FixturePlatform platform;
    std::unique_ptr<BrowseForm> form;
};

std::unique_ptr<Window> g_window;
zevbench::AnswerEveryBox *g_boxes = nullptr;

Window &window()
{
    if (!g_window)
        g_window = std::make_unique<Window>();
    return *g_window;
}

/// Announcements of the programs list's model that add rows or re-sort it.
struct ModelChanges
{
    explicit ModelChanges(QAbstractItemModel *m)
    {
        const auto count = [this] { ++changes; };
        connections = {QObject::connect(m, &QAbstractItemModel::rowsInserted, m, count),
                       QObject::connect(m, &QAbstractItemModel::modelReset, m, count),
                       QObject::connect(m, &QAbstractItemModel::layoutChanged, m, count)};
    }
    ~ModelChanges()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
    int changes = 0;
    std::vector<QMetaObject::Connection> connections;
};

void BM_FirstBrowse(benchmark::State &state)
{
    Window &w = window();
    TListBox *list = w.form->displist;
    int changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.form->forgetPrograms();
        QApplication::processEvents();
        ModelChanges counter(list->view()->model());
        state.ResumeTiming();
        w.form->dispClick(nullptr);
        QApplication::processEvents(); // the list's repaint and the panel's first showing
        state.PauseTiming();
        changes = counter.changes;
        state.ResumeTiming();
    }
    const std::vector<std::string> &items = list->Items();
    const bool ordered = std::is_sorted(items.begin(), items.end(), [](const std::string &a, const std::string &b) {
        return zev::compareListText(a, b) < 0;
    });
    state.counters["items"] = list->Count();
    state.counters["list_changes"] = changes;
    state.counters["sorted"] = ordered ? 1 : 0;
    state.counters["boxes"] = g_boxes->boxes;
    state.SetLabel(w.form->GRAD->Caption().toStdString());
}
BENCHMARK(BM_FirstBrowse)->Unit(benchmark::kMillisecond);

// The very first Browse of a freshly started window: the panel's first showing included.
void BM_FirstBrowseOfNewWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        w->form->dispClick(nullptr);
        QApplication::processEvents();
        state.PauseTiming();
        if (w->form->displist->Count() != kSubKeys)
            zevbench::fail("Browse did not list every name");
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstBrowseOfNewWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LaterBrowse(benchmark::State &state)
{
    Window &w = window();
    w.form->forgetPrograms();
    w.form->dispClick(nullptr);
    for (auto _ : state) {
        w.form->dispClick(nullptr);
        QApplication::processEvents();
    }
    state.counters["items"] = w.form->displist->Count();
}
BENCHMARK(BM_LaterBrowse)->Unit(benchmark::kMillisecond);

// The registry reads alone, as Browse makes them, for where the time goes.
void BM_ReadSubKeysOnly(benchmark::State &state)
{
    Window &w = window();
    zev::Registry &registry = w.platform.registry();
    const QString root = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
    for (auto _ : state) {
        zev::RegistryAccess access(registry, zev::RegRoot::LocalMachine);
        if (!access.openKeyReadOnly(root))
            zevbench::fail("no Uninstall key");
        QStringList keys;
        access.getKeyNames(keys);
        access.closeKey();
        int names = 0;
        for (const QString &key : std::as_const(keys)) {
            if (!access.openKeyReadOnly(root + QLatin1Char('\\') + key))
                continue;
            names += access.readString(QStringLiteral("DisplayName")).isEmpty() ? 0 : 1;
            access.closeKey();
        }
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ReadSubKeysOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zevbench::runWindowBenchmarks(argc, argv, g_boxes, [] { g_window.reset(); });
}
