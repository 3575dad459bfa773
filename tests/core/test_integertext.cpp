/*
 * Checks the conversion of text to a 32-bit integer through two entry points. parseInteger reports
 * success as a bool and gives the number through its second argument, and a table covers the
 * accepted and refused forms. toInteger returns the number or fails with a message that quotes the
 * text, so its tests look mainly at that message and at how long texts are cut.
 */
#include "core/integertext.h"
#include "coretestutil.h"

#include <climits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct IntCase
{
    const char *text;
    std::optional<std::int32_t> value; // nullopt: not an integer
};

// The sign stands before the hexadecimal prefix and applies to the whole number: -x1A is -(16 +
// 10) = -26. A magnitude of 2147483648 fits only with a minus, so $80000000 is refused and does
// not wrap round to INT_MIN.
const IntCase kIntCases[] = {
    {"0", 0},
    {"42", 42},
    {"   42", 42},
    {"+42", 42},
    {"-42", -42},
    {"0000000000000000042", 42},
    {"$10", 16},
    {"x10", 16},
    {"X1f", 31},
    {"0x10", 16},
    {"0XfF", 255},
    {"$0", 0},
    {"-$10", -16},
    {"+0x10", 16},
    {"  -x1A", -26},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"$7FFFFFFF", INT_MAX},
    {"-$80000000", INT_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$80000000", std::nullopt},
    {"$FFFFFFFF", std::nullopt},
    {"$100000000", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"42 ", std::nullopt},  // nothing after the digits, not even a blank
    {"4 2", std::nullopt},
    {"\t42", std::nullopt}, // only blanks lead
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"0x", std::nullopt},
    {"--1", std::nullopt},
    {"- 1", std::nullopt},
    {"$-10", std::nullopt},
    {"0x0x1", std::nullopt},
    {"1e3", std::nullopt},
    {"12abc", std::nullopt},
    {"$G", std::nullopt},
    {"0b101", std::nullopt},
    {"\xEF\xBC\x91", std::nullopt}, // a full-width digit is no digit
};

TEST(IntegerText, AcceptsExactlyTheIntegerForms)
{
    for (const IntCase &c : kIntCases) {
        // A mark to recognise: when parsing fails, value must still hold 12345, which value_or
        // checks below.
        std::int32_t value = 12345;
        const bool ok = zev::parseInteger(c.text, value);
        EXPECT_EQ(ok, c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value.value_or(12345)) << '"' << c.text << '"';
    }
}

TEST(IntegerText, ToIntegerNamesTheTextInItsMessage)
{
    EXPECT_EQ(zev::toInteger("  -$10"), -16);
    EXPECT_EQ(zevtest::errorOf([] { zev::toInteger("abc"); }), u"'abc' is not a valid integer value"_s);
    EXPECT_EQ(zevtest::errorOf([] { zev::toInteger(""); }), u"'' is not a valid integer value"_s);
    EXPECT_EQ(zevtest::errorOf([] { zev::toInteger("5 "); }), u"'5 ' is not a valid integer value"_s);
}

TEST(IntegerText, MessageQuotesAtMostTheFirstHundredCharacters)
{
    struct Case
    {
        const char *name;
        std::string text;
        QString quoted;
    };
    // With 99 letters in front, the first é is character 100 but takes bytes 100 and 101 in UTF-8.
    // The cut counts characters, so that é stays whole and the second gives way to the dots. The
    // lone 0xE9 bytes are not valid UTF-8 and must be read as Windows-1252, with the same result.
    const std::string a99(99, 'a');
    const QString qa99(99, u'a');
    const Case cases[] = {
        {"100 characters, whole", std::string(100, 'a'), QString(100, u'a')},
        {"101 characters, cut", std::string(101, 'a'), QString(100, u'a') + u"..."_s},
        {"20 MB line", std::string(20 * 1024 * 1024, '7') + "x", QString(100, u'7') + u"..."_s},
        {"UTF-8 character at the cut stays whole", a99 + "\xC3\xA9\xC3\xA9", qa99 + u"é..."_s},
        {"Windows-1252 text", a99 + "\xE9\xE9", qa99 + u"é..."_s},
        {"markup is quoted as it is", "<b>bold</b>", u"<b>bold</b>"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zevtest::errorOf([&] { zev::toInteger(c.text); }), QString(u"'"_s + c.quoted + u"' is not a valid integer value"_s))
            << c.name;
}

} // namespace
