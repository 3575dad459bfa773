// Feeds arbitrary bytes to the desktop-entry reader, as text and as a file: no crash, no hang,
// and the file gives what its first maxDesktopFileBytes give as text.
#include "platform/linux/desktopentry.h"
#include "core/textfile.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No program lookups: the answer depends on the bytes alone.
    const auto installed = [](const char *program) { return std::strlen(program) % 2 == 0; };
    const QString locale = QStringLiteral("de_DE.UTF-8@euro");
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> file = zev::readRegularFile(zevfuzz::inputFile(data, size), zev::maxDesktopFileBytes);
    if (!file)
        std::abort();
    const std::optional<QString> fromFile = zev::listedApplicationName(*file, locale, installed);
    const std::optional<QString> fromText =
        zev::listedApplicationName(bytes.first(std::min(bytes.size(), zev::maxDesktopFileBytes)), locale, installed);
    if (fromFile != fromText)
        std::abort();
    return 0;
}
