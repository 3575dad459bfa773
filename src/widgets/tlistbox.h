#pragma once
// A list box of 8-bit text items: one column, every row ItemHeight pixels high, so that a list
// of a hundred thousand items scrolls and answers point queries at once. A sorted list keeps its
// items in zev::compareListText order. Used visibly (the programs list, the file list) and
// hidden, as a plain carrier of lines.
//
// Events: OnClick when the user clicks an item or moves the selection with the keyboard (never
// when the program sets the selection); OnDblClick for a double-click anywhere in the list;
// OnMouseDown and OnMouseMove with the pointer in the list's client area.

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QListView;

namespace zev {
class LineBlock;
class ListModel;
class ListBoxView;
} // namespace zev

class TListBox : public QWidget
{
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);
    ~TListBox() override;

    bool Sorted() const;
    /// Turning sorting on sorts the present items; the selection is cleared.
    void SetSorted(bool on);

    int Count() const;
    /// The item at i; fails with "List index out of bounds (%d)" when i is no item's index.
    std::string Item(int i) const;
    /// Item i without a copy, valid until the items change; i must be an item's index.
    std::string_view ItemView(int i) const;
    /// Replaces item i (the same failure for an index without item). In an unsorted list the
    /// item stays in its place and the selection stays as it was; in a sorted list the new text
    /// goes to its sorted place.
    void SetItem(int i, std::string text);
    /// Adds an item (at the end, or at its sorted place) and returns its index.
    int Add(std::string text);
    /// Adds many items at once, with the result of adding them one by one.
    void AddItems(std::vector<std::string> texts);
    /// Replaces all items (sorted in a sorted list); no item is selected afterwards.
    void SetItems(std::vector<std::string> texts);
    /// Replaces all items with the lines of a block, kept packed: a list of a million lines
    /// costs their bytes, not a string each (as SetItems otherwise). No item selected afterwards.
    void SetLines(zev::LineBlock lines);
    /// The items one by one (a packed list is unpacked for this).
    const std::vector<std::string> &Items() const;
    void Clear();

    /// The selected item's index, -1 when none.
    int ItemIndex() const;
    /// Selects item i and scrolls it into view; -1 or any index without item deselects.
    /// Raises no event.
    void SetItemIndex(int i);

    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    int Color() const { return m_color; }
    void SetColor(int colour);
    /// The item text colour.
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);

    /// The index of the first item shown at the top.
    int TopIndex() const;
    void SetTopIndex(int i);

    /// The item under a point of the client area, as the list-box item query answers: the
    /// nearest item's index with the "outside" flag 1 in the high 16 bits when the point is on
    /// no item (an empty list answers 0x10000). Taken as a signed index the answer is below
    /// Count() exactly when the point is on an item. Indexes are never cut to 16 bits, and in a
    /// list of more than 65535 items the outside flag sits higher, so that this stays true.
    int ItemFromPoint(int x, int y) const;

    /// The dynamic property "Hint" that the hint window shows.
    QString Hint() const;
    void SetHint(const QString &hint);

    /// Raises the list above its siblings / lowers it below them.
    void BringToFront();
    void SendToBack();

    /// The inner view (tests and the benchmark drive it).
    QListView *view() const;

    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnDblClick;
    std::function<void(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;

private:
    friend class zev::ListBoxView;
    void applyColours();
    void raiseClick();

    zev::ListModel *m_model;
    zev::ListBoxView *m_view;
    int m_itemHeight = 16;
    int m_color = 0xffffff;
    int m_fontColor = 0;
};
