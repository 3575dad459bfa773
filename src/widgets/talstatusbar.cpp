/*
 * Draws a row of lowered text panels with a size grip in the lower right corner, and can keep
 * itself along its parent's bottom edge. PanelRect works out each panel's place from the stored
 * widths, for painting and for the partial repaint after a text change. With bottom alignment on,
 * the bar filters its parent's events and follows each resize.
 */
#include "widgets/talstatusbar.h"

#include "core/error.h"
#include "widgets/accessibility.h"
#include "widgets/widgetcolour.h"

#include <QEvent>
#include <QPainter>
#include <QSizeGrip>

TALStatusBar::TALStatusBar(QWidget *parent)
    : QWidget(parent)
    , m_grip(new QSizeGrip(this))
{
    zev::installAccessibleFactory();
    // Qt does not erase the background of an opaque widget, so paintEvent has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeGrip();
}

void TALStatusBar::checkIndex(int i) const
{
    if (i < 0 || i >= m_panels.size())
        throw zev::Error(QStringLiteral("List index out of bounds (%1)").arg(i));
}

void TALStatusBar::SetPanels(int count)
{
    m_panels.resize(qMax(0, count));
    update();
    zev::notifyStatusPanelsReordered(this);
}

QString TALStatusBar::PanelText(int i) const
{
    checkIndex(i);
    return m_panels[i].text;
}

void TALStatusBar::SetPanelText(int i, const QString &text)
{
    checkIndex(i);
    if (m_panels[i].text == text)
        return;
    m_panels[i].text = text;
    update(PanelRect(i));
    zev::notifyStatusPanelChanged(this, i);
}

int TALStatusBar::PanelWidth(int i) const
{
    checkIndex(i);
    return m_panels[i].width;
}

void TALStatusBar::SetPanelWidth(int i, int width)
{
    checkIndex(i);
    m_panels[i].width = qMax(0, width);
    // A new width shifts all the panels to the right of this one, so the whole bar is repainted.
    update();
}

QRect TALStatusBar::PanelRect(int i) const
{
    checkIndex(i);
    const int b = m_borderWidth;
    int left = b;
    for (int k = 0; k < i; ++k)
        left += m_panels[k].width;
    // The last panel ignores its stored width and runs to the border. In a bar 300 wide with
    // border 2 and widths 100, 50, 80, panel 1 spans 102 to 152 and panel 2 gets 146 pixels.
    const bool last = i == m_panels.size() - 1;
    const int right = last ? width() - b : left + m_panels[i].width;
    return QRect(left, b, qMax(0, right - left), qMax(0, height() - 2 * b));
}

void TALStatusBar::SetBorderWidth(int width)
{
    m_borderWidth = qMax(0, width);
    placeGrip();
    update();
}

void TALStatusBar::SetSizeGrip(bool on)
{
    m_sizeGripOn = on;
    m_grip->setVisible(on);
    placeGrip();
}

void TALStatusBar::SetColor(int colour)
{
    m_color = colour;
    update();
}

void TALStatusBar::SetFontColor(int colour)
{
    m_fontColor = colour;
    update();
}

void TALStatusBar::SetAlignBottom(bool on)
{
    if (on == m_alignBottom)
        return;
    m_alignBottom = on;
    if (QWidget *parent = parentWidget()) {
        if (on)
            parent->installEventFilter(this);
        else
            parent->removeEventFilter(this);
    }
    // Aligns at once instead of at the parent's next resize; when switched off it returns without
    // moving the bar.
    followParent();
}

void TALStatusBar::followParent()
{
    const QWidget *parent = parentWidget();
    if (!m_alignBottom || !parent)
        return;
    // The bar keeps its own height: 20 high in a 400 by 300 parent, it sits at y 280 and is 400
    // wide.
    setGeometry(0, parent->height() - height(), parent->width(), height());
}

bool TALStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void TALStatusBar::placeGrip()
{
    const QSize s = m_grip->sizeHint();
    m_grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
    m_grip->raise();
}

void TALStatusBar::resizeEvent(QResizeEvent *e)
{
    placeGrip();
    QWidget::resizeEvent(e);
}

void TALStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), zev::qColorOf(m_color));
    const QColor face = zev::qColorOf(m_color);
    const QColor dark = zev::shiftChannels(face, -64);
    const QColor light = zev::shiftChannels(face, 64);
    p.setFont(font());
    for (int i = 0; i < m_panels.size(); ++i) {
        // Each panel is a lowered box, two pixels apart from the next.
        const QRect r = PanelRect(i).adjusted(0, 0, i == m_panels.size() - 1 ? 0 : -2, 0);
        // The gap comes out of the panel's own width, so a panel of width 2 or less that is not
        // the last is not drawn.
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        p.setPen(dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // The light edges are drawn after the dark ones and so take the two corners they share.
        p.setPen(light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(zev::qColorOf(m_fontColor));
        p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   m_panels[i].text);
    }
}
