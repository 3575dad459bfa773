#pragma once
// A flat push button that never takes the keyboard focus; its caption's access key presses it.

#include <QToolButton>
#include <functional>

class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);

    std::function<void(QObject *sender)> OnClick;
};
