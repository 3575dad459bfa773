#pragma once
// A push button that never takes the keyboard focus; its caption's access key presses it. It
// draws its own face: the system's button face with a raised edge (lowered while pressed), the
// caption centred in the button text colour. A flat button shows its face only under the pointer.

#include <QToolButton>
#include <functional>

class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);

    std::function<void(QObject *sender)> OnClick;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_flat = false;
};
