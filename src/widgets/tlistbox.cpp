#include "widgets/tlistbox.h"

#include "core/error.h"
#include "widgets/eventguard.h"
#include "widgets/listmodel.h"
#include "widgets/widgetcolour.h"

#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace zev {

namespace {

// Every row is exactly the list's item height; with uniform item sizes the view asks once.
class FixedRowDelegate : public QStyledItemDelegate
{
public:
    FixedRowDelegate(const TListBox *box, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_box(box)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(1, m_box->ItemHeight());
    }

private:
    const TListBox *m_box;
};

} // namespace

// The inner view: selects with the left button only, keeps the selection when the press lands
// below the items (as a list box does), and turns the user's clicks and selection keys into the
// component's events.
class ListBoxView : public QListView
{
public:
    explicit ListBoxView(TListBox *box)
        : QListView(box)
        , m_box(box)
    {
    }

    /// Lays the items out now if a change left that for later, so scroll positions are current.
    void layoutNow() { executeDelayedItemsLayout(); }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        const QPoint p = e->position().toPoint();
        m_pressedOnItem = e->button() == Qt::LeftButton && isOnItem(p);
        m_basePressed = m_pressedOnItem;
        if (m_basePressed)
            QListView::mousePressEvent(e);
        else
            setFocus(Qt::MouseFocusReason);
        raiseMouseDown(e);
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (m_basePressed)
            QListView::mouseReleaseEvent(e);
        const bool click = e->button() == Qt::LeftButton && m_pressedOnItem;
        if (e->button() == Qt::LeftButton) {
            m_pressedOnItem = false;
            m_basePressed = false;
        }
        if (click && m_box->ItemIndex() >= 0)
            m_box->raiseClick();
    }

    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        // The second press of a double-click selects as any press does; its release is no
        // further click.
        const QPoint p = e->position().toPoint();
        m_pressedOnItem = false;
        m_basePressed = e->button() == Qt::LeftButton && isOnItem(p);
        if (m_basePressed)
            QListView::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && m_box->OnDblClick)
            runGuarded([&] { m_box->OnDblClick(m_box); });
        raiseMouseDown(e);
    }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        // A drag begun below the items must not start selecting.
        if (e->buttons() == Qt::NoButton || m_basePressed)
            QListView::mouseMoveEvent(e);
        if (m_box->OnMouseMove) {
            const QPoint p = e->position().toPoint();
            runGuarded([&] { m_box->OnMouseMove(m_box, e->modifiers(), p.x(), p.y()); });
        }
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        const int before = m_box->ItemIndex();
        QListView::keyPressEvent(e);
        const int after = m_box->ItemIndex();
        if (after >= 0 && after != before)
            m_box->raiseClick();
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override
    {
        // A list box always keeps its selected item: Ctrl+click and Ctrl+Space, which would
        // deselect it, leave the selection as it is. Only the program deselects.
        const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }

private:
    bool isOnItem(const QPoint &p) const
    {
        const int hit = m_box->ItemFromPoint(p.x(), p.y());
        return hit >= 0 && hit < m_box->Count();
    }

    void raiseMouseDown(QMouseEvent *e)
    {
        if (!m_box->OnMouseDown)
            return;
        const QPoint p = e->position().toPoint();
        runGuarded([&] { m_box->OnMouseDown(m_box, e->button(), e->modifiers(), p.x(), p.y()); });
    }

    TListBox *m_box;
    bool m_pressedOnItem = false;
    bool m_basePressed = false;
};

} // namespace zev

namespace {

zev::Error listIndexError(int i)
{
    return zev::Error(QStringLiteral("List index out of bounds (%1)").arg(i));
}

} // namespace

TListBox::TListBox(QWidget *parent)
    : QWidget(parent)
    , m_model(new zev::ListModel(this))
    , m_view(new zev::ListBoxView(this))
{
    m_view->setModel(m_model);
    m_view->setItemDelegate(new zev::FixedRowDelegate(this, m_view));
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setTextElideMode(Qt::ElideNone);
    m_view->setWordWrap(false);
    m_view->viewport()->setMouseTracking(true);
    m_view->setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    setProperty("Hint", QString());
    applyColours();
}

