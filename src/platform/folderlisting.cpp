#include "platform/folderlisting.h"

namespace zev {

FolderListing::~FolderListing() = default;

FolderPattern splitFolderPattern(const QString &pattern)
{
#ifdef _WIN32
    qsizetype slash = -1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern[i];
        if (c == u'\\' || c == u'/' || c == u':') {
            slash = i;
            break;
        }
    }
    if (slash < 0)
        return {QString(), pattern};
    // A root keeps its separator ("\x", "C:\x"); a drive alone keeps its colon ("C:x").
    const bool root = pattern[slash] == u':' || slash == 0 || pattern[slash - 1] == u':';
    return {pattern.left(root ? slash + 1 : slash), pattern.mid(slash + 1)};
#else
    const qsizetype slash = pattern.lastIndexOf(u'/');
    if (slash < 0)
        return {QString(), pattern};
    return {slash == 0 ? QStringLiteral("/") : pattern.left(slash), pattern.mid(slash + 1)};
#endif
}

namespace {

// Plain "*" / "?" matching, iterative with one backtrack point, so hostile patterns stay linear
// in practice and never recurse.
bool globMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || QChar::toCaseFolded(pattern[p].unicode())
                                                     == QChar::toCaseFolded(name[n].unicode()))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool matchesDosWildcard(QStringView name, QStringView wildcard)
{
    if (wildcard.isEmpty() || name.isEmpty())
        return false;
    if (globMatch(name, wildcard))
        return true;
    // A final ".*" may also match nothing at the end of the name, dot included ("*.txt.*" lists
    // "x.txt"), as Windows matches it.
    if (wildcard.endsWith(u".*"))
        return globMatch(name, wildcard.chopped(2));
    if (wildcard.endsWith(u'.') && !wildcard.endsWith(u"..") && !name.contains(u'.'))
        return globMatch(name, wildcard.chopped(1));
    return false;
}

} // namespace zev
