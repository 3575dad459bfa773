/*
 * Holds list items in one of two forms: a vector of separate strings, or a packed block of lines
 * that count() and at() read directly. Methods that edit or search single items turn the block
 * into strings first, while replacing or clearing everything drops it. A sorted model stable-sorts
 * whole sets and finds the place for a single addition with insertPosition. Changes to the rows
 * are announced through the begin and end calls or dataChanged, so attached views stay in step.
 */
#include "widgets/listmodel.h"

#include "core/text8.h"

#include <algorithm>

namespace zev {

namespace {
// A row shows at most this many characters of its item: far more than the list's width holds
// (the list never scrolls sideways), and few enough that painting a row of an opened file's
// line of many megabytes does not hold the window.
constexpr qsizetype kMaxShownChars = 4096;
} // namespace

ListModel::ListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ListModel::unpack() const
{
    if (!m_packed)
        return;
    // The block is read before it is emptied. count() and at() choose the form by m_packed, and
    // both forms give the same rows, so views need no signal.
    m_items = m_block.toList();
    m_block = LineBlock();
    m_packed = false;
}

const std::vector<std::string> &ListModel::items() const
{
    unpack();
    return m_items;
}

void ListModel::setSorted(bool on)
{
    if (m_sorted == on)
        return;
    unpack();
    m_sorted = on;
    // Switching sorting off leaves the items in their present order, and fewer than two items are
    // already in order, so neither case resets the views.
    if (!on || m_items.size() < 2)
        return;
    beginResetModel();
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    endResetModel();
}

int ListModel::insertPosition(const std::string &text) const
{
    // A sorted model is never packed: setSorted unpacks before setting the flag and setLines goes
    // through setItems. m_items is therefore complete here.
    return sortedInsertPosition(m_items, text);
}

int ListModel::add(std::string text)
{
    unpack();
    const int row = m_sorted ? insertPosition(text) : count();
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(m_items.begin() + row, std::move(text));
    endInsertRows();
    return row;
}

int ListModel::addItems(std::vector<std::string> texts, int trackedRow)
{
    if (texts.empty())
        return trackedRow;
    unpack();
    if (!m_sorted) {
        // Appending leaves earlier rows where they are, so trackedRow is returned unchanged. With
        // 5 items present and 3 new ones, rows 5 to 7 are announced.
        const int first = count();
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
        m_items.insert(m_items.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
        endInsertRows();
        return trackedRow;
    }
    // One stable sort of the batch and one merge in which the items already present come first
    // among equals: the order one-by-one adds would give, without a re-sort per item.
    auto less = [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; };
    std::stable_sort(texts.begin(), texts.end(), less);
    std::vector<std::string> merged;
    merged.reserve(m_items.size() + texts.size());
    int newTracked = -1;
    size_t i = 0;
    size_t j = 0;
    while (i < m_items.size() || j < texts.size()) {
        // Take the present item unless the new one sorts strictly before it.
        if (i < m_items.size() && (j == texts.size() || !less(texts[j], m_items[i]))) {
            // merged.size() is the row this item is about to take. With b, d present, trackedRow 1
            // and a, c added, d lands at row 3.
            if (static_cast<int>(i) == trackedRow)
                newTracked = static_cast<int>(merged.size());
            merged.push_back(std::move(m_items[i++]));
        } else {
            merged.push_back(std::move(texts[j++]));
        }
    }
    beginResetModel();
    m_items = std::move(merged);
    endResetModel();
    return newTracked;
}

void ListModel::setItems(std::vector<std::string> texts)
{
    beginResetModel();
    m_block = LineBlock();
    m_packed = false;
    m_items = std::move(texts);
    if (m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    endResetModel();
}

void ListModel::setLines(LineBlock lines)
{
    if (m_sorted) {
        setItems(lines.toList());
        return;
    }
    beginResetModel();
    // Assigning a new vector, unlike clear(), also gives up the old storage.
    m_items = std::vector<std::string>();
    m_block = std::move(lines);
    m_packed = true;
    endResetModel();
}

int ListModel::setItem(int i, std::string text)
{
    unpack();
    if (!m_sorted) {
        m_items[static_cast<size_t>(i)] = std::move(text);
        const QModelIndex changed = index(i);
        Q_EMIT dataChanged(changed, changed);
        return i;
    }
    // Views see a removal and an insertion here. Replacing a in a, b, c with d leaves b, c, and
    // add returns 2.
    remove(i);
    return add(std::move(text));
}

void ListModel::remove(int i)
{
    unpack();
    beginRemoveRows(QModelIndex(), i, i);
    m_items.erase(m_items.begin() + i);
    endRemoveRows();
}

void ListModel::clear()
{
    if (count() == 0)
        return;
    beginResetModel();
    m_items.clear();
    m_block = LineBlock();
    m_packed = false;
    endResetModel();
}

int ListModel::indexOf(const std::string &text) const
{
    unpack();
    const auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || !isIndex(index.row()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // The cut applies to the edit role too, so code that needs a whole item must use at() or
        // items().
        QString text = fromText8(at(index.row()));
        if (text.size() > kMaxShownChars)
            text.truncate(kMaxShownChars);
        return text;
    }
    return {};
}

} // namespace zev
