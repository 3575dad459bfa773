#pragma once
// The record grid's view parts: a table view whose input is handed to the grid component (the
// grid decides every move itself, in the order its events need), the title-row header, and the
// delegate that paints cells with thick grid lines.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace zev {

/// How cells are painted; owned by the grid component.
struct GridLook
{
    QColor cellColour = Qt::white;
    QColor titleColour = QColor(255, 255, 144);
    QColor fontColour = Qt::black;
    QColor lineColour = QColor(128, 128, 128);
    QColor titleLineColour = Qt::black;
    QColor highlightColour = QColor(0, 0, 128);
    QColor highlightTextColour = Qt::white;
    int lineWidth = 3;
    int currentCol = -1;
    int currentRow = -1;
    bool highlightCurrent = true; ///< false while the cell editor covers the current cell
};

/// What the view parts hand back to the grid component.
class GridViewHost
{
public:
    virtual ~GridViewHost() = default;
    virtual void viewMousePress(QMouseEvent *event) = 0;
    virtual void viewMouseMove(QMouseEvent *event) = 0;
    virtual void viewMouseRelease(QMouseEvent *event) = 0;
    /// True when the grid handled the key.
    virtual bool viewKeyPress(QKeyEvent *event) = 0;
    virtual void viewWheel(QWheelEvent *event) = 0;
    virtual void viewGeometryChanged() = 0;
    virtual void viewFocusIn() = 0;
    virtual void headerMousePress(QMouseEvent *event) = 0;
    virtual void headerMouseRelease(QMouseEvent *event) = 0;
    virtual const GridLook &look() const = 0;
};

class GridView : public QTableView
{
public:
    explicit GridView(GridViewHost &host, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GridViewHost &m_host;
};

/// The fixed title row: row 0's texts in the title-row colour. Dragging a title moves the
/// column (the grid turns the header's visual move into a model move).
class GridHeader : public QHeaderView
{
public:
    explicit GridHeader(GridViewHost &host, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    GridViewHost &m_host;
};

class GridDelegate : public QStyledItemDelegate
{
public:
    GridDelegate(GridViewHost &host, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    GridViewHost &m_host;
};

/// Paints one cell the way the grid draws it: background, text at a small inset, clipped to
/// the cell, and the grid lines along its right and bottom edges.
void paintGridCell(QPainter *painter, const QRect &rect, const QString &text, const QColor &background,
                   const QColor &foreground, const QColor &lines, int lineWidth);

} // namespace zev
