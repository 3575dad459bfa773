#include "core/statustext.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

TEST(LongTimeFormat, EveryLocaleShowsHoursMinutesSecondsAndNoTimeZone)
{
    // The zone's own text, as Qt's long format would show it.
    const QDateTime at(QDate(2026, 12, 23), QTime(18, 5, 9), QTimeZone("Europe/Berlin"));
    const QString zone = at.toString(QStringLiteral("t"));
    ASSERT_FALSE(zone.isEmpty());
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(all.size(), 100);
    for (const QLocale &l : all) {
        const QString shown = l.toString(at.time(), zev::longTimeFormat(l));
        const std::string name = l.name().toStdString() + ": " + shown.toStdString();
        EXPECT_FALSE(shown.contains(zone)) << name;
        // Two-digit minutes and seconds, in the locale's digits, one separator apart.
        const QString minutes = l.toString(at.time(), QStringLiteral("mm"));
        const QString seconds = l.toString(at.time(), QStringLiteral("ss"));
        const qsizetype m = shown.indexOf(minutes);
        ASSERT_GE(m, 0) << name;
        const qsizetype s = shown.indexOf(seconds, m + minutes.size());
        ASSERT_GT(s, m + minutes.size()) << name;
        const QString separator = shown.mid(m + minutes.size(), s - m - minutes.size());
        EXPECT_TRUE(shown.left(m).endsWith(separator)) << name << ": one separator after hours and minutes";
        const bool twelve = !l.pmText().isEmpty() &&
                            l.toString(at.time(), QLocale::ShortFormat).contains(l.pmText(), Qt::CaseInsensitive);
        EXPECT_EQ(!l.pmText().isEmpty() && shown.contains(l.pmText(), Qt::CaseInsensitive), twelve) << name;
    }
}

struct ClockCase
{
    const char *locale;
    QTime time;
    const char *caption;
};

class CaptionClock : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(CaptionClock, ShortDateTwoBlanksLongTimeWithoutZone)
{
    const QDateTime at(QDate(2026, 12, 23), GetParam().time);
    EXPECT_EQ(zev::captionClockText(QLocale(QString::fromLatin1(GetParam().locale)), at).toStdString(),
              GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CaptionClock,
    ::testing::Values(
        // day.month.year, 24 hours with a leading zero
        ClockCase{"ru_RU", QTime(18, 5, 9), "Zevrolan 23.12.2026  18:05:09"},
        ClockCase{"ru_RU", QTime(8, 0, 0), "Zevrolan 23.12.2026  08:00:00"},
        // 12 hours, no leading zero, the designator after the time
        ClockCase{"en_US", QTime(18, 5, 9), "Zevrolan 12/23/26  6:05:09 PM"},
        ClockCase{"en_US", QTime(9, 5, 9), "Zevrolan 12/23/26  9:05:09 AM"},
        ClockCase{"en_US", QTime(0, 0, 1), "Zevrolan 12/23/26  12:00:01 AM"},
        // the locale's own separator; the designator before the time
        ClockCase{"fi_FI", QTime(18, 5, 9), "Zevrolan 23.12.2026  18.05.09"},
        // the designator before the time, with a blank
        ClockCase{"ko_KR", QTime(18, 5, 9), "Zevrolan 26. 12. 23.  오후 6:05:09"},
        // a unit between hours and minutes is no separator
        ClockCase{"fr_CA", QTime(18, 5, 9), "Zevrolan 2026-12-23  18:05:09"},
        ClockCase{"bg_BG", QTime(7, 5, 9), "Zevrolan 23.12.26 г.  7:05:09"}));

TEST(StatusTexts, PanelsAndTheSpeechRule)
{
    EXPECT_EQ(zev::numLockPanelText(true), QStringLiteral(" NumLock On"));
    EXPECT_EQ(zev::numLockPanelText(false), QStringLiteral(" NumLock Off"));
    EXPECT_EQ(zev::capsLockPanelText(true), QStringLiteral(" Caps Lock On"));
    EXPECT_EQ(zev::capsLockPanelText(false), QStringLiteral(" Caps Lock Off"));
    EXPECT_EQ(zev::systemPanelText(QString(), QString()), QStringLiteral("  Version"));
    // Nine characters exactly, compared as they stand.
    EXPECT_FALSE(zev::speechAvailable(QStringLiteral("Windows 7")));
    EXPECT_FALSE(zev::speechAvailable(QStringLiteral("Windows Vista")));
    EXPECT_TRUE(zev::speechAvailable(QStringLiteral("Windows ")));
    EXPECT_TRUE(zev::speechAvailable(QStringLiteral(" Windows 7")));
    EXPECT_TRUE(zev::speechAvailable(QStringLiteral("Windows v")));
}

} // namespace
