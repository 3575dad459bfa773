#include "widgets/tnewpanel.h"

#include "widgets/accessibility.h"
#include "widgets/eventguard.h"
#include "widgets/widgetcolour.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

TNewPanel::TNewPanel(QWidget *parent)
    : QWidget(parent)
{
    zev::installAccessibleFactory();
    // Mouse moves are reported with no button held as well, as the toolkit's controls do.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateMargins();
}

void TNewPanel::SetColor(int colour)
{
    m_color = colour;
    update();
}

void TNewPanel::SetBevelShadowColor(int colour)
{
    m_shadow = colour;
    update();
}

void TNewPanel::SetBevelHighlightColor(int colour)
{
    m_highlight = colour;
    update();
}

void TNewPanel::SetBevelWidth(int width)
{
    m_bevelWidth = qMax(0, width);
    updateMargins();
}

void TNewPanel::SetBorderWidth(int width)
{
    m_borderWidth = qMax(0, width);
    updateMargins();
}

void TNewPanel::SetBevelOuter(Bevel bevel)
{
    m_outer = bevel;
    updateMargins();
}

void TNewPanel::SetBevelInner(Bevel bevel)
{
    m_inner = bevel;
    updateMargins();
}

int TNewPanel::FrameWidth() const
{
    return (m_outer != Bevel::None ? m_bevelWidth : 0) + m_borderWidth
        + (m_inner != Bevel::None ? m_bevelWidth : 0);
}

QRect TNewPanel::ClientRect() const
{
    const int f = FrameWidth();
    return rect().adjusted(f, f, -f, -f);
}

void TNewPanel::updateMargins()
{
    const int f = FrameWidth();
    setContentsMargins(f, f, f, f);
    update();
}

void TNewPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), zev::qColorOf(m_color));
    const QColor shadow = zev::qColorOf(m_shadow);
    const QColor highlight = zev::qColorOf(m_highlight);

    auto drawBevel = [&](QRect r, Bevel bevel) {
        const QColor &topLeft = bevel == Bevel::Raised ? highlight : shadow;
        const QColor &bottomRight = bevel == Bevel::Raised ? shadow : highlight;
        for (int i = 0; i < m_bevelWidth && r.width() > 0 && r.height() > 0; ++i) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
            r.adjust(1, 1, -1, -1);
        }
    };
    QRect r = rect();
    if (m_outer != Bevel::None) {
        drawBevel(r, m_outer);
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_inner != Bevel::None)
        drawBevel(r, m_inner);
}

void TNewPanel::noteEvent(QMouseEvent *e)
{
    m_eventGlobal = e->globalPosition();
    m_eventButtons = e->buttons();
}

void TNewPanel::BeginDrag()
{
    const QPointF global = m_inMouseEvent ? m_eventGlobal : QPointF(QCursor::pos());
    const Qt::MouseButtons buttons = m_inMouseEvent ? m_eventButtons : QGuiApplication::mouseButtons();
    if (buttons == Qt::NoButton || m_dragging)
        return;
    m_dragging = true;
    m_dragStartGlobal = global;
    m_dragStartPos = pos();
    grabMouse();
}

void TNewPanel::endDrag()
{
    m_dragging = false;
    releaseMouse();
}

bool TNewPanel::overChild(QMouseEvent *e) const
{
    // Children that ignore the mouse (pictures, labels) let Qt pass their events on to the
    // panel; the panel's own events are those over its frame or an uncovered part.
    return childAt(e->position().toPoint()) != nullptr;
}

// Events passed on from a child are the child's; the panel's own go to its handler, guarded,
// with the event noted so that a handler starting a drag knows where it began.
template<typename F>
void TNewPanel::raiseOwnEvent(QMouseEvent *e, F &&handler)
{
    if (overChild(e)) {
        e->ignore();
        return;
    }
    noteEvent(e);
    m_inMouseEvent = true;
    const QPoint at = e->position().toPoint();
    zev::runGuarded([&] { handler(at); });
    m_inMouseEvent = false;
}

void TNewPanel::mousePressEvent(QMouseEvent *e)
{
    if (m_dragging)
        return;
    raiseOwnEvent(e, [&](QPoint at) {
        if (OnMouseDown)
            OnMouseDown(this, e->button(), e->modifiers(), at.x(), at.y());
    });
}

void TNewPanel::mouseMoveEvent(QMouseEvent *e)
{
    if (m_dragging) {
        QPoint target = m_dragStartPos + (e->globalPosition() - m_dragStartGlobal).toPoint();
        if (QWidget *p = parentWidget()) {
            target.setX(qMax(0, qMin(target.x(), p->width() - width())));
            target.setY(qMax(0, qMin(target.y(), p->height() - height())));
        }
        move(target);
        return;
    }
    raiseOwnEvent(e, [&](QPoint at) {
        if (OnMouseMove)
            OnMouseMove(this, e->modifiers(), at.x(), at.y());
    });
}

void TNewPanel::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_dragging) {
        // The move ends with the release of the button; the release is the move's own.
        if (e->buttons() == Qt::NoButton)
            endDrag();
        return;
    }
    if (overChild(e)) {
        e->ignore();
        return;
    }
    const QPoint at = e->position().toPoint();
    if (OnMouseUp)
        zev::runGuarded([&] { OnMouseUp(this, e->button(), e->modifiers(), at.x(), at.y()); });
}

void TNewPanel::hideEvent(QHideEvent *e)
{
    // A panel hidden in mid-drag stays where it got to and lets go of the mouse.
    if (m_dragging)
        endDrag();
    QWidget::hideEvent(e);
}
