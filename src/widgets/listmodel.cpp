#include "widgets/listmodel.h"

#include "core/text8.h"

#include <algorithm>

namespace zev {

namespace {

bool isAscii(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int compareListText(const std::string &a, const std::string &b)
{
    // Most names are ASCII: compare them without decoding. Lower-casing ASCII is exactly what
    // case folding does to it, so both paths agree and the order stays one total order.
    if (isAscii(a) && isAscii(b)) {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            const char ca = asciiLower(a[i]);
            const char cb = asciiLower(b[i]);
            if (ca != cb)
                return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    const int r = fromText8(a).compare(fromText8(b), Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

ListModel::ListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ListModel::setSorted(bool on)
{
    if (m_sorted == on)
        return;
    m_sorted = on;
    if (!on || m_items.size() < 2)
        return;
    beginResetModel();
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    endResetModel();
}

int ListModel::insertPosition(const std::string &text) const
{
    // After every item that does not sort after the new one: equal items keep the order in
    // which they came.
    const auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
                                     [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    return static_cast<int>(it - m_items.begin());
}

int ListModel::add(std::string text)
{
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
    if (!m_sorted) {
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
    m_items = std::move(texts);
    if (m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const std::string &x, const std::string &y) { return compareListText(x, y) < 0; });
    endResetModel();
}

int ListModel::setItem(int i, std::string text)
{
    if (!m_sorted) {
        m_items[static_cast<size_t>(i)] = std::move(text);
        const QModelIndex changed = index(i);
        Q_EMIT dataChanged(changed, changed);
        return i;
    }
    remove(i);
    return add(std::move(text));
}

void ListModel::remove(int i)
{
    beginRemoveRows(QModelIndex(), i, i);
    m_items.erase(m_items.begin() + i);
    endRemoveRows();
}

void ListModel::clear()
{
    if (m_items.empty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int ListModel::indexOf(const std::string &text) const
{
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
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return fromText8(at(index.row()));
    return {};
}

} // namespace zev
