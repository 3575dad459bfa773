#include "widgets/thintwindow.h"

#include "widgets/widgetcolour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {
constexpr int kMargin = 3; // between the frame and the text
// A hint shows at most this many characters: more than any screen holds, few enough to lay out
// at once (a list item can be a whole file's line of many megabytes).
constexpr qsizetype kMaxHintChars = 16384;

// Lines break between words, and inside a word that is wider than the hint may be, so a long
// item without blanks can still be read in full.
QTextOption hintTextOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}
} // namespace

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
    QString t = text.size() > kMaxHintChars ? text.left(kMaxHintChars) + QLatin1String("...") : text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QRect THintWindow::CalcHintRect(int maxWidth, const QString &text) const
{
    // Laid out as paintEvent draws it: QTextLayout takes line separators, not "\n".
    QString t = normaliseLines(text);
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, m_canvasFont);
    layout.setTextOption(hintTextOption());
    const qreal lineWidth = qMax(1, maxWidth);
    qreal width = 0;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    const int w = qMin(static_cast<int>(std::ceil(width)), static_cast<int>(lineWidth));
    const int h = qMax(static_cast<int>(std::ceil(height)), QFontMetrics(m_canvasFont).height());
    return QRect(0, 0, w + 2 * (kMargin + 1), h + 2 * (kMargin + 1));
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
    p.drawText(QRectF(rect().adjusted(kMargin + 1, kMargin + 1, -kMargin - 1, -kMargin - 1)), m_text,
               hintTextOption());
}
