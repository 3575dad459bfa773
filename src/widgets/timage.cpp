/*
 * Draws a stored image over an unfilled background and reports left double-clicks; each setter
 * just schedules the repaint that shows its change.
 */
#include "widgets/timage.h"

#include "widgets/eventguard.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TImage::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretching ignores the image's proportions; unstretched, whatever exceeds the widget is cut
    // off.
    if (m_stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(QPoint(0, 0), m_picture);
}

void TImage::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && OnDblClick)
        zev::runGuarded([this] { OnDblClick(this); });
}
