#pragma once
// A caption on a coloured background; with AutoSize it takes the width of its text.

#include <QColor>
#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &c);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    /// The label's width as its caption leaves it; with AutoSize this is width().
    int Width() const { return width(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    QColor m_color;
    bool m_autoSize = false;
};
