// Feeds arbitrary lines to the comma-text reader, and checks that writing a row and reading it
// back gives every cell as the placeholder rule says.
#include "core/commatext.h"

#include <cstdint>
#include <cstdlib>

namespace {

// What a written cell reads back as: CR, LF and NUL become blanks; an empty cell becomes the
// placeholder blank, unless it is the last cell of a row of two or more columns.
std::string readBackAs(std::string text, int col, int cols)
{
    for (char &ch : text)
        if (ch == '\r' || ch == '\n' || ch == '\0')
            ch = ' ';
    if (!text.empty())
        return text;
    return cols >= 2 && col == cols - 1 ? std::string() : std::string(1, ' ');
}

void checkRoundTrip(const zev::GridData &grid, int row)
{
    const std::string written = zev::rowCommaText(grid, row);
    if (written.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        std::abort(); // a line break or NUL would move the following rows
    const int cols = grid.colCount();
    zev::GridData back(cols, row + 1, 0);
    zev::setRowCommaText(back, row, written);
    for (int c = 0; c < cols; ++c)
        if (back.cell(c, row) != readBackAs(std::string(grid.cell(c, row)), c, cols))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int cols = 1 + data[0] % 12;
    const std::string_view line(reinterpret_cast<const char *>(data) + 1, size - 1);

    // The reader on any line; its row written and read again.
    zev::GridData grid(cols, 2, 1);
    zev::setRowCommaText(grid, 1, line);
    checkRoundTrip(grid, 1);

    // Arbitrary cell bytes: the input split at byte 0xFE into cells, written and read again.
    zev::GridData raw(cols, 1, 0);
    int c = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size() && c < cols; ++i) {
        if (i == line.size() || static_cast<unsigned char>(line[i]) == 0xFE) {
            raw.setCell(c++, 0, std::string(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    checkRoundTrip(raw, 0);
    return 0;
}
