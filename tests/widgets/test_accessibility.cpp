// The components' accessibility helpers: captions read without their access-key marks, and the
// help text's units as a screen reader walks them.
#include "widgets/accessibility.h"
#include "widgets/tscrollingcredits.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

TEST(AccessibilityTest, CaptionsAreReadWithoutAccessKeyMarks)
{
    // In "&&&X" the first two marks stand for one literal ampersand and the third marks the X, so
    // "&X" is read. A lone mark at the end, as in "End&", is dropped.
    const struct
    {
        const char *caption;
        const char *read;
    } cases[] = {{"&Browse", "Browse"}, {"Ho&me", "Home"}, {"A&&B", "A&B"}, {"&&&X", "&X"},
                 {"Plain", "Plain"},    {"End&", "End"},   {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(zev::withoutAccessKeyMarks(QString::fromUtf8(c.caption)), QString::fromUtf8(c.read)) << c.caption;
}

TEST(AccessibilityTest, HelpTextIsWalkedByLineWordAndCharacter)
{
    TScrollingCredits credits;
    // The codes at the start of the first entry style it and are not part of the text walked
    // below. The empty entry becomes a line of its own, which is why the line before "Second" is
    // expected to be a bare line feed.
    credits.SetCredits({QStringLiteral("&s22;&b First line"), QString(), QStringLiteral("Second words")});
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&credits);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = credits.PlainText();
    // Every offset below indexes this text, so a mismatch here ends the test.
    ASSERT_EQ(text->characterCount(), whole.size());
    ASSERT_EQ(text->text(0, text->characterCount()), whole);
    EXPECT_EQ(iface->text(QAccessible::Name), whole);

    // Taken from the text, so the cases still hold when the first line's wording changes.
    const int second = int(whole.indexOf(QStringLiteral("Second")));
    const struct
    {
        const char *what;
        int offset;
        QAccessible::TextBoundaryType type;
        int which; // -1 before, 0 at, 1 after
        const char *expected;
    } cases[] = {
        {"line at 0", 0, QAccessible::LineBoundary, 0, nullptr}, // the first line, its line feed too
        {"line at second", second + 3, QAccessible::LineBoundary, 0, "Second words"},
        {"line before second", second, QAccessible::LineBoundary, -1, "\n"},
        {"line after the last", second, QAccessible::LineBoundary, 1, ""},
        {"word at second", second + 2, QAccessible::WordBoundary, 0, "Second"},
        {"char at second", second, QAccessible::CharBoundary, 0, "S"},
        {"char after second", second, QAccessible::CharBoundary, 1, "e"},
        {"whole", 3, QAccessible::NoBoundary, 0, nullptr},
    };
    for (const auto &c : cases) {
        // With equal start values, an interface that returns text without setting the range yields
        // an empty slice and fails the check at the end of the loop.
        int start = -2, end = -2;
        const QString got = c.which < 0   ? text->textBeforeOffset(c.offset, c.type, &start, &end)
                            : c.which > 0 ? text->textAfterOffset(c.offset, c.type, &start, &end)
                                          : text->textAtOffset(c.offset, c.type, &start, &end);
        // A null expectation is worked out from the text itself: all of it for NoBoundary,
        // otherwise everything up to and including the first line feed.
        if (!c.expected) {
            EXPECT_EQ(got, c.type == QAccessible::NoBoundary ? whole : whole.left(whole.indexOf(QLatin1Char('\n')) + 1))
                << c.what;
            continue;
        }
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.what;
        // An empty result, as after the last line, has no range worth comparing.
        if (!got.isEmpty())
            EXPECT_EQ(whole.mid(start, end - start), got) << c.what;
    }
}

} // namespace
