// Feeds arbitrary bytes to the os-release reader, as text and as a file: only well-formed keys
// come out, and the file gives what its first 64 KiB give as text.
#include "platform/linux/osrelease.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QHash<QString, QString> values = zev::parseOsRelease(bytes);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString &key = it.key();
        if (key.isEmpty() || key.front().isDigit())
            std::abort();
        for (const QChar c : key)
            if (!(c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
                std::abort();
    }
    const auto fromFile = zev::readOsRelease({zevfuzz::inputFile(data, size)});
    if (!fromFile || *fromFile != zev::parseOsRelease(bytes.first(std::min<qsizetype>(bytes.size(), 64 * 1024))))
        std::abort();
    return 0;
}
