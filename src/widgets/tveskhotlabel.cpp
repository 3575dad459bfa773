#include "widgets/tveskhotlabel.h"

#include "widgets/accessibility.h"
#include "widgets/widgetcolour.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>

TVeskHotLabel::TVeskHotLabel(QWidget *parent)
    : QWidget(parent)
{
    zev::installAccessibleFactory();
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
    m_highlightFont = font();
    SetUrlOpener({});
}

void TVeskHotLabel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateGeometry();
    update();
    zev::notifyAccessibleNameChanged(this);
}

void TVeskHotLabel::SetURL(const QString &url)
{
    m_url = url;
}

void TVeskHotLabel::SetFontColor(int colour)
{
    m_fontColor = colour;
    update();
}

void TVeskHotLabel::SetHighlightURL(bool on)
{
    m_highlightUrl = on;
    update();
}

void TVeskHotLabel::SetHighlightFont(const QFont &font)
{
    m_highlightFont = font;
    update();
}

void TVeskHotLabel::SetHighlightFontColor(int colour)
{
    m_highlightColor = colour;
    update();
}

void TVeskHotLabel::SetUrlOpener(UrlOpener opener)
{
    if (opener)
        m_opener = std::move(opener);
    else
        m_opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

QSize TVeskHotLabel::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, m_caption);
}

void TVeskHotLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool hot = isHighlighted();
    p.setFont(hot ? m_highlightFont : font());
    p.setPen(zev::qColorOf(hot ? m_highlightColor : m_fontColor));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

void TVeskHotLabel::enterEvent(QEnterEvent *e)
{
    m_hot = true;
    update();
    QWidget::enterEvent(e);
}

void TVeskHotLabel::leaveEvent(QEvent *e)
{
    m_hot = false;
    update();
    QWidget::leaveEvent(e);
}

void TVeskHotLabel::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void TVeskHotLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        Open();
}

void TVeskHotLabel::Open()
{
    if (!m_url.isEmpty())
        m_opener(QUrl(m_url, QUrl::TolerantMode));
}
