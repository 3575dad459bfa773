#include "core/colzfile.h"
#include "coretestutil.h"
#include "testsupport.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using zev::LineList;

namespace {

// Records what the sink receives, in order.
struct Recorder
{
    std::vector<std::string> calls;
    zev::AppearanceSink sink()
    {
        return {[this](zev::Colour c) { calls.push_back("grid " + std::to_string(c)); },
                [this](zev::Colour c) { calls.push_back("font " + std::to_string(c)); },
                [this](zev::Colour c) { calls.push_back("fixed " + std::to_string(c)); },
                [this](int col, const std::string &t) { calls.push_back("title " + std::to_string(col) + " " + t); }};
    }
};

LineList fullCarrier()
{
    return {"16777215", "0", "9502719", "Computer", "Software", "Version", "", "D", "E", "F", "G"};
}

TEST(Colour, ComponentsSitRedLowThenGreenThenBlue)
{
    EXPECT_EQ(zev::rgbColour(255, 255, 255), 16777215);
    EXPECT_EQ(zev::rgbColour(255, 255, 144), 9502719);
    EXPECT_EQ(zev::rgbColour(0, 0, 0), 0);
    constexpr zev::Colour c = zev::rgbColour(219, 226, 166);
    EXPECT_EQ(zev::colourRed(c), 219);
    EXPECT_EQ(zev::colourGreen(c), 226);
    EXPECT_EQ(zev::colourBlue(c), 166);
    EXPECT_EQ(zev::colourToArgb(c), 0xffdbe2a6u);
    EXPECT_EQ(zev::colourFromArgb(0x80dbe2a6u), c);
    EXPECT_TRUE(zev::isSystemColour(-16777201));
    EXPECT_FALSE(zev::isSystemColour(c));
}

TEST(Appearance, AppliesColoursThenTitlesInLineOrder)
{
    Recorder r;
    LineList carrier = fullCarrier();
    carrier.push_back("line 12 is not read");
    carrier[1] = "-16777208"; // a system colour
    zev::applyAppearance(carrier, r.sink());
    EXPECT_EQ(r.calls, (std::vector<std::string>{"grid 16777215", "font -16777208", "fixed 9502719", "title 0 Computer",
                                                 "title 1 Software", "title 2 Version", "title 3 ", "title 4 D",
                                                 "title 5 E", "title 6 F", "title 7 G"}));
}

TEST(Appearance, StopsAtTheFirstBadOrMissingLineAfterApplyingThoseBefore)
{
    struct Case
    {
        LineList carrier;
        QString message;
        std::size_t applied;
    };
    LineList badFont = fullCarrier();
    badFont[1] = "abc";
    LineList badFixed = fullCarrier();
    LineList tenLines = fullCarrier();
    tenLines.pop_back();
    badFixed[2] = "12 ";
    const Case cases[] = {
        {{}, u"List index out of bounds (0)"_s, 0},
        {{"255", "0"}, u"List index out of bounds (2)"_s, 2},
        {{"255", "0", "1", "T0", "T1"}, u"List index out of bounds (5)"_s, 5},
        {tenLines, u"List index out of bounds (10)"_s, 10},
        {{"abc"}, u"'abc' is not a valid integer value"_s, 0},
        {badFont, u"'abc' is not a valid integer value"_s, 1},
        {badFixed, u"'12 ' is not a valid integer value"_s, 2},
    };
    for (const Case &c : cases) {
        Recorder r;
        EXPECT_EQ(zevtest::errorOf([&] { zev::applyAppearance(c.carrier, r.sink()); }), c.message);
        EXPECT_EQ(r.calls.size(), c.applied) << c.message.toStdString();
    }
}

zev::Appearance exitValues()
{
    zev::Appearance a;
    a.gridColour = zev::rgbColour(244, 239, 188);
    a.fontColour = -16777208;
    a.fixedColour = 9502719;
    a.titles = {"A", "B b", "", "D", "E", "F", "G", "H"};
    return a;
}

const LineList kExitLines = {"12382196", "-16777208", "9502719", "A", "B b", "", "D", "E", "F", "G", "H"};

TEST(Appearance, RewriteReplacesLinesOneToElevenAndCarriesTheRest)
{
    LineList carrier = fullCarrier();
    for (int i = 12; i <= 15; ++i)
        carrier.push_back("kept " + std::to_string(i));
    zev::rewriteAppearance(carrier, exitValues());
    LineList expected = kExitLines;
    for (int i = 12; i <= 15; ++i)
        expected.push_back("kept " + std::to_string(i));
    EXPECT_EQ(carrier, expected);
}

TEST(Appearance, RewriteOfAShortCarrierGivesExactlyElevenLines)
{
    for (const LineList &start : {LineList{}, LineList{"1", "2", "3"}, LineList(10, "x")}) {
        LineList carrier = start;
        zev::rewriteAppearance(carrier, exitValues());
        EXPECT_EQ(carrier, kExitLines) << start.size() << " lines before";
    }
}

TEST(Appearance, FifteenLineFileComesBackWithOnlyItsFirstElevenRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"colz.txt"_s);
    QByteArray file = "255\r\n0\r\n9502719\r\nT0\r\nT1\r\nT2\r\nT3\r\nT4\r\nT5\r\nT6\r\nT7\r\n";
    const QByteArray tail = "twelve\r\n\r\n  fourteen \r\n\xff fifteen\r\n";
    ASSERT_TRUE(zevtest::writeFile(path, file + tail));

    LineList carrier = zev::loadAppearanceFile(path);
    ASSERT_EQ(carrier.size(), 15u);
    Recorder r;
    zev::applyAppearance(carrier, r.sink());
    EXPECT_EQ(r.calls.front(), "grid 255");
    zev::rewriteAppearance(carrier, exitValues());
    zev::saveAppearanceFile(carrier, path);
    EXPECT_EQ(zevtest::readFile(path),
              QByteArray("12382196\r\n-16777208\r\n9502719\r\nA\r\nB b\r\n\r\nD\r\nE\r\nF\r\nG\r\nH\r\n") + tail);
}

TEST(Appearance, MissingFileIsReportedAndAFreshCarrierWritesElevenLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"colz.txt"_s);
    EXPECT_EQ(zevtest::errorOf([&] { zev::loadAppearanceFile(path); }), u"Cannot open file "_s + path);
    LineList carrier;
    zev::rewriteAppearance(carrier, exitValues());
    zev::saveAppearanceFile(carrier, path);
    EXPECT_EQ(zev::loadAppearanceFile(path), kExitLines);
}

} // namespace
