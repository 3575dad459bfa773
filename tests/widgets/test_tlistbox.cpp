#include "widgets/eventguard.h"
#include "widgets/listmodel.h"
#include "widgets/tlistbox.h"
#include "testsupport.h"

#include "core/lineblock.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QLocale>
#include <QListView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// A shown list of a known size with a fixed row height, so item rows have known positions.
struct ShownList
{
    explicit ShownList(int height = 200)
    {
        box.resize(300, height);
        box.SetItemHeight(20);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    QWidget *viewport() const { return box.view()->viewport(); }
    // The centre of item row r as shown (row 0 at the top of the client area).
    static QPoint rowCentre(int r) { return QPoint(50, r * 20 + 10); }
    // A double-click as the window system delivers it: press, release, double-click, release.
    void doubleClick(const QPoint &p)
    {
        QTest::mouseDClick(box.window()->windowHandle(), Qt::LeftButton, {}, viewport()->mapTo(box.window(), p));
    }

    TListBox box;
};

void fill(TListBox &box, const Items &items)
{
    for (const auto &s : items)
        box.Add(s);
}

// ---- order of a sorted list -------------------------------------------------------------

struct SortCase
{
    const char *name;
    Items added;
    Items expected;
    std::vector<int> returned; // the index each Add returned
};

class SortedInsert : public testing::TestWithParam<SortCase>
{
};

TEST_P(SortedInsert, KeepsCaseInsensitiveOrderAndEqualItems)
{
    const SortCase &c = GetParam();
    TListBox box;
    box.SetSorted(true);
    std::vector<int> returned;
    for (const auto &s : c.added)
        returned.push_back(box.Add(s));
    EXPECT_EQ(box.Items(), c.expected);
    EXPECT_EQ(returned, c.returned);
}

// The order of the accented case: Windows' collation puts an accented letter beside its base
// letter, Linux's after the ASCII letters.
Items accentedOrder()
{
#ifdef _WIN32
    return {"AB", zevtest::system8("\xc3\xa9lan"), zevtest::system8("\xc3\x89mile"), zevtest::system8("\xc3\xa9MILE"),
            "zoe"};
#else
    return {"AB", "zoe", zevtest::system8("\xc3\xa9lan"), zevtest::system8("\xc3\x89mile"),
            zevtest::system8("\xc3\xa9MILE")};
#endif
}

std::vector<int> accentedReturns()
{
#ifdef _WIN32
    return {0, 1, 0, 0, 3};
#else
    return {0, 0, 1, 0, 4};
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SortedInsert,
    testing::Values(
        SortCase{"alphaZetaZeta", {"Zeta", "alpha", "Zeta"}, {"alpha", "Zeta", "Zeta"}, {0, 0, 2}},
        // Equal ignoring case: the later one goes after the earlier ones.
        SortCase{"caseOnlyDiffers", {"b", "B", "a", "A"}, {"a", "A", "b", "B"}, {0, 1, 0, 1}},
        SortCase{"prefixFirst", {"apple pie", "Apple", "APPLE"}, {"Apple", "APPLE", "apple pie"}, {0, 0, 1}},
        // Lower-case folding: '_' sorts before letters of either case.
        SortCase{"underscore", {"a", "_b", "B"}, {"_b", "a", "B"}, {0, 0, 2}},
        SortCase{"blanksAndEmpty", {"x", "", " ", "  "}, {"", " ", "  ", "x"}, {0, 0, 1, 2}},
        // Accented names fold too (in the system's code page).
        SortCase{"accented",
                 {zevtest::system8("\xc3\x89mile"), "zoe", zevtest::system8("\xc3\xa9lan"), "AB",
                  zevtest::system8("\xc3\xa9MILE")},
                 accentedOrder(), accentedReturns()}),
    [](const testing::TestParamInfo<SortCase> &info) { return std::string(info.param.name); });

TEST(ListCompare, IsOneOrderForAsciiAndDecodedTexts)
{
    // The ASCII fast path and the decoding path must agree, or binary search breaks.
    const Items texts = {"a", "B", "_", "z", "\xc3\xa9", "A\xc3\xa9", "a\xc3\xa9", "[", "0", ""};
    for (const auto &x : texts) {
        for (const auto &y : texts) {
            EXPECT_EQ(zev::compareListText(x, y), -zev::compareListText(y, x)) << x << " / " << y;
            for (const auto &z : texts) {
                if (zev::compareListText(x, y) < 0 && zev::compareListText(y, z) < 0)
                    EXPECT_LT(zev::compareListText(x, z), 0) << x << " < " << y << " < " << z;
            }
        }
    }
}

// The list order in a locale of its own; the tests' own locale (C) comes back afterwards.
class LocaleOrder : public testing::Test
{
protected:
    void TearDown() override { zev::setListOrderLocale(QLocale()); }
};

TEST_F(LocaleOrder, SortsByTheLocalesCollationIgnoringCase)
{
    zev::setListOrderLocale(QLocale(QStringLiteral("fr_FR")));
    TListBox box;
    box.SetSorted(true);
    box.AddItems({"Zeta", "\xc3\x89" "diteur", "alpha", "\xc3\xa9" "diteur", "Alpha", "edit", "_tmp", "zeta 2"});
    EXPECT_EQ(box.Items(), (Items{"_tmp", "alpha", "Alpha", "edit", "\xc3\x89" "diteur", "\xc3\xa9" "diteur", "Zeta",
                                  "zeta 2"}));
    EXPECT_EQ(box.Add("EDIT"), 4); // after its equals, before the accented word
}

TEST_F(LocaleOrder, AsciiTableAgreesWithTheCollator)
{
    // Random texts over letters, digits, punctuation, control characters and a few accented
    // letters: compareListText must answer as the collator does, table or not.
    const char alphabet[] = "aAbBcChHsSzZdDfFlLyY09 _-.,'~\t\x01\x7f";
    const char *accented[] = {"\xc3\xa9", "\xc3\x85", "\xc3\xb6"};
    std::vector<std::string> texts;
    unsigned x = 7;
    for (int i = 0; i < 600; ++i) {
        std::string t;
        const int len = int((x >> 4) % 5);
        for (int k = 0; k < len; ++k) {
            x = x * 1103515245u + 12345u;
            if ((x >> 9) % 13 == 0)
                t += accented[(x >> 14) % 3];
            else
                t += alphabet[(x >> 16) % (sizeof alphabet - 1)];
        }
        x = x * 1103515245u + 12345u;
        texts.push_back(std::move(t));
    }
    const struct
    {
        const char *locale;
        bool byTable;          // whether every ASCII text may take the table
        const char *collated;  // characters of the locale's contractions, left to the collator
    } locales[] = {{"en_US", true, ""},     {"de_DE", true, ""},      {"fr_FR", true, ""},
                   {"sv_SE", true, ""},     {"cs_CZ", false, "ch"},   {"da_DK", false, "a"},
                   {"hu_HU", false, "csz"}, {"cy_GB", false, "cdfl"}};
    for (const auto &l : locales) {
        SCOPED_TRACE(l.locale);
        const QLocale locale(QString::fromLatin1(l.locale));
        zev::setListOrderLocale(locale);
#ifndef _WIN32 // which locales agree with the table depends on the system's collation
        EXPECT_EQ(zev::listOrderComparesAsciiByRank(), l.byTable);
        const std::string collated = zev::listOrderCollatedAscii();
        for (const char *c = l.collated; *c; ++c)
            EXPECT_NE(collated.find(*c), std::string::npos) << *c << " in " << collated;
        if (l.byTable)
            EXPECT_EQ(collated, "");
#endif
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        int mismatches = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i; j < texts.size(); j += 7) {
                const int expected = collator.compare(QString::fromUtf8(texts[i]), QString::fromUtf8(texts[j]));
                const int got = zev::compareListText(texts[i], texts[j]);
                if ((expected < 0) != (got < 0) || (expected > 0) != (got > 0))
                    ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(ListBatch, AddItemsEqualsOneByOneAdds)
{
    // Many equal-ignoring-case names, some already present: the batch must land exactly where
    // single adds would put them, equal ones in arrival order.
    Items present = {"delta", "Bravo", "alpha", "DELTA"};
    Items batch;
    const char *stems[] = {"alpha", "Alpha", "charlie", "delta", "Delta", "echo", "bravo", "", "Zulu"};
    for (int i = 0; i < 200; ++i)
        batch.push_back(std::string(stems[(i * 7) % 9]) + (i % 3 == 0 ? "" : std::to_string(i % 4)));

    for (bool sorted : {true, false}) {
        TListBox single;
        TListBox batched;
        single.SetSorted(sorted);
        batched.SetSorted(sorted);
        fill(single, present);
        fill(batched, present);
        fill(single, batch);
        auto tester = std::make_unique<QAbstractItemModelTester>(batched.view()->model());
        batched.AddItems(batch);
        EXPECT_EQ(batched.Items(), single.Items()) << "sorted " << sorted;
        EXPECT_EQ(batched.Count(), static_cast<int>(present.size() + batch.size()));
    }
}

TEST(ListBatch, SelectionStaysOnItsItem)
{
    TListBox box;
    box.SetSorted(true);
    fill(box, {"m", "x"});
    box.SetItemIndex(1); // "x"
    box.AddItems({"a", "b", "y", "n"});
    ASSERT_EQ(box.ItemIndex(), 4);
    EXPECT_EQ(box.Item(box.ItemIndex()), "x");
}

TEST(ListSorting, TurningSortOnSortsPresentItems)
{
    TListBox box;
    fill(box, {"Zeta", "alpha", "Zeta", "Beta"});
    EXPECT_EQ(box.Items(), (Items{"Zeta", "alpha", "Zeta", "Beta"}));
    box.SetSorted(true);
    EXPECT_EQ(box.Items(), (Items{"alpha", "Beta", "Zeta", "Zeta"}));
    box.SetItems({"c", "B", "a"});
    EXPECT_EQ(box.Items(), (Items{"a", "B", "c"}));
    EXPECT_EQ(box.ItemIndex(), -1);
}

// ---- items and errors -------------------------------------------------------------------

TEST(ListItems, IndexWithoutItemFailsWithTheIndex)
{
    TListBox box;
    fill(box, {"one", "two"});
    struct Case { int index; const char *message; };
    const Case cases[] = {{-1, "List index out of bounds (-1)"}, {2, "List index out of bounds (2)"},
                          {100000, "List index out of bounds (100000)"}};
    for (const Case &c : cases) {
        try {
            (void)box.Item(c.index);
            ADD_FAILURE() << "no failure for " << c.index;
        } catch (const zev::Error &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
        EXPECT_THROW(box.SetItem(c.index, "x"), zev::Error);
    }
    EXPECT_EQ(box.Items(), (Items{"one", "two"}));
    box.Clear();
    EXPECT_THROW((void)box.Item(0), zev::Error);
}

TEST(ListItems, BytesKeptExactlyAndShownDecoded)
{
    TListBox box;
    const std::string raw = std::string("a\tb\0c", 5) + "\xff";
    box.Add(raw);
    box.Add(zevtest::system8("gr\xc3\xbc\xc3\x9f"));
    EXPECT_EQ(box.Item(0), raw);
    EXPECT_EQ(box.view()->model()->index(1, 0).data().toString(), QString::fromUtf8("gr\xc3\xbc\xc3\x9f"));
}

TEST(ListItems, HugeItemKeptWholeButShownOnlyAsFarAsARowHolds)
{
    // An opened file without line breaks is one item of many megabytes; a row of a list that
    // never scrolls sideways shows a few hundred characters of it.
    TListBox box;
    box.resize(530, 400);
    const std::string huge(20 * 1024 * 1024, 'Z');
    box.Add("short");
    box.Add(huge);
    EXPECT_EQ(box.Item(1), huge);
    const QString shown = box.view()->model()->index(1, 0).data().toString();
    EXPECT_GE(shown.size(), 1000);
    EXPECT_LT(shown.size(), 100000);
    EXPECT_EQ(shown, QString(shown.size(), QLatin1Char('Z')));
    EXPECT_EQ(box.view()->model()->index(0, 0).data().toString(), QStringLiteral("short"));
}

TEST(ListItems, ReplacingAnItemOfAnUnsortedListKeepsPlaceAndSelection)
{
    TListBox box;
    fill(box, {"Notes.txt", "Paint", "README"});
    box.SetItemIndex(1);
    box.SetItem(1, "Paint.net");
    box.SetItem(2, "");
    EXPECT_EQ(box.Items(), (Items{"Notes.txt", "Paint.net", ""}));
    EXPECT_EQ(box.ItemIndex(), 1);
}

TEST(ListItems, PackedLinesReadAsItemsAndTurnIntoItemsOnAChange)
{
    zev::LineBlock lines;
    for (const char *l : {"first", "", "th\xffird"}) {
        lines.appendBytes(l, l + std::strlen(l));
        lines.endLine();
    }
    TListBox box;
    fill(box, {"old"});
    box.SetItemIndex(0);
    box.SetLines(lines);
    EXPECT_EQ(box.Count(), 3);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Item(2), "th\xffird");
    EXPECT_EQ(box.view()->model()->index(0, 0).data().toString(), QStringLiteral("first"));
    EXPECT_THROW((void)box.Item(3), zev::Error);
    box.SetItem(1, "second"); // a change works on the items one by one
    box.Add("fourth");
    EXPECT_EQ(box.Items(), (Items{"first", "second", "th\xffird", "fourth"}));

    TListBox sorted;
    sorted.SetSorted(true);
    sorted.SetLines(lines);
    EXPECT_EQ(sorted.Items(), (Items{"", "first", "th\xffird"}));
    sorted.SetLines(zev::LineBlock());
    EXPECT_EQ(sorted.Count(), 0);
}

TEST(ListSelection, ProgramSelectionAndDeselection)
{
    TListBox box;
    EXPECT_EQ(box.ItemIndex(), -1);
    fill(box, {"a", "b", "c"});
    EXPECT_EQ(box.ItemIndex(), -1);
    for (int i : {2, 0, -1, 1, 3, 1, -5}) {
        box.SetItemIndex(i);
        EXPECT_EQ(box.ItemIndex(), (i >= 0 && i < 3) ? i : -1) << i;
    }
    box.SetItemIndex(1);
    box.Add("d"); // appended after the selection: unchanged
    EXPECT_EQ(box.ItemIndex(), 1);
    box.Clear();
    EXPECT_EQ(box.ItemIndex(), -1);
}

// ---- the item under a point -------------------------------------------------------------

TEST(ListItemFromPoint, AnswersAsTheListBoxQuery)
{
    ShownList list;
    const int rowsShown = list.viewport()->height() / 20;
    ASSERT_GE(rowsShown, 5);

    // Empty list: flag set, so the answer lies above the count.
    EXPECT_EQ(list.box.ItemFromPoint(10, 10), 0x10000);

    fill(list.box, {"a", "b", "c", "d", "e"});
    struct Case { QPoint p; int expected; };
    const Case cases[] = {
        {ShownList::rowCentre(0), 0},
        {ShownList::rowCentre(3), 3},
        {QPoint(1, 3 * 20), 3},                      // first pixel of row 3
        {QPoint(1, 3 * 20 - 1), 2},                  // last pixel of row 2
        {ShownList::rowCentre(5), 0x10000 | 4},      // below the last item: nearest is the last
        {QPoint(50, list.viewport()->height() + 40), 0x10000 | 4},
        {QPoint(-5, 3 * 20 + 10), 0x10000 | 3},      // left of the client area
    };
    for (const Case &c : cases)
        EXPECT_EQ(list.box.ItemFromPoint(c.p.x(), c.p.y()), c.expected) << c.p.x() << "," << c.p.y();
}

TEST(ListItemFromPoint, FollowsScrollingAndLongLists)
{
    ShownList list;
    Items many;
    for (int i = 0; i < 70000; ++i)
        many.push_back("item " + std::to_string(i));
    list.box.AddItems(many);

    list.box.SetTopIndex(10);
    EXPECT_EQ(list.box.TopIndex(), 10);
    EXPECT_EQ(list.box.ItemFromPoint(5, ShownList::rowCentre(2).y()), 12);

    // Beyond 65535 the index is not cut to 16 bits, and "outside" still lies above the count.
    list.box.SetTopIndex(69990);
    const int top = list.box.TopIndex();
    ASSERT_GT(top, 65535);
    EXPECT_EQ(list.box.ItemFromPoint(5, ShownList::rowCentre(1).y()), top + 1);
    const int vpHeight = list.viewport()->height();
    const int below = list.box.ItemFromPoint(5, vpHeight + 5);
    EXPECT_GE(below, list.box.Count());
    EXPECT_EQ(below & 0xffff, (top + (vpHeight - 1) / 20) & 0xffff);
    EXPECT_GE(list.box.ItemFromPoint(-1, 5), list.box.Count());
}

// ---- user events ------------------------------------------------------------------------

struct Recorder
{
    explicit Recorder(TListBox &box)
    {
        box.OnClick = [this](QObject *s) { clicks.push_back(static_cast<TListBox *>(s)->ItemIndex()); };
        box.OnDblClick = [this](QObject *s) { dblClicks.push_back(static_cast<TListBox *>(s)->ItemIndex()); };
        box.OnMouseMove = [this](QObject *, Qt::KeyboardModifiers, int x, int y) { moves.emplace_back(x, y); };
        box.OnMouseDown = [this](QObject *, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            downs.push_back({b, QPoint(x, y)});
        };
    }
    struct Down { Qt::MouseButton button; QPoint p; };
    std::vector<int> clicks;    // ItemIndex seen by each OnClick
    std::vector<int> dblClicks; // ItemIndex seen by each OnDblClick
    std::vector<QPoint> moves;
    std::vector<Down> downs;
};

TEST(ListEvents, ClickRaisedByMouseAndKeysButNotByTheProgram)
{
    ShownList list;
    fill(list.box, {"a", "b", "c", "d"});
    Recorder rec(list.box);

    list.box.SetItemIndex(2);
    list.box.SetItemIndex(-1);
    EXPECT_TRUE(rec.clicks.empty());

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ShownList::rowCentre(1));
    EXPECT_EQ(rec.clicks, (std::vector<int>{1}));
    // The same item again is another click: a second pick of it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ShownList::rowCentre(1));
    EXPECT_EQ(rec.clicks, (std::vector<int>{1, 1}));
    ASSERT_EQ(rec.downs.size(), 2u);
    EXPECT_EQ(rec.downs[0].button, Qt::LeftButton);
    EXPECT_EQ(rec.downs[0].p, ShownList::rowCentre(1));

    EXPECT_TRUE(list.box.view()->hasFocus());
    QTest::keyClick(list.box.view(), Qt::Key_Down);
    EXPECT_EQ(rec.clicks, (std::vector<int>{1, 1, 2}));
    QTest::keyClick(list.box.view(), Qt::Key_End);
    EXPECT_EQ(rec.clicks.back(), 3);
    const size_t before = rec.clicks.size();
    QTest::keyClick(list.box.view(), Qt::Key_Down); // already on the last item: no change
    EXPECT_EQ(rec.clicks.size(), before);
}

TEST(ListEvents, PressesThatSelectNothing)
{
    ShownList list;
    fill(list.box, {"a", "b"});
    Recorder rec(list.box);
    list.box.SetItemIndex(0);

    struct Case { const char *what; Qt::MouseButton button; QPoint p; };
    const Case cases[] = {{"below the items", Qt::LeftButton, ShownList::rowCentre(4)},
                          {"right button on an item", Qt::RightButton, ShownList::rowCentre(1)}};
    for (const Case &c : cases) {
        QTest::mouseClick(list.viewport(), c.button, {}, c.p);
        EXPECT_EQ(list.box.ItemIndex(), 0) << c.what;
        EXPECT_TRUE(rec.clicks.empty()) << c.what;
        ASSERT_FALSE(rec.downs.empty());
        EXPECT_EQ(rec.downs.back().button, c.button) << c.what;
    }
    EXPECT_EQ(rec.downs.size(), 2u);
}

struct KeepCase
{
    const char *what;
    std::function<void(ShownList &)> gesture;
    std::optional<int> expectedIndex; ///< nullopt: any item, as long as one is selected
};

TEST(ListSelection, TheUserCannotClearIt)
{
    const KeepCase cases[] = {
        {"Ctrl+click on the selected item",
         [](ShownList &l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, ShownList::rowCentre(1)); },
         1},
        {"Ctrl+Space", [](ShownList &l) { QTest::keyClick(l.box.view(), Qt::Key_Space, Qt::ControlModifier); }, 1},
        {"Ctrl+Space after Ctrl+Up",
         [](ShownList &l) {
             QTest::keyClick(l.box.view(), Qt::Key_Up, Qt::ControlModifier);
             QTest::keyClick(l.box.view(), Qt::Key_Space, Qt::ControlModifier);
         },
         std::nullopt},
        {"Ctrl+click on another item",
         [](ShownList &l) { QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, ShownList::rowCentre(2)); },
         2},
    };
    for (const KeepCase &c : cases) {
        ShownList list;
        fill(list.box, {"a", "b", "c"});
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ShownList::rowCentre(1));
        ASSERT_EQ(list.box.ItemIndex(), 1);
        c.gesture(list);
        if (c.expectedIndex)
            EXPECT_EQ(list.box.ItemIndex(), *c.expectedIndex) << c.what;
        else
            EXPECT_GE(list.box.ItemIndex(), 0) << c.what;
    }
}

