#include "widgets/tcombobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

const QString kCaption = QStringLiteral("Stored Folder Paths");

// The stored-paths box as the window sets it up.
struct StoredPaths
{
    StoredPaths()
    {
        combo.SetSorted(true);
        combo.SetDropDownCount(12);
        combo.SetItemHeight(23);
        combo.SetText(kCaption);
        combo.resize(433, 31);
    }
    void show()
    {
        combo.show();
        combo.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
    }
    TComboBox combo;
};

TEST(ComboEntries, SortedPlaceCaseIgnoredDuplicatesKeptTextUntouched)
{
    StoredPaths p;
    struct Step { const char *entry; int index; };
    const Step steps[] = {{"/home/u/Docs/*.* PC1", 0}, {"/data/*.* PC1", 0}, {"/Home/u/docs/*.* PC1", 2},
                          {"/data/*.* PC1", 1},        {"/DATA/*.* PC2", 2}, {"", 0}};
    for (const Step &s : steps)
        EXPECT_EQ(p.combo.Add(s.entry), s.index) << s.entry;
    EXPECT_EQ(p.combo.Items(), (Items{"", "/data/*.* PC1", "/data/*.* PC1", "/DATA/*.* PC2", "/home/u/Docs/*.* PC1",
                                      "/Home/u/docs/*.* PC1"}));
    // Adding chose nothing and left the text field alone.
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    EXPECT_EQ(p.combo.Text(), kCaption);

    // Exact, case-sensitive search; the first of equal entries.
    EXPECT_EQ(p.combo.IndexOf("/data/*.* PC1"), 1);
    EXPECT_EQ(p.combo.IndexOf("/Data/*.* PC1"), -1);
    EXPECT_EQ(p.combo.IndexOf("/Home/u/docs/*.* PC1"), 5);
}

TEST(ComboEntries, LoadedEntriesAreSortedAnewWithNothingChosen)
{
    StoredPaths p;
    p.combo.SetItems({"b PC", "A PC", "", "a PC"});
    EXPECT_EQ(p.combo.Items(), (Items{"", "A PC", "a PC", "b PC"}));
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    EXPECT_EQ(p.combo.Text(), kCaption);
    EXPECT_EQ(p.combo.box()->count(), 4);

    TComboBox unsorted;
    unsorted.SetItems({"b", "a"});
    EXPECT_EQ(unsorted.Items(), (Items{"b", "a"}));
    unsorted.SetSorted(true);
    EXPECT_EQ(unsorted.Items(), (Items{"a", "b"}));
}

TEST(ComboEntries, IndexWithoutEntryReadsEmptyAndDeletesNothing)
{
    StoredPaths p;
    p.combo.SetItems({"x", "y"});
    for (int i : {-1, 2, 1000}) {
        EXPECT_EQ(p.combo.Item(i), "") << i;
        p.combo.Delete(i);
    }
    EXPECT_EQ(p.combo.Items(), (Items{"x", "y"}));
    EXPECT_EQ(p.combo.Item(1), "y");
}

TEST(ComboSelection, FollowsItsEntryAndDeletingItChoosesNothing)
{
    StoredPaths p;
    p.combo.SetItems({"b", "d", "f"});
    p.combo.SetItemIndex(1);
    EXPECT_EQ(p.combo.Text(), QStringLiteral("d"));

    p.combo.Add("a"); // before the chosen one
    EXPECT_EQ(p.combo.ItemIndex(), 2);
    p.combo.Add("z"); // after it
    EXPECT_EQ(p.combo.ItemIndex(), 2);
    EXPECT_EQ(p.combo.Item(p.combo.ItemIndex()), "d");
    p.combo.Delete(0);
    EXPECT_EQ(p.combo.ItemIndex(), 1);
    EXPECT_EQ(p.combo.Text(), QStringLiteral("d"));

    p.combo.Delete(p.combo.ItemIndex());
    EXPECT_EQ(p.combo.Items(), (Items{"b", "f", "z"}));
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    EXPECT_EQ(p.combo.Text(), QStringLiteral("d")); // the text field keeps what it showed

    p.combo.SetItemIndex(0);
    p.combo.SetItemIndex(-1);
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    EXPECT_EQ(p.combo.Text(), QStringLiteral("b"));
}

