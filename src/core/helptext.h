#pragma once
// The layout of the help text, the list of display lines that the help box scrolls: the box
// neither wraps lines nor adds space between them, so the text carries both itself.

#include <QString>
#include <QStringList>

namespace zev {

/// The longest display line of the help text, in characters.
constexpr int kHelpLineLength = 54;
/// Paragraph breaks in the help text.
constexpr int kHelpParagraphBreaks = 3;

/// What is wrong with `entries` as a help text, one message per fault, empty when it is right:
/// the display lines are at most kHelpLineLength characters long; one empty entry stands between
/// two lines and two at each of the kHelpParagraphBreaks paragraph breaks; there is none before
/// the first line or after the last; the first lines are "&s22; Zevrolan", "Version" and "1.0";
/// an entry of blanks only is neither a line nor an empty entry.
QStringList helpTextFaults(const QStringList &entries);

} // namespace zev
