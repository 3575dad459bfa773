#pragma once
// A filled rectangle drawn under other controls (the black bands behind the bottom rows).

#include <QColor>
#include <QWidget>

class TShape : public QWidget
{
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    void SetColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::black;
};
