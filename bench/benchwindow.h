#pragma once
// What the window benchmarks share: the record texts of a large grid, a program folder holding
// valid data files, message boxes answered at once, and showing a window until it is on screen.

#include "core/griddata.h"
#include "core/gridfile.h"
#include "platform/fixtureplatform.h"
#include "tryventrow.h"
#include "widgets/dialogs.h"
#include "widgets/tapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zevbench {

constexpr int kGridCols = 8;

/// One record row of texts a software inventory holds, with the placeholder blanks (" ", a tab
/// first) that the sweep empties; row 0 is the title row.
inline std::vector<std::string> recordRow(int r)
{
    static const char *const software[] = {"Microsoft Office Professional Plus 2019", "Adobe Acrobat Reader DC",
                                           "7-Zip 19.00 (x64)", "Mozilla Firefox (x64 en-GB)", "VLC media player",
                                           "Notepad++ (64-bit x64)", "GIMP 2.10.34", "LibreOffice 7.5"};
    static const char *const version[] = {"16.0.10827.20181", "23.001.20093", "19.00", "115.0.2", "3.0.18",
                                          "8.5.4", "2.10.34", "7.5.3.2"};
    std::vector<std::string> row;
    row.reserve(kGridCols);
    if (r == 0) {
        for (int c = 0; c < kGridCols; ++c)
            row.push_back("Title " + std::to_string(c + 1));
        return row;
    }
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

/// Writes a row of owned texts.
inline void setRowTexts(zev::GridData &data, int row, const std::vector<std::string> &cells)
{
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    data.setRow(row, views);
}

/// Fills `data` with `rows` rows (the title row included) of record texts.
inline void fillRecords(zev::GridData &data, int rows)
{
    data.setRowCount(rows);
    data.setColCount(kGridCols);
    for (int r = 0; r < rows; ++r)
        setRowTexts(data, r, recordRow(r));
}

/// progrid.txt bytes of `rows` rows (title row included) x 8 columns of record texts.
inline QByteArray recordGridFile(int rows)
{
    zev::GridData data(kGridCols, 1, 1);
    fillRecords(data, rows);
    return zev::gridFileBytes(data);
}

/// progrid.txt of a grid without data: the title row and one empty row.
inline QByteArray emptyGridFile()
{
    zev::GridData data(kGridCols, 2, 1);
    setRowTexts(data, 0, recordRow(0));
    return zev::gridFileBytes(data);
}

/// Valid store.txt and colz.txt (white grid, black font, title-row colour 9502719, eight titles).
constexpr const char kStoreFile[] = "C:\\Tools\r\nD:\\Games\r\n";
constexpr const char kColzFile[] =
    "16777215\r\n0\r\n9502719\r\nProgram\r\nRelease\r\nPublisher\r\nKey\r\nDate\r\nSize\r\nPlace\r\nNotes\r\n";

[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
    std::exit(1);
}

/// A temporary program folder: the program file's path and the three data files beside it.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QByteArray &grid)
    {
        if (!m_dir.isValid())
            fail("no temporary folder");
        write("progrid.txt", grid);
        write("store.txt", kStoreFile);
        write("colz.txt", kColzFile);
    }
    QString path(const char *name) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QString programFile() const { return path("zevrolan"); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            fail("cannot write a data file");
    }

private:
    QTemporaryDir m_dir;
};

/// Answers every box at once (OK, or Yes where there is no OK) and cancels every dialog, so no
/// handler waits for a person; counts the boxes, which a measured road should not show.
class AnswerEveryBox : public zev::Dialogs
{
public:
    AnswerEveryBox() { zev::setDialogs(this); }
    ~AnswerEveryBox() override { zev::setDialogs(nullptr); }
    AnswerEveryBox(const AnswerEveryBox &) = delete;
    AnswerEveryBox &operator=(const AnswerEveryBox &) = delete;

    zev::ModalResult messageBox(QWidget *, const QString &text, const QString &, unsigned buttons,
                                zev::MsgIcon) override
    {
        ++boxes;
        lastText = text;
        return (buttons & zev::mbOK) ? zev::ModalResult::OK : zev::ModalResult::Yes;
    }
    bool chooseColour(QWidget *, zev::Colour &) override { return false; }
    int execDialog(QDialog &) override { return 0; } // cancelled

    int boxes = 0;
    QString lastText;
};

/// Shows the window and lets the events run until its surface is exposed and the first paint
/// has been delivered. False when it was not exposed within ten seconds.
inline bool showUntilExposed(QWidget &w)
{
    w.show();
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed())) {
        if (t.elapsed() > 10000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QApplication::processEvents();
    return true;
}

/// Runs the benchmarks with the offscreen platform unless another was asked for.
inline void useOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// The main of a benchmark of the window: offscreen unless another platform was asked for, the
/// application's error reporter installed, every box answered at once (reachable through `boxes`
/// while the benchmarks run). `before` runs ahead of the benchmarks, `after` once they are done,
/// while the application is still there (the verdicts; the windows let go).
inline int runWindowBenchmarks(int argc, char **argv, AnswerEveryBox *&boxes, const std::function<void()> &after,
                               const std::function<void()> &before = {})
{
    useOffscreenByDefault();
    QApplication app(argc, argv);
    TApplication::InstallExceptionReporter();
    AnswerEveryBox answering;
    boxes = &answering;
    if (before)
        before();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    after();
    benchmark::Shutdown();
    boxes = nullptr;
    return 0;
}

/// The offscreen platform says what it cannot do for every top-level window, box and hint
/// shown; that tells nothing in a benchmark. Call once the application object exists.
inline void quietOffscreenNotices()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, message);
    });
}

/// The median of `v`; `empty` when there is no sample.
inline double median(std::vector<double> v, double empty = -1)
{
    if (v.empty())
        return empty;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// Times f once, in milliseconds, into samples[figure].
template <typename F>
void timed(std::map<std::string, std::vector<double>> &samples, const char *figure, F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    samples[figure].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
}

} // namespace zevbench
