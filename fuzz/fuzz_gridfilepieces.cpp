// Feeds arbitrary bytes to the grid-file reader as a file read in pieces of every size from one
// byte up (the first input byte picks it): whatever the pieces, the grid and the failure must be
// those of the same bytes read whole.
#include "core/error.h"
#include "core/gridfile.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QString> load(const auto &f)
{
    try {
        f();
    } catch (const zev::Error &e) {
        return e.message();
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] < 200 ? 1 + data[0] % 40 : 64 * (data[0] - 199);
    ++data;
    --size;
    const QString path = zevfuzz::inputFile(data, size);

    zev::GridData whole(3, 4, 1), pieces(3, 4, 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            whole.setCell(c, r, "old");
            pieces.setCell(c, r, "old");
        }
    const auto wholeError = load([&] {
        zev::loadGridFromBytes(whole, QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    });
    zev::setGridFileReadPiece(piece);
    const auto piecesError = load([&] { zev::loadGridFile(pieces, path); });
    zev::setGridFileReadPiece(0);

    if (wholeError != piecesError || whole.rowCount() != pieces.rowCount() || whole.colCount() != pieces.colCount()
        || whole.fixedRows() != pieces.fixedRows())
        std::abort();
    if (static_cast<qint64>(whole.rowCount()) * whole.colCount() > 200000)
        return 0; // large but valid: comparing every cell would only slow the search down
    for (int r = 0; r < whole.rowCount(); ++r)
        for (int c = 0; c < whole.colCount(); ++c)
            if (whole.cell(c, r) != pieces.cell(c, r))
                std::abort();
    return 0;
}
