/*
 * Shows plain text on a filled background, lets mouse events through to what lies beneath, and,
 * while AutoSize is on, refits its size when the caption or font changes.
 */
#include "widgets/tlabel.h"

#include <QEvent>
#include <QFontMetrics>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void TLabel::SetColor(const QColor &c)
{
    m_color = c;
    QPalette pal = palette();
    // Auto-fill paints with the Window role, so this recolours the background and leaves the text
    // colour alone.
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    fitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText()
{
    if (!m_autoSize)
        return;
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(text()), fm.height());
}
