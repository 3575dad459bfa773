#include "widgets/tzirivform.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

TZirivForm::TZirivForm(QWidget *parent) : QWidget(parent) {}

void TZirivForm::CaptionDoubleClicked()
{
    if (!m_rolledUp) {
        m_savedHeight = height();
        m_savedMinHeight = minimumHeight();
        m_savedMaxHeight = maximumHeight();
        // Height 0 leaves the caption bar; the fixed maximum keeps the window from being dragged taller.
        setMinimumHeight(0);
        setMaximumHeight(0);
        resize(width(), 0);
        m_rolledUp = true;
    } else {
        setMaximumHeight(m_savedMaxHeight);
        setMinimumHeight(m_savedMinHeight);
        resize(width(), m_savedHeight);
        m_rolledUp = false;
    }
}

void TZirivForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint;
    if (systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void TZirivForm::SetDesignedOuterSize(const QSize &outer)
{
    m_frameAllowance = outer - size();
}

QPoint TZirivForm::centredOn(const QRect &area, const QSize &frame)
{
    return QPoint(std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
                  std::max(area.top(), area.top() + (area.height() - frame.height()) / 2));
}

void TZirivForm::centreOnDesktop()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(centredOn(screen->availableGeometry(), frameGeometry().size())); // a window's position is its frame's
    m_centredClient = geometry().topLeft();
}

void TZirivForm::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped, so it appears where it belongs.
    if (!m_placed && !event->spontaneous() && isWindow()) {
        m_placed = true;
        if (m_position == Position::DesktopCenter) {
            centreOnDesktop();
            watchFrame();
        }
    }
    QWidget::showEvent(event);
}

// A window manager adds its frame only after the window is mapped, and tells of it when it is
// ready (no event reaches the window for it); it may also still place the window as first asked
// after it has been asked again. So for a few seconds after showing (no manager: no frame) look
// now and then: once the frame is known, put the window where it is centred, again if it was put
// back, until it stands there. A window the user has moved elsewhere is left where it is.
void TZirivForm::watchFrame()
{
    auto *timer = new QTimer(this);
    timer->setInterval(50);
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    connect(timer, &QTimer::timeout, this, [this, timer, deadline] {
        const QWindow *window = windowHandle();
        const QMargins m = window ? window->frameMargins() : QMargins();
        const QScreen *screen = this->screen();
        bool done = deadline->hasExpired() || !isVisible() || !screen;
        const bool framed = m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && !m.isNull();
        if (!done && framed) {
            const QSize frame = size() + QSize(m.left() + m.right(), m.top() + m.bottom());
            const QPoint target = centredOn(screen->availableGeometry(), frame);
            const QPoint targetClient = target + QPoint(m.left(), m.top());
            const QPoint client = geometry().topLeft();
            if (client == targetClient)
                done = true;
            else if (client == m_centredClient || client == m_centredClient + QPoint(m.left(), m.top()))
                setGeometry(QRect(targetClient, size())); // placed by its client area, the frame now known
            else
                done = true; // moved by the user
        }
        if (done) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
