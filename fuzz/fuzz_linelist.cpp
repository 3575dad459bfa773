// Feeds arbitrary bytes to the line-list readers behind colz.txt, store.txt and an opened text
// file: the file read whole and read in pieces (of a size the first byte picks) must give the
// lines of the text; those lines written and read again come back the same; and colz.txt's
// appearance lines apply, fail with their own message, or rewrite as the carrier rules say.
#include "core/colzfile.h"
#include "core/error.h"
#include "core/lineblock.h"
#include "core/linelist.h"
#include "core/storefile.h"
#include "fuzzfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 64;
    ++data;
    --size;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const QString path = zevfuzz::inputFile(data, size);

    const zev::LineList lines = zev::splitLines(text);
    if (zev::loadLineList(path) != lines || zev::loadStoreFile(path) != lines || zev::loadAppearanceFile(path) != lines)
        std::abort();
    if (zev::loadTextFileLines(path, piece).toList() != lines)
        std::abort();
    if (zev::splitLines(zev::joinLines(lines)) != lines)
        std::abort();

    int applied = 0;
    zev::AppearanceSink sink;
    sink.gridColour = sink.fontColour = sink.fixedColour = [&](zev::Colour) { ++applied; };
    sink.title = [&](int c, const std::string &title) {
        if (c != applied - 3 || title != lines[static_cast<std::size_t>(3 + c)])
            std::abort();
        ++applied;
    };
    try {
        zev::applyAppearance(lines, sink);
        if (applied != zev::kAppearanceLines)
            std::abort();
    } catch (const zev::Error &) {
        if (applied >= zev::kAppearanceLines)
            std::abort();
    }
    zev::LineList carrier = lines;
    zev::rewriteAppearance(carrier, zev::Appearance{});
    if (carrier.size() != std::max<std::size_t>(lines.size(), zev::kAppearanceLines))
        std::abort();
    for (std::size_t i = zev::kAppearanceLines; i < lines.size(); ++i)
        if (carrier[i] != lines[i])
            std::abort();
    return 0;
}
