#include "widgets/tshape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent)
{
    // Drawn controls take no input: clicks fall through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetColor(const QColor &c)
{
    m_color = c;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
}
