#pragma once
// A transparent link label: hand cursor, drawn in its highlight font while the pointer is over
// it, and a click opens its address through a settable opener (the desktop's handler by default).

#include <QFont>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class TVeskHotLabel : public QWidget
{
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl &url)>;

    explicit TVeskHotLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    QString URL() const { return m_url; }
    void SetURL(const QString &url);
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);
    bool HighlightURL() const { return m_highlightUrl; }
    void SetHighlightURL(bool on);
    QFont HighlightFont() const { return m_highlightFont; }
    void SetHighlightFont(const QFont &font);
    int HighlightFontColor() const { return m_highlightColor; }
    void SetHighlightFontColor(int colour);

    /// Replaces the opener; an empty one restores the default (QDesktopServices::openUrl).
    void SetUrlOpener(UrlOpener opener);
    /// Opens the address through the opener; an empty address opens nothing.
    void Open();
    /// True while the pointer is over the label and the highlight is on.
    bool isHighlighted() const { return m_hot && m_highlightUrl; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QString m_caption;
    QString m_url;
    int m_fontColor = 0xff0000; // blue
    bool m_highlightUrl = true;
    QFont m_highlightFont;
    int m_highlightColor = 0x0000ff; // red
    UrlOpener m_opener;
    bool m_hot = false;
    bool m_pressed = false;
};
