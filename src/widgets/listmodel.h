#pragma once
// The items of a list box or combo box: 8-bit byte strings kept exactly as added, shown decoded
// with the locale's code page. A sorted model keeps them in the one list order below.

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace zev {

/// The order of sorted lists and of the stored-paths box: alphabetical with letter case ignored.
/// Texts are compared by their case-folded characters (decoded with the locale's code page;
/// plain ASCII texts are compared byte-wise on their lower-case forms, which gives the same
/// result faster). Returns <0, 0 or >0; 0 means "equal ignoring case", and such items all remain.
int compareListText(const std::string &a, const std::string &b);

class ListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListModel(QObject *parent = nullptr);

    bool sorted() const { return m_sorted; }
    /// Turning sorting on sorts the present items (equal ones keep their order).
    void setSorted(bool on);

    int count() const { return static_cast<int>(m_items.size()); }
    bool isIndex(int i) const { return i >= 0 && i < count(); }
    /// The item at i; i must be an index of an item.
    const std::string &at(int i) const { return m_items[static_cast<size_t>(i)]; }
    const std::vector<std::string> &items() const { return m_items; }

    /// Adds one item: at the end, or in a sorted model after the items that do not sort after
    /// it. Returns its index.
    int add(std::string text);
    /// Adds many items in one step, with the same result as adding them one by one. Returns the
    /// new index of the item that stood at trackedRow (-1 stays -1).
    int addItems(std::vector<std::string> texts, int trackedRow = -1);
    /// Replaces all items.
    void setItems(std::vector<std::string> texts);
    /// Replaces item i; in a sorted model the new text moves to its place. Returns its index.
    int setItem(int i, std::string text);
    /// Removes item i (i must be an index of an item).
    void remove(int i);
    void clear();
    /// The index of the first item equal to text byte for byte, or -1.
    int indexOf(const std::string &text) const;

    /// The index a new item equal to text would get in a sorted model.
    int insertPosition(const std::string &text) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::string> m_items;
    bool m_sorted = false;
};

} // namespace zev
