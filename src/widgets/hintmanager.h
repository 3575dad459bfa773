#pragma once
// Shows the hints of the application's controls in one hint window. A control's hint is its
// dynamic property "Hint" (QString); only the part before the first "|" is shown, and "\r\n"
// breaks it into lines. A control whose dynamic property "ShowHint" is false shows none.
//
// When the pointer has rested on a control for the hint pause, the hint the control holds at
// that moment is shown below the pointer. While the pointer stays inside that control the hint
// is not replaced (nor shown again after it timed out); when the hint was empty at that moment,
// the next move starts the pause again. Leaving the control, a press or a key hides it, and so
// does the hide pause.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

class THintWindow;
class QWidget;

namespace zev {

class HintManager : public QObject
{
    Q_OBJECT
public:
    using HintWindowFactory = std::function<THintWindow *()>;

    /// Installs itself as an event filter on the application and creates a THintWindow.
    explicit HintManager(QObject *parent = nullptr);
    ~HintManager() override;

    /// The class of hint window to create from now on. The window in use stays until hints are
    /// switched off and on again, which creates a new one from the factory.
    void SetHintWindowClass(HintWindowFactory factory);
    void SetHintColor(int colour);
    int HintColor() const { return m_color; }
    void SetHintPause(int ms);
    int HintPause() const { return m_pause.interval(); }
    void SetHintHidePause(int ms);
    void SetShowHint(bool on);
    bool ShowHint() const { return m_showHint; }

    THintWindow *CurrentHintWindow() const { return m_window; }
    /// True while a hint is on screen.
    bool isHintShown() const;
    /// Hides the hint and forgets the control it belongs to.
    void CancelHint();

    /// The part of a hint that is shown: the text before the first "|".
    static QString shortHint(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointerMoved(QWidget *receiver, const QPoint &globalPos);
    void showNow();
    void hideWindow();
    static QWidget *hintControlAt(QWidget *receiver, const QPoint &globalPos);

    HintWindowFactory m_factory;
    THintWindow *m_window = nullptr;
    int m_color = 0xe1ffff;
    bool m_showHint = true;
    QPointer<QWidget> m_control; // the control the pending or shown hint belongs to
    QPoint m_lastGlobal;
    bool m_shown = false;
    QTimer m_pause;
    QTimer m_hidePause;
};

} // namespace zev
