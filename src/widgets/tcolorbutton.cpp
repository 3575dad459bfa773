/*
 * Paints a bevelled push button and turns mouse, Space, Enter and access-key input into calls of
 * OnClick. The input handlers record a press in m_mouseHeld or m_spaceHeld, show it through
 * setDown() and end in PressFromInput(), which ignores a disabled button and runs Click() guarded.
 * A direct call of Click() skips both steps, so it works on a disabled button too.
 */
#include "widgets/tcolorbutton.h"

#include "widgets/accessibility.h"
#include "widgets/eventguard.h"
#include "widgets/widgetcolour.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

TColorButton::TColorButton(QWidget *parent)
    : QWidget(parent)
{
    zev::installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent() has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorButton::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // The old grab goes first, or the former access key would go on pressing the button. An id of
    // 0 means that no key is grabbed.
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        m_shortcutId = grabShortcut(key);
    updateGeometry();
    update();
    zev::notifyAccessibleNameChanged(this);
}

void TColorButton::SetColor(int colour)
{
    m_color = colour;
    update();
}

void TColorButton::SetFontColor(int colour)
{
    m_fontColor = colour;
    update();
}

void TColorButton::SetBevelSize(int size)
{
    m_bevelSize = qMax(0, size);
    update();
}

QColor TColorButton::lightEdgeColor() const
{
    return zev::shiftChannels(zev::qColorOf(m_color), 64);
}

QColor TColorButton::darkEdgeColor() const
{
    return zev::shiftChannels(zev::qColorOf(m_color), -64);
}

void TColorButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TColorButton::PressFromInput()
{
    if (!isEnabled())
        return;
    zev::runGuarded([this] { Click(); });
}

void TColorButton::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    // Paints at once rather than on the next pass of the event loop, so the new look is visible
    // before a long-running OnClick starts.
    repaint();
}

QSize TColorButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, m_caption);
    // With a bevel of 2 the hint is the text size plus 16 across and 12 down.
    return text + QSize(2 * m_bevelSize + 12, 2 * m_bevelSize + 8);
}

bool TColorButton::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(e);
        if (se->shortcutId() == m_shortcutId) {
            // Two controls sharing an access key: the first press moves the focus, as the
            // toolkit's own buttons do; a single owner is simply pressed.
            if (se->isAmbiguous())
                setFocus(Qt::ShortcutFocusReason);
            else
                PressFromInput();
            return true;
        }
    }
    return QWidget::event(e);
}

void TColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const QColor face = zev::qColorOf(m_color);
    p.fillRect(r, face);

    // The bevel: light on the top and left, dark on the bottom and right; swapped while down.
    const QColor topLeft = m_down ? darkEdgeColor() : lightEdgeColor();
    const QColor bottomRight = m_down ? lightEdgeColor() : darkEdgeColor();
    // Each side gets at most half of the shorter dimension, so the edges never cross: a bevel of 5
    // on a button 20 by 6 is drawn 3 deep.
    const int b = qMin(m_bevelSize, qMin(r.width(), r.height()) / 2);
    for (int i = 0; i < b; ++i) {
        // One ring per pass, from the outside in. The top and left lines stop a pixel short, which
        // leaves the top-right and bottom-left corners to the other colour.
        const int left = i, top = i, right = r.width() - 1 - i, bottom = r.height() - 1 - i;
        p.setPen(topLeft);
        p.drawLine(left, top, right - 1, top);
        p.drawLine(left, top, left, bottom - 1);
        p.setPen(bottomRight);
        p.drawLine(left, bottom, right, bottom);
        p.drawLine(right, top, right, bottom);
    }

    QRect textRect = r.adjusted(b, b, -b, -b);
    if (m_down)
        textRect.translate(1, 1);
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    if (isEnabled()) {
        p.setPen(zev::qColorOf(m_fontColor));
        p.drawText(textRect, flags, m_caption);
    } else {
        // Embossed: a light copy one pixel down and right, the shadow on top of it.
        p.setPen(palette().color(QPalette::Active, QPalette::Light));
        p.drawText(textRect.translated(1, 1), flags, m_caption);
        p.setPen(palette().color(QPalette::Active, QPalette::Dark));
        p.drawText(textRect, flags, m_caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = r.adjusted(b + 2, b + 2, -b - 2, -b - 2);
        opt.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

void TColorButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_mouseHeld = true;
    setDown(true);
}

void TColorButton::mouseMoveEvent(QMouseEvent *e)
{
    // m_mouseHeld stays set while the pointer is outside, so dragging back in shows the button
    // down again.
    if (m_mouseHeld)
        setDown(rect().contains(e->position().toPoint()));
}

void TColorButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_mouseHeld) {
        e->ignore();
        return;
    }
    // The press is over before OnClick runs: a handler that opens a dialog or disables the button
    // finds no press left behind.
    m_mouseHeld = false;
    const bool inside = rect().contains(e->position().toPoint());
    setDown(false);
    if (inside)
        PressFromInput();
}

void TColorButton::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        // Auto-repeats of a held Space are swallowed; the click comes on release.
        if (!e->isAutoRepeat()) {
            m_spaceHeld = true;
            setDown(true);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressFromInput();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TColorButton::keyReleaseEvent(QKeyEvent *e)
{
    // m_spaceHeld proves that the press began here. A Space pressed in another control and
    // released after the focus moved here does nothing.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && m_spaceHeld) {
        m_spaceHeld = false;
        setDown(false);
        PressFromInput();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TColorButton::focusOutEvent(QFocusEvent *e)
{
    m_spaceHeld = false;
    // Losing the focus cancels a Space press, but a mouse press goes on, since its release still
    // arrives here.
    if (!m_mouseHeld)
        setDown(false);
    QWidget::focusOutEvent(e);
}

void TColorButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        // Disabling in mid-press drops the press, so a later release does not click even if the
        // button has been enabled again by then.
        m_mouseHeld = m_spaceHeld = false;
        m_down = false;
    }
    QWidget::changeEvent(e);
}
