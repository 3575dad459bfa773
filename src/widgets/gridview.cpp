#include "widgets/gridview.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zev {

void paintGridCell(QPainter *painter, const QRect &rect, const QString &text, const QColor &background,
                   const QColor &foreground, const QColor &lines, int lineWidth)
{
    const int lw = std::max(0, std::min(lineWidth, std::min(rect.width(), rect.height())));
    const QRect inner = rect.adjusted(0, 0, -lw, -lw);
    painter->fillRect(inner, background);
    if (lw > 0) {
        painter->fillRect(QRect(rect.right() - lw + 1, rect.top(), lw, rect.height()), lines);
        painter->fillRect(QRect(rect.left(), rect.bottom() - lw + 1, rect.width(), lw), lines);
    }
    if (!text.isEmpty() && inner.width() > 2 && inner.height() > 2) {
        painter->save();
        painter->setClipRect(inner);
        painter->setPen(foreground);
        // A cell may be megabytes long; only what can fit the cell is laid out (no character is
        // narrower than a quarter pixel), so painting it costs what painting a short one does.
        const qsizetype fits = 64 + 4 * qsizetype(inner.width());
        qsizetype shown = std::min(text.size(), fits);
        if (shown < text.size() && text.at(shown - 1).isHighSurrogate())
            --shown;
        painter->drawText(inner.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          shown < text.size() ? text.left(shown) : text);
        painter->restore();
    }
}

GridView::GridView(GridViewHost &host, QWidget *parent) : QTableView(parent), m_host(host)
{
    setShowGrid(false);
    // The grid's sunken two-pixel edge, whatever the style draws for frames: the places of the
    // window's description allow for it (the title row's text sits just below the window's top).
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
}

bool GridView::event(QEvent *event)
{
    // Tab is navigation inside the grid, not a move to the next control.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    m_host.viewMousePress(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like the first.
    m_host.viewMousePress(event);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    m_host.viewMouseMove(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    m_host.viewMouseRelease(event);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (!m_host.viewKeyPress(event))
        event->ignore();
}

void GridView::wheelEvent(QWheelEvent *event)
{
    m_host.viewWheel(event);
}

void GridView::paintEvent(QPaintEvent *event)
{
    {
        // The area below the last row and right of the last column shows the grid's colour.
        QPainter p(viewport());
        p.fillRect(event->rect(), m_host.look().cellColour);
    }
    QTableView::paintEvent(event);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    m_host.viewFocusIn();
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    m_host.viewGeometryChanged();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    m_host.viewGeometryChanged();
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    m_host.viewGeometryChanged();
}

GridHeader::GridHeader(GridViewHost &host, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_host(host)
{
    setSectionsMovable(true);
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setMinimumSectionSize(4);
}

void GridHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // Right of the last title the grid's colour shows, not an empty header section.
    const int end = count() > 0 ? sectionViewportPosition(logicalIndex(count() - 1)) + sectionSize(logicalIndex(count() - 1)) : 0;
    if (end < viewport()->width()) {
        QPainter p(viewport());
        p.fillRect(QRect(end, 0, viewport()->width() - end, viewport()->height()), m_host.look().cellColour);
    }
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const GridLook &look = m_host.look();
    const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const bool current = look.highlightCurrent && look.currentRow == 0 && look.currentCol == logicalIndex;
    paintGridCell(painter, rect, text, current ? look.highlightColour : look.titleColour,
                  current ? look.highlightTextColour : look.fontColour, look.titleLineColour, look.lineWidth);
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    m_host.headerMousePress(event);
    if (event->button() == Qt::LeftButton)
        QHeaderView::mousePressEvent(event); // a title press starts a column drag or a resize
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QHeaderView::mouseReleaseEvent(event); // the drop of a dragged title happens here
    m_host.headerMouseRelease(event);
}

GridDelegate::GridDelegate(GridViewHost &host, QObject *parent) : QStyledItemDelegate(parent), m_host(host)
{
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const GridLook &look = m_host.look();
    const bool current = look.highlightCurrent && index.row() == look.currentRow && index.column() == look.currentCol;
    paintGridCell(painter, option.rect, index.data(Qt::DisplayRole).toString(),
                  current ? look.highlightColour : look.cellColour, current ? look.highlightTextColour : look.fontColour,
                  look.lineColour, look.lineWidth);
}

} // namespace zev
