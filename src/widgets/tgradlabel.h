#pragma once
// A transparent caption drawn with a one-pixel outline: the caption is drawn in the outline
// colour at four offsets around (1,1), then in the font colour at (1,1).

#include <QString>
#include <QWidget>

#include <functional>

class TGradLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TGradLabel(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    /// The caption is drawn as it is: "&" is an ordinary character here.
    void SetCaption(const QString &caption);
    /// The colour of the caption itself (red in the low byte).
    int FontColor() const { return m_fontColor; }
    void SetFontColor(int colour);
    /// The outline colour.
    int OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(int colour);
    /// Sets the font from its face, character height in pixels and style.
    void SetFontSpec(const QString &face, int pixelHeight, bool bold, bool italic, bool underline);

    QSize sizeHint() const override;

    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QString m_caption;
    int m_fontColor = 0x000000;
    int m_outlineColor = 0x000000;
};
