#pragma once
// The items of a list box or combo box: 8-bit byte strings kept exactly as added, shown decoded
// with the locale's code page. A sorted model keeps them in the list order (core/listorder.h).

#include "core/lineblock.h"
#include "core/listorder.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace zev {

class ListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListModel(QObject *parent = nullptr);

    bool sorted() const { return m_sorted; }
    /// Turning sorting on sorts the present items (equal ones keep their order).
    void setSorted(bool on);

    int count() const { return m_packed ? m_block.size() : static_cast<int>(m_items.size()); }
    bool isIndex(int i) const { return i >= 0 && i < count(); }
    /// The item at i; i must be an index of an item. Valid until the items change.
    std::string_view at(int i) const
    {
        return m_packed ? m_block.line(i) : std::string_view(m_items[static_cast<size_t>(i)]);
    }
    /// Packed lines are unpacked for this (see setLines).
    const std::vector<std::string> &items() const;

    /// Adds one item: at the end, or in a sorted model after the items that do not sort after
    /// it. Returns its index.
    int add(std::string text);
    /// Adds many items in one step, with the same result as adding them one by one. Returns the
    /// new index of the item that stood at trackedRow (-1 stays -1).
    int addItems(std::vector<std::string> texts, int trackedRow = -1);
    /// Replaces all items.
    void setItems(std::vector<std::string> texts);
    /// Replaces all items with the lines, kept packed (a large opened file costs its bytes, not a
    /// string per line) until a change or items() needs them one by one. A sorted model sorts
    /// them, unpacked.
    void setLines(LineBlock lines);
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
    /// Turns packed lines into separate items; the items are the same, nothing is announced.
    void unpack() const;

    mutable std::vector<std::string> m_items;
    mutable LineBlock m_block;
    mutable bool m_packed = false;
    bool m_sorted = false;
};

} // namespace zev
