/*
 * Paints a one-line caption in five passes and turns left-button input into two callbacks, both
 * run through runGuarded. Setters store a value and schedule a repaint; those that can change the
 * text's extent also call updateGeometry, so that a layout asks sizeHint again.
 */
#include "widgets/tgradlabel.h"

#include "widgets/accessibility.h"
#include "widgets/eventguard.h"
#include "widgets/fontfaces.h"
#include "widgets/widgetcolour.h"

#include <QMouseEvent>
#include <QPainter>

TGradLabel::TGradLabel(QWidget *parent)
    : QWidget(parent)
{
    zev::installAccessibleFactory();
    // Transparent: whatever lies beneath (the picture) shows around the letters.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGradLabel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateGeometry();
    update();
    zev::notifyAccessibleNameChanged(this);
}

void TGradLabel::SetFontColor(int colour)
{
    m_fontColor = colour;
    update();
}

void TGradLabel::SetOutlineColor(int colour)
{
    m_outlineColor = colour;
    update();
}

void TGradLabel::SetFontSpec(const QString &face, int pixelHeight, bool bold, bool italic, bool underline)
{
    setFont(zev::faceFont(face, pixelHeight, bold, italic, underline));
    updateGeometry();
    update();
}

QSize TGradLabel::sizeHint() const
{
    // The outline reaches 2 pixels right and down, so text measuring 40x12 asks for 42x14.
    return fontMetrics().size(Qt::TextSingleLine, m_caption) + QSize(2, 2);
}

void TGradLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QRect r = rect();
    p.setPen(zev::qColorOf(m_outlineColor));
    // The outline goes first; drawn after the caption it would cover the letters' edges.
    static constexpr QPoint outline[] = {{2, 2}, {0, 2}, {0, 0}, {2, 0}};
    for (const QPoint &o : outline)
        p.drawText(r.translated(o), flags, m_caption);
    p.setPen(zev::qColorOf(m_fontColor));
    p.drawText(r.translated(1, 1), flags, m_caption);
}

void TGradLabel::mousePressEvent(QMouseEvent *e)
{
    // The label's presses are its own (they start the double-click), not its parent's.
    e->setAccepted(e->button() == Qt::LeftButton);
}

void TGradLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt sends the release here even when the pointer has left the label, so the rect test drops
    // that click. A double-click's second release passes too, giving OnClick, OnDblClick, OnClick.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        zev::runGuarded([this] { OnClick(this); });
}

void TGradLabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && OnDblClick)
        zev::runGuarded([this] { OnDblClick(this); });
}
