#include "widgets/hintmanager.h"

#include "widgets/thintwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace zev {

namespace {
constexpr int kCursorMargin = 20; // the hint appears below the pointer's image
}

HintManager::HintManager(QObject *parent)
    : QObject(parent)
    , m_factory([] { return new THintWindow; })
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(500);
    connect(&m_pause, &QTimer::timeout, this, &HintManager::showNow);
    m_hidePause.setSingleShot(true);
    m_hidePause.setInterval(2500);
    connect(&m_hidePause, &QTimer::timeout, this, &HintManager::hideWindow);
    m_window = m_factory();
    qApp->installEventFilter(this);
}

HintManager::~HintManager()
{
    qApp->removeEventFilter(this);
    delete m_window;
}

void HintManager::SetHintWindowClass(HintWindowFactory factory)
{
    m_factory = factory ? std::move(factory) : HintWindowFactory([] { return new THintWindow; });
}

void HintManager::SetHintColor(int colour)
{
    m_color = colour;
}

void HintManager::SetHintPause(int ms)
{
    m_pause.setInterval(qMax(0, ms));
}

void HintManager::SetHintHidePause(int ms)
{
    m_hidePause.setInterval(qMax(1, ms));
}

void HintManager::SetShowHint(bool on)
{
    if (on == m_showHint)
        return;
    m_showHint = on;
    CancelHint();
    delete m_window;
    m_window = on ? m_factory() : nullptr;
}

bool HintManager::isHintShown() const
{
    return m_shown && m_window && m_window->isVisible();
}

QString HintManager::shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

void HintManager::hideWindow()
{
    m_hidePause.stop();
    m_shown = false;
    if (m_window)
        m_window->HideHint();
}

void HintManager::CancelHint()
{
    m_pause.stop();
    hideWindow();
    m_control = nullptr;
}

QWidget *HintManager::hintControlAt(QWidget *receiver, const QPoint &globalPos)
{
    // The deepest widget under the pointer, then the first of it and its parents that carries
    // a hint: a component's inner parts (a list's viewport) show the component's hint. Working
    // from the pointer makes the answer the same for every widget an event propagates to.
    QWidget *top = receiver->window();
    QWidget *w = top->childAt(top->mapFromGlobal(globalPos));
    if (!w)
        w = top;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->property("Hint").isValid())
            return w->property("ShowHint").toBool() || !w->property("ShowHint").isValid() ? w : nullptr;
    }
    return nullptr;
}

void HintManager::pointerMoved(QWidget *receiver, const QPoint &globalPos)
{
    m_lastGlobal = globalPos;
    QWidget *control = hintControlAt(receiver, globalPos);
    if (!control) {
        CancelHint();
        return;
    }
    if (control == m_control)
        return; // pending or shown for this control: neither restarted nor replaced
    hideWindow();
    m_control = control;
    m_pause.start();
}

void HintManager::showNow()
{
    QWidget *control = m_control;
    if (!control || !m_showHint || !m_window || !control->isVisible()) {
        CancelHint();
        return;
    }
    const QString text = shortHint(control->property("Hint").toString());
    if (text.isEmpty()) {
        m_control = nullptr; // the next move starts the pause again
        return;
    }
    QScreen *screen = control->screen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    QRect r = m_window->CalcHintRect(qMax(1, avail.width() / 2), text);
    r.moveTopLeft(m_lastGlobal + QPoint(0, kCursorMargin));
    if (r.right() > avail.right())
        r.moveRight(avail.right());
    if (r.bottom() > avail.bottom()) {
        // Above the pointer when there is no room below; a hint taller than the room on both
        // sides is cut to the larger one, so it never lies under the pointer (which would take
        // the pointer out of the control and hide the hint at once).
        const int below = avail.bottom() - r.top() + 1;
        const int above = m_lastGlobal.y() - 2 - avail.top();
        if (r.height() <= above || above > below) {
            r.setHeight(qMin(r.height(), above));
            r.moveBottom(m_lastGlobal.y() - 2);
        } else {
            r.setHeight(below);
        }
    }
    r.moveLeft(qMax(avail.left(), r.left()));
    r.moveTop(qMax(avail.top(), r.top()));
    m_window->SetColor(m_color);
    m_window->ActivateHint(r, text);
    m_shown = true;
    m_hidePause.start();
}

bool HintManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_showHint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w != m_window)
                pointerMoved(w, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
        break;
    case QEvent::Leave:
        if (watched == m_control)
            CancelHint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        if (m_control || m_shown)
            CancelHint();
        break;
    case QEvent::Hide:
        if (watched == m_control)
            CancelHint();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zev
