#include "widgets/thintwindow.h"

#include "widgets/widgetcolour.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kMargin = 3; // between the frame and the text
}

THintWindow::THintWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_canvasFont(font())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void THintWindow::SetCanvasFont(const QFont &font)
{
    m_canvasFont = font;
    update();
}

void THintWindow::SetColor(int colour)
{
    m_color = colour;
    update();
}

QString THintWindow::normaliseLines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QRect THintWindow::CalcHintRect(int maxWidth, const QString &text) const
{
    const QFontMetrics fm(m_canvasFont);
    const QRect r = fm.boundingRect(QRect(0, 0, qMax(1, maxWidth), 100000), Qt::AlignLeft | Qt::TextWordWrap,
                                    normaliseLines(text));
    return QRect(0, 0, r.width() + 2 * (kMargin + 1), r.height() + 2 * (kMargin + 1));
}

void THintWindow::ActivateHint(const QRect &rect, const QString &text)
{
    m_text = normaliseLines(text);
    setGeometry(rect);
    show();
    raise();
    update();
}

void THintWindow::HideHint()
{
    hide();
}

void THintWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), zev::qColorOf(m_color));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(m_canvasFont);
    p.drawText(rect().adjusted(kMargin + 1, kMargin + 1, -kMargin - 1, -kMargin - 1),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}
