#pragma once
// The one order of the sorted lists and of the stored-paths box: alphabetical by the locale's
// collation with letter case ignored; texts equal but for case all remain, in the order in
// which they came.

#include <string>
#include <vector>

class QLocale;

namespace zev {

/// Texts (decoded as 8-bit text) are compared by the collation of the locale (QLocale() when
/// first used), letter case ignored; in the C locale, by their case-folded characters. Where
/// the collation allows it, ASCII texts are compared through a per-character table, which gives
/// the same result faster. Returns <0, 0 or >0; 0 means "equal ignoring case".
int compareListText(const std::string &a, const std::string &b);

/// Sets the locale whose collation compareListText follows from now on.
void setListOrderLocale(const QLocale &locale);
/// Whether the present collation lets every ASCII text be compared by the per-character table.
bool listOrderComparesAsciiByRank();
/// The ASCII characters the table leaves to the collator (those of the locale's contractions);
/// texts holding one are compared by the collator.
std::string listOrderCollatedAscii();

/// Where a new text goes in a list kept in that order: after every item that does not sort after
/// it, so equal items keep the order in which they were added.
int sortedInsertPosition(const std::vector<std::string> &items, const std::string &text);

} // namespace zev
