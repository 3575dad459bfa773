#include "core/gridfile.h"

#include "core/commatext.h"
#include "core/error.h"
#include "core/integertext.h"
#include "core/textfile.h"

#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace zev {

namespace {

// A file is read this much at a time: big enough for few reads, small enough to stay in cache
// while its lines are parsed.
constexpr std::size_t kReadPiece = 1 << 18;
std::size_t g_readPiece = 0; // the test seam's piece; 0: kReadPiece

[[noreturn]] void throwIndexError(int index)
{
    throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void checkSize(qint64 rows, qint64 cols)
{
    if (rows * cols > kMaxGridCells)
        throw Error(QStringLiteral("Grid too large: %1 rows x %2 columns (limit %3 cells)")
                        .arg(rows)
                        .arg(cols)
                        .arg(kMaxGridCells));
}

void setRowCountAndFixed(GridData &grid, int rows)
{
    if (rows <= grid.fixedRows())
        grid.setFixedRows(rows - 1);
    grid.setRowCount(rows);
}

// Streams the file text to `sink` in chunks, so a large grid is never held twice in memory;
// rows are written straight into a chunk's buffer. Two buffers take turns, so that the sink may
// go on reading a chunk it was given until it is given the next one.
template<typename Sink>
void writeGridText(const GridData &grid, std::size_t chunk, Sink &sink)
{
    struct Buffer
    {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };
    Buffer buffers[2];
    for (Buffer &b : buffers) {
        b.capacity = chunk + (chunk >> 2);
        b.bytes = std::make_unique_for_overwrite<char[]>(b.capacity);
    }
    // Whatever happens, the sink is done with both buffers before they go.
    struct Drain
    {
        Sink &sink;
        ~Drain() { sink.drain(); }
    } drain{sink};

    int current = 0;
    char *out = buffers[0].bytes.get();
    auto used = [&] { return static_cast<std::size_t>(out - buffers[current].bytes.get()); };
    auto handOn = [&] {
        sink.write(std::string_view(buffers[current].bytes.get(), used()));
        current ^= 1;
        out = buffers[current].bytes.get();
    };
    auto appendLine = [&](const std::string &text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
        *out++ = '\r';
        *out++ = '\n';
    };
    appendLine(std::to_string(grid.rowCount())); // room: a chunk holds far more than two counts
    appendLine(std::to_string(grid.colCount()));
    for (int r = 0; r < grid.rowCount(); ++r) {
        const std::size_t room = rowCommaTextRoom(grid, r) + 2;
        if (room > buffers[current].capacity - used()) {
            handOn();
            Buffer &b = buffers[current];
            if (room > b.capacity) { // one row larger than a chunk; the sink is done with this buffer
                b.capacity = room;
                b.bytes = std::make_unique_for_overwrite<char[]>(b.capacity);
                out = b.bytes.get();
            }
        }
        out = writeRowCommaText(out, grid, r);
        *out++ = '\r';
        *out++ = '\n';
        if (used() >= chunk)
            handOn();
    }
    if (used() != 0)
        sink.write(std::string_view(buffers[current].bytes.get(), used()));
}

// The sink of gridFileBytes.
struct ByteSink
{
    QByteArray bytes;
    void write(std::string_view part) { bytes.append(part.data(), static_cast<qsizetype>(part.size())); }
    void drain() noexcept {}
};

// The sink of a save. From the second chunk on, a second thread writes each chunk while the
// text of the next one is made, so that making the text and handing it to the file system
// overlap. Chunks are written in order, one at a time; a failure comes back from the next
// write() or from finish().
class SaveSink
{
public:
    explicit SaveSink(AtomicFileWriter &file) : m_file(file) {}
    ~SaveSink() { stop(); }
    SaveSink(const SaveSink &) = delete;
    SaveSink &operator=(const SaveSink &) = delete;

    void write(std::string_view chunk)
    {
        if (!m_thread.joinable()) {
            if (!m_started) { // most saves are one chunk: no thread for those
                m_started = true;
                m_file.write(chunk);
                return;
            }
            m_thread = std::thread([this] { run(); });
        }
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return !m_busy; });
        rethrowFailure();
        m_chunk = chunk;
        m_busy = true;
        m_work.notify_one();
    }

