#pragma once
// Cells, list items and data-file lines are 8-bit text in the system's code page (the locale's
// encoding: UTF-8 here). These convert them for display and back.

#include <QString>
#include <string>
#include <string_view>

namespace zev {

inline QString fromText8(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string toText8(const QString &text)
{
    const QByteArray b = text.toLocal8Bit();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

} // namespace zev
