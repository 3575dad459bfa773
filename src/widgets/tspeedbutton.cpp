#include "widgets/tspeedbutton.h"

#include "widgets/eventguard.h"

#include <QPainter>

TSpeedButton::TSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The face is painted whole here, so nothing of the parent needs to show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            zev::runGuarded([this] { OnClick(this); });
    });
}

void TSpeedButton::SetCaption(const QString &caption)
{
    // QAbstractButton binds Alt+letter of the "&" mnemonic to a click; the painting underlines it.
    setText(caption);
}

void TSpeedButton::SetFlat(bool flat)
{
    m_flat = flat;
    setAttribute(Qt::WA_OpaquePaintEvent, !flat);
    setAttribute(Qt::WA_Hover, flat);
    update();
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const bool down = isDown() || isChecked();
    const bool faceShown = !m_flat || down || (underMouse() && isEnabled());
    const QRect r = rect();
    if (faceShown) {
        p.fillRect(r, pal.color(QPalette::Button));
        // Two-pixel edge: the outer ring light/black, the inner ring face-light/dark, swapped when down.
        const QColor outerLight = pal.color(QPalette::Light);
        const QColor outerDark = pal.color(QPalette::Shadow);
        const QColor innerLight = pal.color(QPalette::Midlight);
        const QColor innerDark = pal.color(QPalette::Dark);
        auto ring = [&](const QRect &box, const QColor &topLeft, const QColor &bottomRight) {
            p.setPen(topLeft);
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        };
        const bool thin = m_flat && !down;
        if (down) {
            ring(r, outerDark, outerLight);
            ring(r.adjusted(1, 1, -1, -1), innerDark, innerLight);
        } else if (thin) {
            ring(r, outerLight, innerDark);
        } else {
            ring(r, outerLight, outerDark);
            ring(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
        }
    }
    QRect text = r.adjusted(2, 2, -2, -2);
    if (down)
        text.translate(1, 1);
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    if (isEnabled()) {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(text, flags, this->text());
    } else {
        // Embossed: a light copy one pixel down and right under the grey one.
        p.setPen(pal.color(QPalette::Light));
        p.drawText(text.translated(1, 1), flags, this->text());
        p.setPen(pal.color(QPalette::Dark));
        p.drawText(text, flags, this->text());
    }
}
