#pragma once
// An editable drop-down box of 8-bit text entries (the stored-paths box). A sorted box keeps its
// entries in zev::compareListText order, equal entries all kept; an added entry goes to its
// sorted place. Text typed into the text field changes no entry.
//
// Events: OnClick when the user chooses an entry in the drop-down list, or changes the selection
// with the keyboard or the wheel in the closed box (the text field already shows the entry);
// never when the program sets the selection. OnKeyDown for every key pressed while the box has
// the focus, before the box's own handling; a handler that sets the key to 0 swallows it.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace zev {
class ListModel;
class ComboBoxView;
} // namespace zev

class QComboBox;

class TComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);
    ~TComboBox() override;

    bool Sorted() const;
    /// Turning sorting on sorts the present entries; the selection is cleared, the text stays.
    void SetSorted(bool on);

    int Count() const;
    /// Entry i; an index without an entry gives an empty text.
    std::string Item(int i) const;
    /// Adds an entry at the end or at its sorted place and returns its index; the selection
    /// stays on the entry it was on and the text field is not changed.
    int Add(std::string text);
    /// Deletes entry i; an index without an entry deletes nothing. Deleting the selected entry
    /// leaves no entry selected and the text field as it was.
    void Delete(int i);
    /// The index of the first entry equal to text byte for byte (case counts), or -1.
    int IndexOf(const std::string &text) const;
    /// Replaces all entries (sorted anew in a sorted box); no entry is selected afterwards and
    /// the text field is not changed.
    void SetItems(std::vector<std::string> texts);
    const std::vector<std::string> &Items() const;
    void Clear();

    /// The text field.
    QString Text() const;
    void SetText(const QString &text);

    /// The selected entry's index, -1 when none.
    int ItemIndex() const;
    /// Selects entry i and shows it in the text field; -1 or an index without an entry
    /// deselects and leaves the text field as it is. Raises no event.
    void SetItemIndex(int i);

    int DropDownCount() const;
    void SetDropDownCount(int lines);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    int Color() const { return m_color; }
    void SetColor(int colour);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);

    /// The inner box (tests drive it).
    QComboBox *box() const;

    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)> OnKeyDown;

private:
    friend class zev::ComboBoxView;
    // Runs a change of the entries with the selection and the text field kept as they were
    // (the selected entry followed to its new index, or none).
    template <typename Change>
    void keepSelection(Change &&change);
    void applyColours();

    zev::ListModel *m_model;
    zev::ComboBoxView *m_box;
    int m_itemHeight = 16;
    int m_color = 0xffffff;
    int m_fontColor = 0;
};
