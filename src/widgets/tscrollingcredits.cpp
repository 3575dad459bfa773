/*
 * Turns credit lines into a pixmap strip and moves that strip up through the box. Setters that
 * change how the text looks mark the strip stale through invalidate(), and the next paintEvent has
 * renderStrip draw it anew. A timer tick calls Step, which changes the offset and asks for a
 * repaint. Each paint composes background, strip and border in m_frame and then copies that to the
 * widget.
 */
#include "widgets/tscrollingcredits.h"

#include "widgets/accessibility.h"
#include "widgets/widgetcolour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

TScrollingCredits::TScrollingCredits(QWidget *parent)
    : QWidget(parent)
{
    zev::installAccessibleFactory();
    // Qt then skips erasing the background before a paint; this holds because paintEvent covers
    // the whole box with m_frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &TScrollingCredits::Step);
}

void TScrollingCredits::SetCredits(const QStringList &lines)
{
    const bool tell = zev::accessibleEventsWanted();
    // Must be taken before m_lines is replaced, as PlainText reads m_lines.
    const QString before = tell ? PlainText() : QString();
    m_credits = lines;
    m_lines.clear();
    m_lines.reserve(lines.size());
    for (const QString &l : lines)
        m_lines.push_back(zev::parseCreditsLine(l));
    invalidate();
    if (tell)
        zev::notifyAccessibleTextChanged(this, before, PlainText());
}

QString TScrollingCredits::PlainText() const
{
    QStringList drawn;
    drawn.reserve(qsizetype(m_lines.size()));
    for (const zev::CreditsLine &l : m_lines)
        drawn << l.text;
    return drawn.join(QLatin1Char('\n'));
}

void TScrollingCredits::SetCreditsText(const QString &text)
{
    // CR LF stands first among the alternatives, so it counts as one line end: "a\r\nb\n" splits
    // into "a", "b" and an empty last part, which is then dropped.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    SetCredits(lines);
}

void TScrollingCredits::SetCreditsFont(const QFont &font)
{
    m_font = font;
    invalidate();
}

void TScrollingCredits::SetCreditsFontColor(int colour)
{
    m_fontColor = colour;
    invalidate();
}

void TScrollingCredits::SetBackgroundColor(int colour)
{
    m_background = colour;
    invalidate();
}

void TScrollingCredits::SetBorderColor(int colour)
{
    m_borderColor = colour;
    // The border is drawn into m_frame at each paint and is not part of the strip, so a repaint is
    // enough.
    update();
}

void TScrollingCredits::SetShowBorder(bool show)
{
    m_showBorder = show;
    update();
}

void TScrollingCredits::SetAnimate(bool on)
{
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void TScrollingCredits::SetInterval(int ms)
{
    m_timer.setInterval(qMax(1, ms));
}

int TScrollingCredits::BaseLineHeight() const
{
    return QFontMetrics(m_font).height();
}

void TScrollingCredits::Step()
{
    ++m_scrolled;
    // With a box 100 high and 10 lines of base height 15 the limit is 150: TextTop falls from 100
    // to -150 in 250 ticks, and the next tick sets it back to 100.
    const int limit = int(m_lines.size()) * BaseLineHeight();
    if (TextTop() < -limit)
        m_scrolled = 0;
    update();
}

QFont TScrollingCredits::lineFont(const zev::CreditsLine &line) const
{
    QFont f = m_font;
    if (line.bold)
        f.setBold(true);
    if (line.italic)
        f.setItalic(true);
    if (line.underline)
        f.setUnderline(true);
    if (line.pointSize)
        f.setPointSizeF(*line.pointSize);
    return f;
}

void TScrollingCredits::invalidate()
{
    m_stripValid = false;
    update();
}

void TScrollingCredits::resizeEvent(QResizeEvent *e)
{
    // The strip is as wide as the box, since every line is centred across it.
    m_stripValid = false;
    QWidget::resizeEvent(e);
}

void TScrollingCredits::renderStrip()
{
    std::vector<int> heights;
    heights.reserve(m_lines.size());
    int total = 0;
    for (const zev::CreditsLine &line : m_lines) {
        heights.push_back(QFontMetrics(lineFont(line)).height());
        total += heights.back();
    }
    const qreal dpr = devicePixelRatioF();
    // At least 1 by 1, since QPainter cannot paint on a null pixmap. The size is in device pixels,
    // while the drawing below uses logical ones.
    m_strip = QPixmap(QSize(qMax(1, width()), qMax(1, total)) * dpr);
    m_strip.setDevicePixelRatio(dpr);
    m_strip.fill(zev::qColorOf(m_background));
    QPainter p(&m_strip);
    const QColor base = zev::qColorOf(m_fontColor);
    int y = 0;
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const zev::CreditsLine &line = m_lines[k];
        p.setFont(lineFont(line));
        p.setPen(line.colour.value_or(base));
        p.drawText(QRect(0, y, width(), heights[k]), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   line.text);
        y += heights[k];
    }
    m_stripValid = true;
}

void TScrollingCredits::paintEvent(QPaintEvent *)
{
    if (!m_stripValid)
        renderStrip();
    const qreal dpr = devicePixelRatioF();
    const QSize size = this->size();
    if (m_frame.size() != size * dpr) {
        m_frame = QPixmap(size * dpr);
        m_frame.setDevicePixelRatio(dpr);
    }
    {
        // The block ends this painter before m_frame is itself drawn onto the widget.
        QPainter p(&m_frame);
        p.fillRect(QRect(QPoint(0, 0), size), zev::qColorOf(m_background));
        p.drawPixmap(0, TextTop(), m_strip);
        if (m_showBorder) {
            p.setPen(zev::qColorOf(m_borderColor));
            p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
        }
    }
    QPainter w(this);
    w.drawPixmap(0, 0, m_frame);
}
