/*
 * Checks display lines against the help box's layout, gathering messages instead of stopping at
 * the first fault. One pass sorts entries into lines, runs of empty entries and blanks-only
 * entries. The paragraph break count and the opening lines are judged after it, from what the pass
 * collected.
 */
#include "core/helptext.h"

namespace zev {

namespace {

bool blanksOnly(const QString &s)
{
    // An empty entry must give false: it is a legal separator.
    return !s.isEmpty() && s.trimmed().isEmpty();
}

} // namespace

QStringList helpTextFaults(const QStringList &entries)
{
    QStringList faults;
    const auto at = [](qsizetype i) { return QStringLiteral("entry %1").arg(i + 1); };
    // first() and last() below need a non-empty list.
    if (entries.isEmpty())
        return {QStringLiteral("no lines")};
    if (entries.first().isEmpty())
        faults << QStringLiteral("an empty entry before the first line");
    if (entries.last().isEmpty())
        faults << QStringLiteral("an empty entry after the last line");

    QStringList lines;
    int paragraphBreaks = 0;
    qsizetype i = 0;
    while (i < entries.size()) {
        const QString &e = entries[i];
        if (blanksOnly(e)) {
            faults << at(i) + QStringLiteral(" holds only blanks");
            ++i;
            continue;
        }
        if (!e.isEmpty()) {
            if (i > 0 && !entries[i - 1].isEmpty() && !blanksOnly(entries[i - 1]))
                faults << at(i) + QStringLiteral(" follows a line without an empty entry");
            if (e.size() > kHelpLineLength)
                faults << at(i) + QStringLiteral(" is %1 characters long").arg(e.size());
            lines << e;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < entries.size() && entries[j].isEmpty())
            ++j;
        const qsizetype run = j - i;
        // Runs at either end were reported above. For "a", "", "", "b", i is 1 and j is 3: a run
        // of 2, one paragraph break.
        const bool inside = i > 0 && j < entries.size();
        if (inside && run == 2)
            ++paragraphBreaks;
        else if (inside && run != 1)
            faults << at(i) + QStringLiteral(" starts %1 empty entries").arg(run);
        i = j;
    }
    if (paragraphBreaks != kHelpParagraphBreaks)
        faults << QStringLiteral("%1 paragraph breaks").arg(paragraphBreaks);
    const QStringList head{QStringLiteral("&s22; Zevrolan"), QStringLiteral("Version"), QStringLiteral("1.0")};
    // With too few lines mid() returns a shorter list, which compares unequal.
    if (lines.mid(0, head.size()) != head)
        faults << QStringLiteral("the first lines are not \"&s22; Zevrolan\", \"Version\", \"1.0\"");
    return faults;
}

} // namespace zev