TEST(ComboEvents, ClickOnChoosingButNotOnProgramSelection)
{
    StoredPaths p;
    p.combo.SetItems({"/a/*.* PC", "/b/*.* PC", "/c/*.* PC"});
    p.show();
    std::vector<std::pair<int, QString>> clicks; // index and text field at each OnClick
    p.combo.OnClick = [&](QObject *s) {
        auto *c = static_cast<TComboBox *>(s);
        clicks.emplace_back(c->ItemIndex(), c->Text());
    };

    p.combo.SetItemIndex(2);
    p.combo.SetItemIndex(-1);
    p.combo.Add("/0/*.* PC");
    EXPECT_TRUE(clicks.empty());

    // Chosen from the drop-down list with the mouse. Opening the list takes the focus from the
    // text field, which shows an entry's text: that chooses nothing.
    p.combo.box()->showPopup();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    QAbstractItemView *list = p.combo.box()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect r = list->visualRect(list->model()->index(2, 0));
    EXPECT_EQ(r.height(), 23);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_pair(2, QStringLiteral("/b/*.* PC")));

    // Moved with the arrow keys in the closed box.
    QTest::keyClick(p.combo.box(), Qt::Key_Down);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], std::make_pair(3, QStringLiteral("/c/*.* PC")));
    QTest::keyClick(p.combo.box(), Qt::Key_Down); // already the last entry
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(ComboEvents, KeyDownComesFirstAndDeleteRemovesTheChosenEntry)
{
    StoredPaths p;
    p.combo.SetItems({"/a/*.* PC", "/b/*.* PC", "/c/*.* PC"});
    p.show();
    std::vector<int> keys;
    QString textSeen;
    // The window's handler: Delete (46) removes the chosen entry, whatever the shift state.
    p.combo.OnKeyDown = [&](QObject *s, int &key, Qt::KeyboardModifiers) {
        auto *c = static_cast<TComboBox *>(s);
        keys.push_back(key);
        textSeen = c->Text();
        if (key == 46)
            c->Delete(c->ItemIndex());
    };

    p.combo.SetItemIndex(1);
    QLineEdit *edit = p.combo.box()->lineEdit();
    edit->setCursorPosition(0);
    QTest::keyClick(p.combo.box(), Qt::Key_Delete);
    EXPECT_EQ(keys, (std::vector<int>{46}));
    EXPECT_EQ(textSeen, QStringLiteral("/b/*.* PC")); // before the text field handled the key
    EXPECT_EQ(p.combo.Items(), (Items{"/a/*.* PC", "/c/*.* PC"}));
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    // The key went on to the text field, which deleted the character after the caret.
    EXPECT_EQ(p.combo.Text(), QStringLiteral("b/*.* PC"));

    // With nothing chosen, Delete removes no entry.
    QTest::keyClick(p.combo.box(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(p.combo.Count(), 2);
    EXPECT_EQ(keys, (std::vector<int>{46, 16, 46})); // the Shift key itself comes first

    QTest::keyClick(p.combo.box(), Qt::Key_Return);
    EXPECT_EQ(keys.back(), 13);
}

TEST(ComboEvents, KeySetToZeroIsSwallowed)
{
    StoredPaths p;
    p.show();
    p.combo.SetText(QStringLiteral("abc"));
    p.combo.OnKeyDown = [](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == 'X')
            key = 0;
    };
    QTest::keyClicks(p.combo.box(), QStringLiteral("xy"));
    EXPECT_EQ(p.combo.Text(), QStringLiteral("abcy"));
}

TEST(ComboText, TypedTextChangesNoEntry)
{
    StoredPaths p;
    p.combo.SetItems({"/a/*.* PC", "/b/*.* PC"});
    p.show();
    int clicks = 0;
    p.combo.OnClick = [&](QObject *) { ++clicks; };
    p.combo.box()->lineEdit()->selectAll();
    QTest::keyClicks(p.combo.box(), QStringLiteral("/new/*.* PC"));
    QTest::keyClick(p.combo.box(), Qt::Key_Return);
    EXPECT_EQ(p.combo.Text(), QStringLiteral("/new/*.* PC"));
    EXPECT_EQ(p.combo.Items(), (Items{"/a/*.* PC", "/b/*.* PC"}));
    EXPECT_EQ(p.combo.ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

} // namespace
