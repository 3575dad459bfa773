#pragma once
// A status bar of text panels that can also hold child controls. Each panel but the last has
// its own width; the last reaches the right end of the bar. Aligned to the bottom, it keeps to
// its parent's bottom edge across the parent's whole width as the parent is resized.

#include <QString>
#include <QVector>
#include <QWidget>

class QSizeGrip;

class TALStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit TALStatusBar(QWidget *parent = nullptr);

    int Panels() const { return int(m_panels.size()); }
    /// Sets the number of panels; new ones are empty and 50 wide.
    void SetPanels(int count);
    /// Text and width of panel i; an index outside 0..Panels()-1 raises zev::Error.
    QString PanelText(int i) const;
    void SetPanelText(int i, const QString &text);
    int PanelWidth(int i) const;
    void SetPanelWidth(int i, int width);
    /// Where panel i lies in the bar.
    QRect PanelRect(int i) const;

    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    bool SizeGrip() const { return m_sizeGripOn; }
    void SetSizeGrip(bool on);
    /// The panels' text colour (red in the low byte).
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);
    int Color() const { return m_color; }
    void SetColor(int colour);
    /// Along the parent's bottom edge, full width, its own height kept; or where it was put.
    bool AlignedBottom() const { return m_alignBottom; }
    void SetAlignBottom(bool on);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel
    {
        QString text;
        int width = 50;
    };
    void checkIndex(int i) const;
    void placeGrip();
    void followParent();

    QVector<Panel> m_panels;
    int m_borderWidth = 0;
    bool m_sizeGripOn = true;
    int m_color = 0xf0f0f0;
    int m_fontColor = 0x000000;
    QSizeGrip *m_grip = nullptr;
    bool m_alignBottom = false;
};
