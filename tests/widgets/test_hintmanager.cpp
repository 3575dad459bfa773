/*
 * Drives a HintManager with simulated mouse moves over real widgets and watches its hint window.
 * The fixture puts two hinted controls above a plain one and shortens the pause, and each test
 * then moves the pointer and polls until a hint appears or enough time has passed without one. The
 * tests cover timing, hiding, wrapping and cutting of long texts, and replacing the window class.
 */
#include "widgets/hintmanager.h"
#include "widgets/thintwindow.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Polls while events keep running, which the manager's timers need. The condition is tried before
// the clock is looked at, so one that already holds returns at once.
bool waitFor(const std::function<bool()> &condition, int ms = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Recognisable by its bold 12 point font, which the factory test looks for; the family name is not
// checked.
class BoldHintWindow : public THintWindow
{
public:
    BoldHintWindow()
    {
        QFont f(QStringLiteral("ariel"));
        f.setPointSize(12);
        f.setBold(true);
        SetCanvasFont(f);
    }
};

// A window with two hinted controls side by side and one without a hint below them.
struct HintFixture : ::testing::Test
{
    // Declared before the controls because it is their parent and deletes them; hints, declared
    // last, is destroyed first.
    QWidget window;
    QWidget *a = new QWidget(&window);
    QWidget *b = new QWidget(&window);
    QWidget *plain = new QWidget(&window);
    zev::HintManager hints;

    void SetUp() override
    {
        window.setGeometry(50, 50, 400, 300);
        a->setGeometry(0, 0, 200, 100);
        b->setGeometry(200, 0, 200, 100);
        plain->setGeometry(0, 100, 400, 200);
        a->setProperty("Hint", QStringLiteral("Add Row\r\nto Grid|shown in the status line"));
        b->setProperty("Hint", QStringLiteral("Search Grid"));
        // Short enough that the 60 ms waits below cover the pause six times.
        hints.SetHintPause(10);
        // Red is in the low byte: 0xf4 is 244, 0xef is 239 and 0xbc is 188.
        hints.SetHintColor(0xbceff4); // RGB(244,239,188)
        window.show();
        // A fatal failure here makes googletest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Parks the pointer where there is no hint, so that a test's first move enters a control
        // afresh.
        QTest::mouseMove(plain, QPoint(200, 150));
    }

    bool shows(const QString &text)
    {
        // The order matters: CurrentHintWindow is null while hints are switched off.
        return waitFor([&] { return hints.isHintShown() && hints.CurrentHintWindow()->Text() == text; });
    }
    // The pause has passed several times over and nothing is on screen.
    bool staysHidden()
    {
        QTest::qWait(60);
        return !hints.isHintShown();
    }
};

TEST_F(HintFixture, ShowsThePartBeforeTheBarAfterThePauseInTheHintColour)
{
    QTest::mouseMove(a, QPoint(50, 30));
    // The bar and what follows it are gone, and the CR LF of the property has become a single line
    // feed.
    ASSERT_TRUE(shows(QStringLiteral("Add Row\nto Grid")));
    THintWindow *w = hints.CurrentHintWindow();
    EXPECT_EQ(w->Color(), 0xbceff4);
    EXPECT_GT(w->geometry().top(), a->mapToGlobal(QPoint(50, 30)).y()); // below the pointer
    // Two lines: taller than one line of its font.
    EXPECT_GT(w->height(), 2 * QFontMetrics(w->CanvasFont()).height());
}

TEST_F(HintFixture, NotReplacedWhileThePointerStaysInTheSameControl)
{
    QTest::mouseMove(a, QPoint(50, 30));
    ASSERT_TRUE(shows(QStringLiteral("Add Row\nto Grid")));
    a->setProperty("Hint", QStringLiteral("changed meanwhile"));
    QTest::mouseMove(a, QPoint(120, 60));
    QTest::mouseMove(a, QPoint(121, 61));
    // Long enough for a wrongly restarted pause to run out and show the changed text.
    QTest::qWait(60);
    EXPECT_TRUE(hints.isHintShown());
    EXPECT_EQ(hints.CurrentHintWindow()->Text(), QStringLiteral("Add Row\nto Grid"));
    // Another control: hidden at once, then its own hint after the pause.
    QTest::mouseMove(b, QPoint(20, 20));
    // Checked without waiting, as the move itself has to hide the hint.
    EXPECT_FALSE(hints.isHintShown());
    EXPECT_TRUE(shows(QStringLiteral("Search Grid")));
}

TEST_F(HintFixture, HintEmptyWhenDueMeansTheNextMoveStartsThePauseAgain)
{
    // Replaces the text from SetUp, so the pause ends with nothing to show.
    a->setProperty("Hint", QString());
    QTest::mouseMove(a, QPoint(50, 30));
    EXPECT_TRUE(staysHidden());
    // As a list does on every move: the hint now names the item under the pointer.
    a->setProperty("Hint", QStringLiteral("Item under the pointer"));
    // One pixel within the same control is enough to start the pause again.
    QTest::mouseMove(a, QPoint(50, 31));
    EXPECT_TRUE(shows(QStringLiteral("Item under the pointer")));
}

TEST_F(HintFixture, HiddenOnLeavingOnAPressAndAfterTheHidePause)
{
    QTest::mouseMove(a, QPoint(50, 30));
    ASSERT_TRUE(shows(QStringLiteral("Add Row\nto Grid")));
    QTest::mouseMove(plain, QPoint(100, 100));
    EXPECT_FALSE(hints.isHintShown());
    EXPECT_TRUE(staysHidden());

    // Coming back from the plain control counts as a new entry, so the same hint is due again.
    QTest::mouseMove(a, QPoint(50, 30));
    ASSERT_TRUE(shows(QStringLiteral("Add Row\nto Grid")));
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_FALSE(hints.isHintShown());
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(50, 30));

    // Set only now, so that the short limit cannot hide the hint during the checks above.
    hints.SetHintHidePause(300);
    // The pointer has not left the control since the press, yet a move brings the hint back; after
    // a timeout, below, it does not.
    QTest::mouseMove(a, QPoint(60, 30));
    ASSERT_TRUE(shows(QStringLiteral("Add Row\nto Grid")));
    EXPECT_TRUE(waitFor([&] { return !hints.isHintShown(); }));
    // Timed out: not shown again while the pointer stays in the control.
    QTest::mouseMove(a, QPoint(61, 30));
    EXPECT_TRUE(staysHidden());
}

