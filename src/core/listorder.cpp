#include "core/listorder.h"

#include "core/text8.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace zev {

namespace {

bool isAscii(const std::string &s)
{
    // Eight bytes at a time: names are short, and this runs twice per comparison.
    const char *p = s.data();
    size_t n = s.size();
    std::uint64_t any = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        any |= word;
    }
    for (; n > 0; ++p, --n)
        any |= static_cast<unsigned char>(*p);
    return (any & 0x8080808080808080ull) == 0;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The locale's collation with letter case ignored. Comparing through the collator decodes both
// texts every time, far too slow for sorting large lists, so ASCII texts are compared through a
// table of each character's rank: the same answer, at byte speed. That holds where the collator
// orders ASCII texts character by character; characters that take part in a contraction of the
// locale (Czech "ch", Danish "aa") are left to the collator, as are texts holding them.
struct ListOrder
{
    explicit ListOrder(const QLocale &locale)
        : collator(locale)
    {
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        if (locale.language() == QLocale::C) {
            // Code-point order of the case-folded texts: ASCII folds to lower case.
            for (int c = 0; c < 128; ++c)
                rank[size_t(c)] = static_cast<quint8>(asciiLower(char(c)) + 1);
            byTable.fill(false);
            std::fill(byTable.begin(), byTable.begin() + 128, true);
            asciiByRank = true;
            return;
        }
        buildRanks();
        findTableCharacters();
    }

    bool allByTable(const std::string &s) const
    {
        return std::all_of(s.begin(), s.end(), [this](char c) { return byTable[static_cast<unsigned char>(c)]; });
    }

    int compareAscii(const std::string &a, const std::string &b) const
    {
        // The collator puts the empty text before every other, even one it otherwise ignores.
        if (a.empty() || b.empty())
            return a.empty() ? (b.empty() ? 0 : -1) : 1;
        size_t i = 0;
        size_t j = 0;
        const size_t na = a.size();
        const size_t nb = b.size();
        while (i < na && j < nb) {
            const quint8 ra = rank[static_cast<unsigned char>(a[i])];
            const quint8 rb = rank[static_cast<unsigned char>(b[j])];
            if (ra == rb) { // equal, or both ignored
                ++i;
                ++j;
            } else if (ra == 0) {
                ++i;
            } else if (rb == 0) {
                ++j;
            } else {
                return ra < rb ? -1 : 1;
            }
        }
        // One text has ended: the other is equal to it if all it has left is ignored.
        while (i < na && rank[static_cast<unsigned char>(a[i])] == 0)
            ++i;
        while (j < nb && rank[static_cast<unsigned char>(b[j])] == 0)
            ++j;
        return i == na ? (j == nb ? 0 : -1) : 1;
    }

    int compare(const std::string &a, const std::string &b) const
    {
        if (asciiByRank ? isAscii(a) && isAscii(b) : allByTable(a) && allByTable(b))
            return compareAscii(a, b);
        const int r = collator.compare(fromText8(a), fromText8(b));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }

    // Each character's place in the collator's order of single characters; 0 for characters it
    // ignores, equal ranks for characters it takes as equal.
    void buildRanks()
    {
        std::vector<QString> chars;
        const QString letter = QStringLiteral("a");
        for (int c = 0; c < 128; ++c) {
            const QString one{QChar(char16_t(c))};
            if (collator.compare(one + letter, letter) != 0)
                chars.push_back(one);
        }
        std::stable_sort(chars.begin(), chars.end(),
                         [this](const QString &x, const QString &y) { return collator.compare(x, y) < 0; });
        quint8 next = 0;
        for (size_t k = 0; k < chars.size(); ++k) {
            if (k == 0 || collator.compare(chars[k - 1], chars[k]) != 0)
                ++next;
            rank[chars[k].front().unicode()] = next;
        }
    }

    // The characters whose ranks give the collator's answer for every text of up to two of them:
    // every such text, sorted by rank, must be in the collator's order too, neighbour by
    // neighbour. Where two neighbours disagree, their characters are left to the collator and
    // the rest is checked again.
    void findTableCharacters()
    {
        byTable.fill(false);
        std::fill(byTable.begin(), byTable.begin() + 128, true);
        for (bool agreed = false; !agreed;) {
            std::vector<std::string> texts{std::string()};
            for (int x = 0; x < 128; ++x) {
                if (!byTable[size_t(x)])
                    continue;
                texts.emplace_back(1, char(x));
                for (int y = 0; y < 128; ++y) {
                    if (byTable[size_t(y)])
                        texts.push_back({char(x), char(y)});
                }
            }
            std::stable_sort(texts.begin(), texts.end(),
                             [this](const std::string &x, const std::string &y) { return compareAscii(x, y) < 0; });
            agreed = true;
            QString previous = QString::fromLatin1(texts.front());
            for (size_t k = 1; k < texts.size(); ++k) {
                QString current = QString::fromLatin1(texts[k]);
                const int byCollator = collator.compare(previous, current);
                const int byRank = compareAscii(texts[k - 1], texts[k]);
                if ((byCollator < 0) != (byRank < 0) || (byCollator == 0) != (byRank == 0)) {
                    for (const char c : texts[k - 1] + texts[k])
                        byTable[static_cast<unsigned char>(c)] = false;
                    agreed = false;
                }
                previous = std::move(current);
            }
        }
        asciiByRank = std::all_of(byTable.begin(), byTable.begin() + 128, [](bool b) { return b; });
    }

    QCollator collator;
    std::array<quint8, 256> rank{}; // bytes from 0x80 on never reach the table
    std::array<bool, 256> byTable{}; // the characters the table answers for
    bool asciiByRank = false;        // every ASCII character
};

std::unique_ptr<ListOrder> &listOrderSlot()
{
    static std::unique_ptr<ListOrder> order;
    return order;
}

const ListOrder *g_order = nullptr; // the slot's order once made: read at every comparison

const ListOrder &listOrder()
{
    if (!g_order) {
        std::unique_ptr<ListOrder> &order = listOrderSlot();
        order = std::make_unique<ListOrder>(QLocale());
        g_order = order.get();
    }
    return *g_order;
}

} // namespace

void setListOrderLocale(const QLocale &locale)
{
    std::unique_ptr<ListOrder> &order = listOrderSlot();
    order = std::make_unique<ListOrder>(locale);
    g_order = order.get();
}

bool listOrderComparesAsciiByRank()
{
    return listOrder().asciiByRank;
}

std::string listOrderCollatedAscii()
{
    std::string out;
    for (int c = 0; c < 128; ++c) {
        if (!listOrder().byTable[size_t(c)])
            out += char(c);
    }
    return out;
}

int compareListText(const std::string &a, const std::string &b)
{
    return listOrder().compare(a, b);
}

int sortedInsertPosition(const std::vector<std::string> &items, const std::string &text)
{
    const auto it = std::upper_bound(items.begin(), items.end(), text,
                                     [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    return static_cast<int>(it - items.begin());
}

} // namespace zev
