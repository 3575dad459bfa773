/*
 * Splits a line of help text into plain text and the formatting set by its "&" codes. The codes
 * apply to the line as a whole, wherever they stand: "&B&C255,0,0;Hi && bye" gives "Hi & bye" in
 * bold red.
 */
#include "widgets/creditsline.h"

#include <QStringList>

namespace zev {

namespace {

std::optional<QColor> parseColour(const QString &arg)
{
    const QStringList parts = arg.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        bool ok = false;
        const int v = parts[k].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        // Numbers out of range are clamped, not refused: "300,10,-5" gives 255, 10, 0.
        rgb[k] = qBound(0, v, 255);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::optional<double> parseSize(const QString &arg)
{
    bool ok = false;
    const double v = arg.trimmed().toDouble(&ok);
    // Written as !(v > 0) so that NaN, which fails every comparison, is refused too.
    if (!ok || !(v > 0) || v > 1000)
        return std::nullopt;
    return v;
}

} // namespace

CreditsLine parseCreditsLine(const QString &line)
{
    CreditsLine out;
    const qsizetype n = line.size();
    out.text.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        // An "&" at the very end has no code after it and stays as text.
        if (c != QLatin1Char('&') || i + 1 >= n) {
            out.text += c;
            ++i;
            continue;
        }
        const char16_t code = line[i + 1].toLower().unicode();
        switch (code) {
        case u'&':
            out.text += QLatin1Char('&');
            i += 2;
            continue;
        case u'b':
            out.bold = true;
            i += 2;
            continue;
        case u'i':
            out.italic = true;
            i += 2;
            continue;
        case u'u':
            out.underline = true;
            i += 2;
            continue;
        case u'c':
        case u's': {
            const qsizetype end = line.indexOf(QLatin1Char(';'), i + 2);
            // Without a closing ";" this leaves the switch, and the "&" is kept as text.
            if (end < 0)
                break;
            const QString arg = line.mid(i + 2, end - i - 2);
            if (code == u'c') {
                if (auto colour = parseColour(arg))
                    out.colour = colour;
            } else if (auto size = parseSize(arg)) {
                out.pointSize = size;
            }
            // A bad argument is still skipped, and the earlier colour or size stays.
            i = end + 1;
            continue;
        }
        default:
            break;
        }
        out.text += c;
        ++i;
    }
    return out;
}

} // namespace zev
