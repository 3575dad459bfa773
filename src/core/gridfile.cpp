#include "core/gridfile.h"

#include "core/commatext.h"
#include "core/error.h"
#include "core/integertext.h"
#include "core/linelist.h"
#include "core/textfile.h"

#include <algorithm>

namespace zev {

namespace {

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

// Streams the file text to `flush` in chunks, so a large grid is never held twice in memory.
template<typename Flush>
void writeGridText(const GridData &grid, std::size_t chunk, Flush &&flush)
{
    std::string buffer;
    buffer.reserve(chunk + chunk / 4);
    buffer += std::to_string(grid.rowCount());
    buffer += "\r\n";
    buffer += std::to_string(grid.colCount());
    buffer += "\r\n";
    for (int r = 0; r < grid.rowCount(); ++r) {
        appendRowCommaText(buffer, grid, r);
        buffer += "\r\n";
        if (buffer.size() >= chunk) {
            flush(std::string_view(buffer));
            buffer.clear();
        }
    }
    flush(std::string_view(buffer));
}

} // namespace

QByteArray gridFileBytes(const GridData &grid)
{
    QByteArray bytes;
    writeGridText(grid, 1 << 16, [&](std::string_view part) {
        bytes.append(part.data(), static_cast<qsizetype>(part.size()));
    });
    return bytes;
}

void saveGridFile(const GridData &grid, const QString &path)
{
    AtomicFileWriter writer(path);
    writeGridText(grid, 1 << 20, [&](std::string_view part) { writer.write(part); });
    writer.commit();
}

void loadGridFromBytes(GridData &grid, QByteArrayView bytes)
{
    LineReader lines(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    std::string_view line;

    if (!lines.next(line))
        throwIndexError(0);
    const int rows = std::max(toInteger(line), 1);

    // Both counts are checked against the bound before either is set; the column count's own
    // failures still leave the row count set, as they would without the bound.
    std::string_view colLine;
    const bool haveColLine = lines.next(colLine);
    std::int32_t colValue = 0;
    const bool colsValid = haveColLine && parseInteger(colLine, colValue);
    if (!colsValid) {
        // Rows cost memory even without columns, so an empty model counts as one column here.
        checkSize(rows, std::max(grid.colCount(), 1));
        setRowCountAndFixed(grid, rows);
        if (!haveColLine)
            throwIndexError(1);
        toInteger(colLine); // throws the integer message
    }
    const int cols = std::max(colValue, 1);
    checkSize(rows, cols);
    setRowCountAndFixed(grid, rows);
    grid.setColCount(cols);

    for (int r = 0; r < rows; ++r) {
        if (!lines.next(line))
            throwIndexError(r + 2);
        setRowCommaText(grid, r, line);
    }
}

void loadGridFile(GridData &grid, const QString &path)
{
    const QByteArray bytes = readFileBytes(path);
    loadGridFromBytes(grid, bytes);
}

} // namespace zev
