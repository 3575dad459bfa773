#include "core/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BoxCase
{
    QString message;
    QString shown;
};

TEST(ErrorBox, AppendsAFullStopOnlyAfterACharacterSortingAfterIt)
{
    const BoxCase cases[] = {
        {u"Cannot open file /p/store.txt"_s, u"Cannot open file /p/store.txt."_s},
        {u"'abc' is not a valid integer value"_s, u"'abc' is not a valid integer value."_s},
        {u"List index out of bounds (2)"_s, u"List index out of bounds (2)"_s}, // ')' sorts before '.'
        {u"Already ends."_s, u"Already ends."_s},
        {u"ends in a blank "_s, u"ends in a blank "_s},
        {u"quoted ''"_s, u"quoted ''"_s},
        {u"dash -"_s, u"dash -"_s},
        {u"slash /"_s, u"slash /."_s},
        {u"digit 1"_s, u"digit 1."_s},
        {u"caf\u00e9"_s, u"caf\u00e9."_s},
        {QString(), QString()},
    };
    for (const BoxCase &c : cases)
        EXPECT_EQ(zev::errorBoxText(c.message), c.shown) << c.message.toStdString();
}

TEST(ErrorBox, ErrorCarriesItsMessage)
{
    const zev::Error e(u"Stream write error"_s);
    EXPECT_EQ(e.message(), u"Stream write error"_s);
    EXPECT_STREQ(e.what(), "Stream write error");
}

} // namespace