TEST_F(HintFixture, LongTextWithoutBlanksWrapsWithinHalfTheScreen)
{
    // A folder path or an opened file's line: one word wider than the screen.
    const QString path = QStringLiteral("/home/user/") + QString(400, QLatin1Char('x'));
    b->setProperty("Hint", path);
    QTest::mouseMove(b, QPoint(20, 20));
    // The window's Text stays the unbroken path, so wrapping must not put line feeds into it.
    ASSERT_TRUE(shows(path));
    THintWindow *w = hints.CurrentHintWindow();
    const QRect avail = b->screen()->availableGeometry();
    EXPECT_LE(w->width(), avail.width() / 2 + 8); // the text and its margins
    EXPECT_GE(w->geometry().left(), avail.left());
    // More than two lines high: the single word of 411 characters was broken, not run off the
    // side.
    EXPECT_GT(w->height(), 2 * QFontMetrics(w->CanvasFont()).height());
}

TEST_F(HintFixture, HugeTextShowsItsStartCut)
{
    // An item holding a whole file of many megabytes on one line.
    const QString huge(20 * 1024 * 1024, QLatin1Char('Z'));
    b->setProperty("Hint", huge);
    QTest::mouseMove(b, QPoint(20, 20));
    // Waits only for the window, since the length of the cut text is not fixed here, and allows
    // ten seconds for the 20 million characters.
    ASSERT_TRUE(waitFor([&] { return hints.isHintShown(); }, 10000));
    const QString shown = hints.CurrentHintWindow()->Text();
    EXPECT_LT(shown.size(), 100000);
    EXPECT_TRUE(shown.startsWith(QString(1000, QLatin1Char('Z'))));
    // The dots follow the kept text directly.
    EXPECT_TRUE(shown.endsWith(QLatin1String("Z...")));
    const QRect avail = b->screen()->availableGeometry();
    EXPECT_LE(hints.CurrentHintWindow()->width(), avail.width() / 2 + 8);
    const QRect shownAt = hints.CurrentHintWindow()->geometry();
    EXPECT_TRUE(avail.contains(shownAt));
    EXPECT_FALSE(shownAt.contains(b->mapToGlobal(QPoint(20, 20)))); // not under the pointer
}

TEST_F(HintFixture, ControlWithShowHintOffShowsNothing)
{
    // The Hint text from SetUp is still there, so this property alone keeps the hint away.
    a->setProperty("ShowHint", false);
    QTest::mouseMove(a, QPoint(50, 30));
    EXPECT_TRUE(staysHidden());
}

TEST_F(HintFixture, SwitchingHintsOffAndOnCreatesTheWindowFromTheFactory)
{
    // The window exists before any hint has been shown.
    THintWindow *first = hints.CurrentHintWindow();
    ASSERT_NE(first, nullptr);
    hints.SetHintWindowClass([] { return new BoldHintWindow; });
    // Setting a factory leaves the present window in place; the factory is used when hints are
    // switched on again.
    EXPECT_EQ(hints.CurrentHintWindow(), first);
    hints.SetShowHint(false);
    EXPECT_EQ(hints.CurrentHintWindow(), nullptr);
    QTest::mouseMove(a, QPoint(50, 30));
    EXPECT_TRUE(staysHidden());
    hints.SetShowHint(true);
    // The cast succeeds only for a window that the factory made.
    auto *bold = dynamic_cast<BoldHintWindow *>(hints.CurrentHintWindow());
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->CanvasFont().bold());
    EXPECT_EQ(bold->CanvasFont().pointSize(), 12);
    QTest::mouseMove(b, QPoint(20, 20));
    EXPECT_TRUE(shows(QStringLiteral("Search Grid")));
}

TEST(ShortHint, TextBeforeTheFirstBar)
{
    // Only the first bar counts, so "a|b|c" gives "a"; a text that begins with a bar has an empty
    // short hint.
    const struct
    {
        const char *hint, *shown;
    } cases[] = {{"plain", "plain"}, {"short|long", "short"}, {"a|b|c", "a"}, {"|only long", ""}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(zev::HintManager::shortHint(QString::fromUtf8(c.hint)), QString::fromUtf8(c.shown)) << c.hint;
}

} // namespace
