#pragma once
// A picture control: shows its image, stretched to the control's size when Stretch is on.

#include <QImage>
#include <QWidget>

#include <functional>

class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);

    std::function<void(QObject *sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};