TListBox::~TListBox() = default;

bool TListBox::Sorted() const
{
    return m_model->sorted();
}

void TListBox::SetSorted(bool on)
{
    m_model->setSorted(on);
}

int TListBox::Count() const
{
    return m_model->count();
}

std::string TListBox::Item(int i) const
{
    if (!m_model->isIndex(i))
        throw listIndexError(i);
    return std::string(m_model->at(i));
}

std::string_view TListBox::ItemView(int i) const
{
    return m_model->at(i);
}

void TListBox::SetItem(int i, std::string text)
{
    if (!m_model->isIndex(i))
        throw listIndexError(i);
    m_model->setItem(i, std::move(text));
}

int TListBox::Add(std::string text)
{
    return m_model->add(std::move(text));
}

void TListBox::AddItems(std::vector<std::string> texts)
{
    // A sorted batch resets the model: put the selection back on the item that had it.
    const int selected = ItemIndex();
    const int moved = m_model->addItems(std::move(texts), selected);
    if (moved != ItemIndex())
        SetItemIndex(moved);
}

void TListBox::SetItems(std::vector<std::string> texts)
{
    m_model->setItems(std::move(texts));
}

void TListBox::SetLines(zev::LineBlock lines)
{
    m_model->setLines(std::move(lines));
}

const std::vector<std::string> &TListBox::Items() const
{
    return m_model->items();
}

void TListBox::Clear()
{
    m_model->clear();
}

int TListBox::ItemIndex() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int i)
{
    QItemSelectionModel *selection = m_view->selectionModel();
    if (!m_model->isIndex(i)) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_model->index(i);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_view->scrollTo(index);
}

void TListBox::SetItemHeight(int height)
{
    if (height <= 0 || height == m_itemHeight)
        return;
    m_itemHeight = height;
    // The view caches the uniform row size; a new layout asks the delegate again.
    m_view->doItemsLayout();
    m_view->viewport()->update();
}

void TListBox::SetColor(int colour)
{
    m_color = colour;
    applyColours();
}

void TListBox::SetFontColor(int colour)
{
    m_fontColor = colour;
    applyColours();
}

void TListBox::applyColours()
{
    QPalette pal = m_view->palette();
    pal.setColor(QPalette::Base, zev::qColorOf(m_color));
    pal.setColor(QPalette::Text, zev::qColorOf(m_fontColor));
    m_view->setPalette(pal);
}

int TListBox::TopIndex() const
{
    return m_view->verticalScrollBar()->value();
}

void TListBox::SetTopIndex(int i)
{
    m_view->layoutNow();
    m_view->verticalScrollBar()->setValue(i);
}

int TListBox::ItemFromPoint(int x, int y) const
{
    const int count = Count();
    // The flag for "on no item": 1 in the high half, as the list-box query answers, and
    // higher in a list so long that its indexes need more than 16 bits.
    const int outside = ((count >> 16) + 1) << 16;
    if (count == 0)
        return outside;
    const QWidget *vp = m_view->viewport();
    const int h = m_itemHeight;
    const bool inClient = x >= 0 && x < vp->width() && y >= 0 && y < vp->height();
    const int cy = std::clamp(y, 0, std::max(0, vp->height() - 1));
    const long long row = static_cast<long long>(TopIndex()) + cy / h;
    if (inClient && row < count)
        return static_cast<int>(row);
    const int nearest = static_cast<int>(std::min<long long>(row, count - 1));
    return outside | (nearest & 0xffff);
}

QString TListBox::Hint() const
{
    return property("Hint").toString();
}

void TListBox::SetHint(const QString &hint)
{
    setProperty("Hint", hint);
}

void TListBox::BringToFront()
{
    raise();
}

void TListBox::SendToBack()
{
    lower();
}

QListView *TListBox::view() const
{
    return m_view;
}

void TListBox::raiseClick()
{
    if (OnClick)
        zev::runGuarded([&] { OnClick(this); });
}
