/*
 * Parsed lines are compared with a table of expected texts and styles, and the scrolling box is
 * then checked through its geometry, its timer and pictures taken of it. The parser cases need no
 * widget, while most box tests share a fixture with a fixed size, font and three lines. Text
 * position is read through TextTop(), which falls by one per step and returns to the box height
 * once the text has gone. Stepping by hand keeps those checks independent of time; a single test
 * lets the timer do it.
 */
#include "widgets/creditsline.h"
#include "widgets/tscrollingcredits.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CodeCase
{
    const char *line;
    const char *text;
    bool bold, italic, underline;
    // Empty when the line sets no colour, or when its colour code can't be used.
    std::optional<QColor> colour;
    // In points; empty when there is no size code or its value is no positive number.
    std::optional<double> size;
};

class CreditsCodes : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(CreditsCodes, ApplyToTheWholeLineAndAreNotDrawn)
{
    const CodeCase &c = GetParam();
    const zev::CreditsLine line = zev::parseCreditsLine(QString::fromUtf8(c.line));
    EXPECT_EQ(line.text, QString::fromUtf8(c.text));
    EXPECT_EQ(line.bold, c.bold);
    EXPECT_EQ(line.italic, c.italic);
    EXPECT_EQ(line.underline, c.underline);
    EXPECT_EQ(line.colour, c.colour);
    EXPECT_EQ(line.pointSize, c.size);
}

const QColor kRed(255, 0, 0);

// Codes work anywhere in a line and in either case. A code that ends in a semicolon is taken out
// of the text even when its value is useless: "&c1,2;two parts" gives "two parts" and no colour.
// Without the semicolon, or with an unknown letter, the text stays as written. Colour parts are
// clamped, so 300,-5,0 becomes 255,0,0, and a doubled ampersand stands for one.
INSTANTIATE_TEST_SUITE_P(
    Lines, CreditsCodes,
    ::testing::Values(
        CodeCase{"plain line", "plain line", false, false, false, {}, {}},
        CodeCase{"", "", false, false, false, {}, {}},
        CodeCase{"&s22; Zevrolan", " Zevrolan", false, false, false, {}, 22.0},
        CodeCase{"Fish && Chips", "Fish & Chips", false, false, false, {}, {}},
        CodeCase{"&&b", "&b", false, false, false, {}, {}},
        CodeCase{"&bBold", "Bold", true, false, false, {}, {}},
        CodeCase{"end&I", "end", false, true, false, {}, {}},
        CodeCase{"mid&udle", "middle", false, false, true, {}, {}},
        CodeCase{"&B&i&U all", " all", true, true, true, {}, {}},
        CodeCase{"&c255,0,0;red", "red", false, false, false, kRed, {}},
        CodeCase{"red &C 255 , 0 , 0 ;", "red ", false, false, false, kRed, {}},
        CodeCase{"&c300,-5,0;kept in range", "kept in range", false, false, false, kRed, {}},
        CodeCase{"&c1,2;two parts", "two parts", false, false, false, {}, {}},
        CodeCase{"&cred;word", "word", false, false, false, {}, {}},
        CodeCase{"&c1,2,3 no end", "&c1,2,3 no end", false, false, false, {}, {}},
        CodeCase{"&S12.5;half", "half", false, false, false, {}, 12.5},
        CodeCase{"&s0;zero", "zero", false, false, false, {}, {}},
        CodeCase{"&sbig;x", "x", false, false, false, {}, {}},
        CodeCase{"&x stays", "&x stays", false, false, false, {}, {}},
        CodeCase{"trailing &", "trailing &", false, false, false, {}, {}},
        CodeCase{"&b&c0,0,255;&s9;&u", "", true, false, true, QColor(0, 0, 255), 9.0}));

struct CreditsFixture : ::testing::Test
{
    TScrollingCredits box;

    void SetUp() override
    {
        // The height of 100 is also the starting TextTop() that the tests below expect.
        box.resize(200, 100);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(16);
        box.SetCreditsFont(f);
        box.SetCredits({QStringLiteral("one"), QString(), QStringLiteral("three")});
    }
};

TEST_F(CreditsFixture, StartsBelowBottomEdgeRisesOnePixelPerStepAndStartsAgain)
{
    EXPECT_EQ(box.TextTop(), 100);
    box.Step();
    EXPECT_EQ(box.TextTop(), 99);
    // Starts again once the top is above the top edge by three base line heights.
    const int limit = 3 * box.BaseLineHeight();
    // The step taken above is counted already.
    int steps = 1;
    // The cap ends the loop if the text never starts again.
    while (box.TextTop() != 100 && steps < 10000) {
        const int before = box.TextTop();
        box.Step();
        ++steps;
        if (box.TextTop() != 100)
            EXPECT_EQ(box.TextTop(), before - 1);
        else
            EXPECT_EQ(before, -limit);
    }
    // With a base line height of 20 the limit is 60: 100 steps bring the top to 0, 60 more to -60,
    // and one more restarts it, 161 in all.
    EXPECT_EQ(steps, 100 + limit + 1);
}

TEST_F(CreditsFixture, AnimateStepsEveryIntervalAndStopsWhenOff)
{
    box.SetInterval(5);
    box.SetAnimate(true);
    EXPECT_TRUE(box.Animate());
    QElapsedTimer t;
    t.start();
    // Five steps are enough; the deadline only keeps a dead timer from hanging the test.
    while (box.TextTop() > 95 && t.elapsed() < 5000)
        QTest::qWait(5);
    EXPECT_LE(box.TextTop(), 95);
    box.SetAnimate(false);
    const int stopped = box.TextTop();
    // Six intervals long, enough for a timer still running to show itself.
    QTest::qWait(30);
    EXPECT_EQ(box.TextTop(), stopped);
}

TEST_F(CreditsFixture, LinesAreCentredInTheirColourOnTheBackground)
{
    box.SetBackgroundColor(0x000000);
    box.SetShowBorder(false);
    box.SetCredits({QStringLiteral("&c255,0,0;WWW")});
    for (int i = 0; i < 50; ++i)
        box.Step();
    const QImage img = box.grab().toImage();
    // Starting values outside the picture let the first red pixel set both ends.
    int minX = img.width(), maxX = -1, reds = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Loose limits, since smoothed glyph edges mix the red with the background.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++reds;
                minX = qMin(minX, x);
                maxX = qMax(maxX, x);
            }
        }
    ASSERT_GT(reds, 20);
    EXPECT_NEAR((minX + maxX) / 2.0, img.width() / 2.0, 3.0);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));
}

TEST_F(CreditsFixture, BorderIsDrawnOnlyWhenShown)
{
    box.SetBackgroundColor(0xffffff);
    // The low byte is red, hence 0x0000ff is expected as Qt::red below.
    box.SetBorderColor(0x0000ff);
    box.SetShowBorder(true);
    EXPECT_EQ(box.grab().toImage().pixelColor(0, 50), QColor(Qt::red));
    box.SetShowBorder(false);
    EXPECT_EQ(box.grab().toImage().pixelColor(0, 50), QColor(Qt::white));
}

TEST(CreditsText, SplitsAtEveryLineEndWithoutAFinalEmptyLine)
{
    TScrollingCredits box;
    // "\r\n" counts as one line end, the "\n" after it yields the empty line, and a lone "\r"
    // splits too.
    box.SetCreditsText(QStringLiteral("a\r\n\nb\rc\n"));
    EXPECT_EQ(box.Credits(), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
