#pragma once
// The scrolling text box: centred lines with per-line format codes (see creditsline.h),
// scrolled upward one pixel per tick, endlessly. The text is rendered once into an off-screen
// strip; a tick only moves the strip, so the timer costs a blit.

#include "widgets/creditsline.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

class TScrollingCredits : public QWidget
{
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget *parent = nullptr);

    QStringList Credits() const { return m_credits; }
    void SetCredits(const QStringList &lines);
    /// Sets the lines from a text, one line per line end (CR, LF or CR LF); a last line end
    /// gives no further, empty line.
    void SetCreditsText(const QString &text);
    /// The lines as they are drawn (format codes removed), joined by line feeds.
    QString PlainText() const;

    QFont CreditsFont() const { return m_font; }
    void SetCreditsFont(const QFont &font);
    /// The base font's colour (red in the low byte); "&c" overrides it per line.
    int CreditsFontColor() const { return m_fontColor; }
    void SetCreditsFontColor(int colour);
    int BackgroundColor() const { return m_background; }
    void SetBackgroundColor(int colour);
    int BorderColor() const { return m_borderColor; }
    void SetBorderColor(int colour);
    bool ShowBorder() const { return m_showBorder; }
    void SetShowBorder(bool show);
    bool Animate() const { return m_timer.isActive(); }
    void SetAnimate(bool on);
    int Interval() const { return m_timer.interval(); }
    void SetInterval(int ms);

    /// One tick: the text rises by one pixel; once its top is above the box's top edge by the
    /// number of lines times the base line height, it starts again just below the bottom edge.
    void Step();
    /// Top of the text, relative to the box's top edge.
    int TextTop() const { return height() - m_scrolled; }
    /// Height of a line in the base font (the height of "A" in it).
    int BaseLineHeight() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QFont lineFont(const zev::CreditsLine &line) const;
    void invalidate();
    void renderStrip();

    QStringList m_credits;
    std::vector<zev::CreditsLine> m_lines;
    QFont m_font;
    int m_fontColor = 0x000000;
    int m_background = 0xffffff;
    int m_borderColor = 0x000000;
    bool m_showBorder = true;
    int m_scrolled = 0;
    QTimer m_timer;
    QPixmap m_strip; // the whole text, once, on the background
    QPixmap m_frame; // the box as the next paint shows it
    bool m_stripValid = false;
};