TEST(ListEvents, DoubleClickSelectsAndRaisesOnce)
{
    ShownList list;
    fill(list.box, {"a", "b", "c"});
    Recorder rec(list.box);

    list.doubleClick(ShownList::rowCentre(2));
    EXPECT_EQ(rec.dblClicks, (std::vector<int>{2}));
    EXPECT_EQ(rec.clicks, (std::vector<int>{2})); // the first press and release is the click
    EXPECT_EQ(list.box.ItemIndex(), 2);

    // On the empty part of a list with no selection the double-click still comes, with -1.
    list.box.SetItemIndex(-1);
    list.doubleClick(ShownList::rowCentre(5));
    EXPECT_EQ(rec.dblClicks, (std::vector<int>{2, -1}));
    EXPECT_EQ(rec.clicks.size(), 1u);
}

TEST(ListEvents, MouseMoveGivesClientCoordinates)
{
    ShownList list;
    fill(list.box, {"a", "b", "c"});
    Recorder rec(list.box);
    const QPoint points[] = {QPoint(7, 3), QPoint(120, 45), QPoint(1, 70)};
    for (const QPoint &p : points) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), list.viewport()->mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
    }
    EXPECT_EQ(rec.moves, (std::vector<QPoint>(std::begin(points), std::end(points))));
    EXPECT_TRUE(list.viewport()->hasMouseTracking());

    // What the window's handler does with it: the hint is the item under the pointer.
    list.box.OnMouseMove = [&](QObject *, Qt::KeyboardModifiers, int x, int y) {
        const int i = list.box.ItemFromPoint(x, y);
        list.box.SetHint(i >= 0 && i < list.box.Count() ? QString::fromStdString(list.box.Item(i)) : QString());
    };
    EXPECT_TRUE(list.box.property("Hint").isValid());
    QTest::mouseMove(list.viewport(), ShownList::rowCentre(1));
    EXPECT_EQ(list.box.Hint(), QStringLiteral("b"));
    QTest::mouseMove(list.viewport(), ShownList::rowCentre(6));
    EXPECT_EQ(list.box.Hint(), QString());
}

