/*
 * Builds one faultless help text, derives each faulty one from it by a single kind of edit, and
 * compares the list that helpTextFaults returns. The edit helpers each start from a fresh
 * goodText, so the cases do not affect one another. The whole list is compared, so an edit must
 * give exactly its one message and no follow-up fault.
 */
#include "core/helptext.h"

#include <gtest/gtest.h>

namespace {

QStringList entries(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *e : list)
        out << QString::fromUtf8(e);
    return out;
}

/// A right text: the head, then four paragraphs, lines one empty entry apart.
QStringList goodText()
{
    return entries({"&s22; Zevrolan", "", "Version", "", "1.0", "", "First", "", "", "Second", "", "", "Third", "",
                    "more", "", "", "Fourth"});
}

TEST(HelpTextLayout, ARightTextHasNoFaults)
{
    EXPECT_TRUE(zev::helpTextFaults(goodText()).isEmpty()) << zev::helpTextFaults(goodText()).join(u'|').toStdString();
    QStringList longest = goodText();
    // The limit is inclusive: a line of exactly kHelpLineLength characters still passes.
    longest[14] = QString(zev::kHelpLineLength, u'x');
    EXPECT_TRUE(zev::helpTextFaults(longest).isEmpty());
}

struct FaultCase
{
    const char *what;
    QStringList text;
    const char *fault;
};

class HelpTextFault : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(HelpTextFault, IsNamed)
{
    EXPECT_EQ(zev::helpTextFaults(GetParam().text), QStringList{QString::fromUtf8(GetParam().fault)})
        << GetParam().what;
}

// The index counts from 0 but the messages count from 1, so an edit at 14 is reported as entry 15.
QStringList edited(int at, const char *value)
{
    QStringList t = goodText();
    t[at] = QString::fromUtf8(value);
    return t;
}

QStringList inserted(int at, const char *value, int times = 1)
{
    QStringList t = goodText();
    for (int k = 0; k < times; ++k)
        t.insert(at, QString::fromUtf8(value));
    return t;
}

QStringList removed(int at)
{
    QStringList t = goodText();
    t.removeAt(at);
    return t;
}

// The good text has three double gaps, at indexes 7, 10 and 15. One more empty entry at 13 makes a
// fourth break; two more make a run of three, reported as that alone.
INSTANTIATE_TEST_SUITE_P(
    Faults, HelpTextFault,
    ::testing::Values(
        FaultCase{"too long", edited(14, "0123456789012345678901234567890123456789012345678901234"),
                  "entry 15 is 55 characters long"},
        FaultCase{"no space between lines", removed(13), "entry 14 follows a line without an empty entry"},
        FaultCase{"three empty entries", inserted(13, "", 2), "entry 14 starts 3 empty entries"},
        FaultCase{"a fourth break", inserted(13, ""), "4 paragraph breaks"},
        FaultCase{"empty after the last", inserted(18, ""), "an empty entry after the last line"},
        FaultCase{"empty before the first", inserted(0, ""), "an empty entry before the first line"},
        FaultCase{"a blank entry", edited(5, " "), "entry 6 holds only blanks"},
        FaultCase{"no version line", edited(2, "Version:"),
                  "the first lines are not \"&s22; Zevrolan\", \"Version\", \"1.0\""}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores here, and the names must be
        // unique within the suite.
        std::string n = info.param.what;
        for (char &c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

} // namespace
