// Feeds arbitrary bytes to the grid-file reader; a successful load must survive a write and a
// second read with every cell as the placeholder rule says.
#include "core/error.h"
#include "core/gridfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    zev::GridData grid(8, 50, 1);
    try {
        zev::loadGridFromBytes(grid, bytes);
    } catch (const zev::Error &) {
        return 0;
    }
    if (static_cast<qint64>(grid.rowCount()) * grid.colCount() > 100000)
        return 0; // large but valid: the round trip below would only slow the search down

    zev::GridData back(3, 3, 1);
    zev::loadGridFromBytes(back, zev::gridFileBytes(grid)); // a written file always loads
    if (back.rowCount() != grid.rowCount() || back.colCount() != grid.colCount())
        std::abort();
    const int cols = grid.colCount();
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string was(grid.cell(c, r));
            const std::string expected = !was.empty() ? was
                                         : cols >= 2 && c == cols - 1 ? std::string()
                                                                      : std::string(1, ' ');
            if (back.cell(c, r) != expected)
                std::abort();
        }
    }
    return 0;
}