    /// Waits until every chunk handed on is written; keeps a failure for finish().
    void drain() noexcept
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return !m_busy; });
    }

    /// Waits for the writing and throws its failure, if any.
    void finish()
    {
        drain();
        std::lock_guard lock(m_mutex);
        rethrowFailure();
    }

private:
    void rethrowFailure()
    {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_busy || m_stopping; });
            if (!m_busy)
                return;
            const std::string_view chunk = m_chunk;
            lock.unlock();
            std::exception_ptr failure;
            try {
                m_file.write(chunk);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && !m_failure)
                m_failure = failure;
            m_busy = false;
            m_done.notify_one();
        }
    }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_work.notify_one();
        m_thread.join();
    }

    AtomicFileWriter &m_file;
    bool m_started = false;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::string_view m_chunk;
    bool m_busy = false;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

// The grid text, whole in memory or read from a file in pieces, handed out line by line as
// LineReader does: a line ends at CR, LF or CR LF, the text at its first NUL. A file is read a
// piece at a time into one buffer, so a large grid is never held twice in memory and its text
// is parsed while it is still in the cache.
class GridText
{
public:
    explicit GridText(std::string_view whole) : m_pos(whole.data()), m_end(whole.data() + whole.size()) {}
    GridText(QFile &file, const QString &path, std::size_t piece)
        : m_file(&file), m_path(path), m_left(std::max<qint64>(file.size(), 0)), m_piece(piece)
    {
    }

    /// The next line, a view valid until the next call; false at the end of the text.
    bool nextLine(std::string_view &line)
    {
        if (!atLine())
            return false;
        const char *stop = m_pos;
        while (stop != m_end && *stop != '\r' && *stop != '\n' && *stop != '\0')
            ++stop;
        line = std::string_view(m_pos, static_cast<std::size_t>(stop - m_pos));
        passLineEnd(stop);
        return true;
    }

    /// Reads the next line into the row; false at the end of the text.
    bool readRow(GridData &grid, int row)
    {
        if (!atLine())
            return false;
        passLineEnd(m_pos + readRowLine(grid, row, std::string_view(m_pos, static_cast<std::size_t>(m_end - m_pos))));
        return true;
    }

private:
    bool atLine()
    {
        if (m_pos != m_end && *m_pos != '\0' && !m_ended) [[likely]]
            return true;
        return nextPiece();
    }

    bool nextPiece()
    {
        while (!m_ended) {
            if (m_pos != m_end) {
                if (*m_pos != '\0')
                    return true;
                m_ended = true;
            } else if (!refill()) {
                m_ended = true;
            }
        }
        return false;
    }

    void passLineEnd(const char *stop)
    {
        if (stop == m_end) {
            m_pos = stop;
        } else if (*stop == '\0') {
            m_ended = true;
        } else {
            if (*stop == '\r' && stop + 1 != m_end && stop[1] == '\n')
                ++stop;
            m_pos = stop + 1;
        }
    }