TEST(ListEvents, HandlerFailureFromUserInputIsReported)
{
    ShownList list;
    fill(list.box, {"a", "b"});
    QStringList reported;
    zev::setExceptionReporter([&](const zev::Error &e) { reported << e.message(); });
    list.box.OnClick = [&](QObject *) { (void)list.box.Item(-1); };
    list.box.OnDblClick = [](QObject *) { throw zev::Error(QStringLiteral("dbl")); };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, ShownList::rowCentre(1));
    list.doubleClick(ShownList::rowCentre(0));
    zev::setExceptionReporter({});
    // The double-click's first press and release is a click too.
    EXPECT_EQ(reported.join(u'|').toStdString(),
              "List index out of bounds (-1)|List index out of bounds (-1)|dbl");
}

// ---- appearance and stacking ------------------------------------------------------------

TEST(ListLook, ItemHeightIsTheRowHeight)
{
    ShownList list;
    fill(list.box, {"a", "b", "c"});
    for (int h : {27, 22, 20}) {
        list.box.SetItemHeight(h);
        EXPECT_EQ(list.box.ItemHeight(), h);
        const QRect r0 = list.box.view()->visualRect(list.box.view()->model()->index(0, 0));
        const QRect r2 = list.box.view()->visualRect(list.box.view()->model()->index(2, 0));
        EXPECT_EQ(r0.height(), h);
        EXPECT_EQ(r2.top() - r0.top(), 2 * h);
        // A click anywhere across the row hits it: rows span the client width.
        EXPECT_EQ(list.box.view()->indexAt(QPoint(list.viewport()->width() - 2, h + 1)).row(), 1);
    }
}

TEST(ListLook, ColourPaintsTheBackground)
{
    ShownList list;
    list.box.SetColor(0x63d1ee); // RGB(238,209,99)
    EXPECT_EQ(list.box.view()->palette().color(QPalette::Base), QColor(238, 209, 99));
    const QImage shot = list.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 3), QColor(238, 209, 99));
}

TEST(ListStacking, BringToFrontAndSendToBack)
{
    QWidget panel;
    panel.resize(200, 200);
    auto *programs = new TListBox(&panel);
    auto *files = new TListBox(&panel);
    for (TListBox *l : {programs, files})
        l->setGeometry(0, 0, 200, 200);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    auto front = [&] {
        QWidget *w = panel.childAt(100, 100);
        while (w && w->parentWidget() != &panel)
            w = w->parentWidget();
        return w;
    };
    EXPECT_EQ(front(), files);
    programs->BringToFront();
    EXPECT_EQ(front(), programs);
    programs->SendToBack();
    EXPECT_EQ(front(), files);
    files->SendToBack();
    EXPECT_EQ(front(), programs);
}

} // namespace
