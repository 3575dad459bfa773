#include "widgets/tspeedbutton.h"

#include "widgets/eventguard.h"

TSpeedButton::TSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            zev::runGuarded([this] { OnClick(this); });
    });
}

void TSpeedButton::SetCaption(const QString &caption)
{
    // QAbstractButton draws the "&" mnemonic underlined and binds Alt+letter to a click.
    setText(caption);
}