    // Puts the next whole lines at hand: what was read past the last ones handed out, and more of
    // the file up to its last line end (a CR only when a byte follows it, which may be its LF).
    bool refill()
    {
        if (!m_file)
            return false;
        std::size_t held = static_cast<std::size_t>(m_dataEnd - m_end);
        if (!m_buffer) {
            m_capacity = static_cast<std::size_t>(std::clamp<qint64>(m_left, 1, static_cast<qint64>(m_piece)));
            m_buffer = std::make_unique_for_overwrite<char[]>(m_capacity);
        } else if (held != 0) {
            std::memmove(m_buffer.get(), m_end, held);
        }
        for (;;) {
            char *buffer = m_buffer.get();
            if (m_left == 0) { // all read: what is held is the last line
                m_pos = buffer;
                m_end = m_dataEnd = buffer + held;
                return held != 0;
            }
            if (held == m_capacity) { // one line longer than the buffer
                auto bigger = std::make_unique_for_overwrite<char[]>(m_capacity * 2);
                std::memcpy(bigger.get(), buffer, held);
                m_buffer = std::move(bigger);
                m_capacity *= 2;
                buffer = m_buffer.get();
            }
            const qint64 n = m_file->read(buffer + held, std::min<qint64>(static_cast<qint64>(m_capacity - held), m_left));
            if (n < 0)
                throw Error(QStringLiteral("Cannot open file %1").arg(m_path));
            if (n == 0) { // shrank while we read: keep what is there
                m_left = 0;
                continue;
            }
            m_left -= n;
            const std::size_t size = held + static_cast<std::size_t>(n);
            // Bytes held before had no usable line end, a last CR apart.
            std::size_t k = size;
            const std::size_t floor = held == 0 ? 0 : held - 1;
            while (k > floor && buffer[k - 1] != '\n' && (buffer[k - 1] != '\r' || k == size))
                --k;
            if (k > floor) {
                m_pos = buffer;
                m_end = buffer + k;
                m_dataEnd = buffer + size;
                return true;
            }
            held = size;
        }
    }

    const char *m_pos = nullptr; // the whole lines at hand
    const char *m_end = nullptr;
    bool m_ended = false;
    QFile *m_file = nullptr;
    QString m_path;
    qint64 m_left = 0; // bytes still to read: the size at opening bounds the read
    std::size_t m_piece = 0;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    const char *m_dataEnd = nullptr; // end of the bytes read
};

void loadGrid(GridData &grid, GridText &text)
{
    std::string_view line;
    if (!text.nextLine(line))
        throwIndexError(0);
    const int rows = std::max(toInteger(line), 1);

    // A missing or bad column line is reported as such, with the row count set; the bound is
    // checked only once both counts are numbers. Rows cost memory even without columns, so a row
    // count that the grid's present columns could not hold is not set (an empty model counts as
    // one column), and the line's own failure is still the one reported.
    std::string_view colLine;
    const bool haveColLine = text.nextLine(colLine);
    std::int32_t colValue = 0;
    if (!haveColLine || !parseInteger(colLine, colValue)) {
        if (static_cast<qint64>(rows) * std::max(grid.colCount(), 1) <= kMaxGridCells)
            setRowCountAndFixed(grid, rows);
        if (!haveColLine)
            throwIndexError(1);
        toInteger(colLine); // throws the integer message
    }
    const int cols = std::max(colValue, 1);
    checkSize(rows, cols);
    setRowCountAndFixed(grid, rows);
    grid.setColCount(cols);

    for (int r = 0; r < rows; ++r)
        if (!text.readRow(grid, r))
            throwIndexError(r + 2);
}

} // namespace

QByteArray gridFileBytes(const GridData &grid)
{
    ByteSink sink;
    writeGridText(grid, 1 << 16, sink);
    return sink.bytes;
}

void saveGridFile(const GridData &grid, const QString &path)
{
    AtomicFileWriter writer(path);
    {
        SaveSink sink(writer);
        writeGridText(grid, 1 << 20, sink);
        sink.finish();
    }
    writer.commit();
}

void loadGridFromBytes(GridData &grid, QByteArrayView bytes)
{
    GridText text(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    loadGrid(grid, text);
}

void setGridFileReadPiece(std::size_t n)
{
    g_readPiece = n;
}

void loadGridFile(GridData &grid, const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        throw Error(QStringLiteral("Cannot open file %1").arg(path));
    GridText text(file, path, g_readPiece != 0 ? g_readPiece : kReadPiece);
    loadGrid(grid, text);
}

} // namespace zev
