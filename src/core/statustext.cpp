/*
 * Builds short display strings, and takes a locale's time patterns apart to compose a clock format
 * from them. longTimeFormat splits the long and the short pattern into fields and literals, takes
 * the hour field and the designator from the long one and the separator from the short one, then
 * joins them with the separator quoted. captionClockText works that format out anew on each call,
 * so it follows the locale it is given.
 */
#include "core/statustext.h"

#include <algorithm>
#include <vector>

namespace zev {

QString numLockPanelText(bool on)
{
    return on ? QStringLiteral(" NumLock On") : QStringLiteral(" NumLock Off");
}

QString capsLockPanelText(bool on)
{
    return on ? QStringLiteral(" Caps Lock On") : QStringLiteral(" Caps Lock Off");
}

QString systemPanelText(const QString &productName, const QString &version)
{
    return productName + u' ' + version + QStringLiteral(" Version");
}

bool speechAvailable(const QString &systemPanel)
{
    // A text shorter than nine characters is taken whole and matches neither name; "Windows 10" is
    // cut to "Windows 1" and passes.
    const QStringView first = QStringView(systemPanel).left(9);
    return first != u"Windows 7" && first != u"Windows V";
}

namespace {

/// One piece of a Qt date-time format: a field (a run of one format letter; "AP"/"ap" is one
/// field) or literal text, unquoted.
struct FormatPiece
{
    bool field = false;
    QString text;
};

std::vector<FormatPiece> splitFormat(const QString &format)
{
    std::vector<FormatPiece> pieces;
    const auto literal = [&](QStringView text) {
        // Neighbouring literals share one piece, so a new one starts only at the beginning or
        // after a field.
        if (pieces.empty() || pieces.back().field)
            pieces.push_back(FormatPiece{false, QString()});
        pieces.back().text += text;
    };
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c == u'\'') {
            // A quoted literal runs to the next lone quote; "''" is one quote, inside or out.
            qsizetype j = i + 1;
            QString text;
            while (j < n) {
                if (format[j] == u'\'') {
                    if (j + 1 < n && format[j + 1] == u'\'') {
                        text += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format[j++];
            }
            // Closed quotes with nothing between them stand for one quote character; a lone quote
            // at the very end adds no text.
            literal(j == i + 1 && j < n ? QStringView(u"'") : QStringView(text));
            // When the closing quote is missing, j is already n and j + 1 would lie past the end.
            i = qMin(j + 1, n);
            continue;
        }
        if (c.isLetter() && c.unicode() < 128) {
            qsizetype j = i + 1;
            while (j < n && format[j] == c)
                ++j;
            if ((c == u'A' || c == u'a') && j < n && (format[j] == u'P' || format[j] == u'p'))
                ++j;
            pieces.push_back(FormatPiece{true, format.mid(i, j - i)});
            i = j;
            continue;
        }
        literal(QStringView(format).mid(i, 1));
        ++i;
    }
    return pieces;
}

qsizetype findField(const std::vector<FormatPiece> &pieces, QStringView letters, qsizetype from = 0)
{
    for (qsizetype k = from; k < qsizetype(pieces.size()); ++k) {
        // A field holds at least its first letter, so front() is valid. The match is
        // case-sensitive: "m" finds minutes, not the month's "M".
        if (pieces[size_t(k)].field && letters.contains(pieces[size_t(k)].text.front()))
            return k;
    }
    return -1;
}

QString quoted(const QString &text)
{
    QString q = text;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

} // namespace

QString longTimeFormat(const QLocale &locale)
{
    const std::vector<FormatPiece> full = splitFormat(locale.timeFormat(QLocale::LongFormat));
    const qsizetype hourAt = findField(full, u"hH");
    const qsizetype designatorAt = findField(full, u"aA");
    QString hour = hourAt >= 0 ? full[size_t(hourAt)].text.left(2) : QStringLiteral("HH");

    const std::vector<FormatPiece> brief = splitFormat(locale.timeFormat(QLocale::ShortFormat));
    QString separator;
    const qsizetype briefHour = findField(brief, u"hH");
    const qsizetype briefMinute = briefHour >= 0 ? findField(brief, u"m", briefHour + 1) : -1;
    // If the hour or the minute field is missing, briefMinute is -1, the loop is skipped and the
    // empty separator becomes ":" below.
    for (qsizetype k = briefHour + 1; briefMinute >= 0 && k < briefMinute; ++k)
        separator += brief[size_t(k)].text;
    const bool unit = std::any_of(separator.cbegin(), separator.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (separator.isEmpty() || unit)
        separator = QStringLiteral(":");

    // Quoting keeps the separator literal when the format is read again: "HH" and "." give
    // HH'.'mm'.'ss.
    QString format = hour + quoted(separator) + QStringLiteral("mm") + quoted(separator) + QStringLiteral("ss");
    if (designatorAt >= 0) {
        const QString &designator = full[size_t(designatorAt)].text;
        // Without an hour field hourAt is -1, so the designator goes last.
        format = designatorAt < hourAt ? designator + u' ' + format : format + u' ' + designator;
    }
    return format;
}

QString captionClockText(const QLocale &locale, const QDateTime &now)
{
    return QStringLiteral("Zevrolan ") + locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(now.time(), longTimeFormat(locale));
}

} // namespace zev
