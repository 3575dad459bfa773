// The screen font list: its rules, its rebuilding, and the host's font families.
#include "platform/fixtureplatform.h"
#include "platform/fonts.h"
#include "platform/linux/hostfonts.h"

#include "platformtestutil.h"

#include <QCollator>

using namespace zev;
using namespace Qt::StringLiterals;

TEST(ScreenFontList, DefaultFirstNoRepeatsThenSortedIgnoringCase)
{
    // Default goes in first, a family equal to the name just before it is dropped, and only then
    // is the list sorted. So {default, Arial} loses "default", which follows Default, while in
    // {Arial, Zapf, arial} the two spellings are apart when compared and both stay, though they
    // end up side by side.
    const struct
    {
        const char *what;
        QStringList families;
        QStringList list;
    } cases[] = {
        {"sorted with Default in its place", {u"Times New Roman"_s, u"arial"_s, u"Courier New"_s, u"Egyptienne"_s},
         {u"arial"_s, u"Courier New"_s, u"Default"_s, u"Egyptienne"_s, u"Times New Roman"_s}},
        {"a repeat of the name just before is left out", {u"Arial"_s, u"ARIAL"_s, u"arial"_s, u"Zapf"_s},
         {u"Arial"_s, u"Default"_s, u"Zapf"_s}},
        {"a repeat further apart stays", {u"Arial"_s, u"Zapf"_s, u"arial"_s}, {u"Arial"_s, u"arial"_s, u"Default"_s, u"Zapf"_s}},
        {"a family named like Default right after it is left out", {u"default"_s, u"Arial"_s}, {u"Arial"_s, u"Default"_s}},
        {"no families", {}, {u"Default"_s}},
    };
    // These names must come out in the same order with a language's collation and with the C
    // locale.
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(locale.name().toStdString());
            EXPECT_EQ(buildScreenFontList(c.families, locale), c.list);
        }
    }
}

TEST(ScreenFontList, FollowsTheLocalesCollation)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QStringList list = buildScreenFontList({u"Zeta"_s, u"Ölfarbe"_s, u"Orange"_s, u"Pluto"_s}, german);
    QStringList expected{u"Default"_s, u"Ölfarbe"_s, u"Orange"_s, u"Pluto"_s, u"Zeta"_s};
    // The expected list is sorted with the same collation, so the test does not fix where the
    // umlaut belongs.
    QCollator collator(german);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    EXPECT_EQ(list, expected);
    // Wherever the collation puts the umlaut, it does not sort it after every plain letter.
    EXPECT_LT(list.indexOf(u"Ölfarbe"_s), list.indexOf(u"Zeta"_s));
}

TEST(ScreenFonts, BuiltOnceAndAgainAfterAFontChange)
{
    auto owned = std::make_unique<FixtureFontEnumerator>();
    // Moving the pointer does not move the object, so this reference stays usable for as long as
    // fonts, its new owner, lives.
    FixtureFontEnumerator &enumerator = *owned;
    enumerator.setFamilies({u"Beta"_s, u"Alpha"_s});
    ScreenFonts fonts(std::move(owned), QLocale(QLocale::English));
    EXPECT_EQ(enumerator.enumerations(), 0); // nothing until asked
    EXPECT_EQ(fonts.Fonts(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Default"_s}));
    // Changed without notice: the count must still be that of Alpha, Beta and Default.
    enumerator.setFamilies({u"Gamma"_s});
    EXPECT_EQ(fonts.Count(), 3); // the same names in between
    EXPECT_EQ(enumerator.enumerations(), 1);
    // Only this call makes the next request enumerate again.
    fonts.fontsChanged();
    EXPECT_EQ(fonts.Fonts(), (QStringList{u"Default"_s, u"Gamma"_s}));
    EXPECT_EQ(enumerator.enumerations(), 2);
}

TEST(HostFonts, ListsTheFamiliesOfThisComputer)
{
    ScreenFonts fonts(std::make_unique<HostFontEnumerator>());
    const QStringList list = fonts.Fonts();
    ASSERT_TRUE(list.contains(u"Default"_s));
    for (const QString &name : list)
        EXPECT_FALSE(name.isEmpty());
    // Compared with case, because spellings that differ only in case may stand side by side after
    // sorting.
    for (qsizetype i = 1; i < list.size(); ++i)
        EXPECT_NE(list[i - 1].compare(list[i], Qt::CaseSensitive), 0) << list[i].toStdString();
    EXPECT_EQ(fonts.Count(), list.size());
}
