/*
 * Qt calls componentInterface for an object that assistive technology asks about; it compares the
 * object's class and returns the matching adapter, which reads captions, hints, text and panel
 * geometry from the live widget when asked. Press actions travel the other way, from doAction
 * through runLater back into the widget. The status bar's panels are not widgets, so the bar's
 * adapter creates their interfaces itself and holds them by id until it is destroyed. Changes go
 * out through the notify functions, which build an event only while accessibleEventsWanted is true
 * and pass it to send.
 */
#include "widgets/accessibility.h"

#include "widgets/hintmanager.h"
#include "widgets/talstatusbar.h"
#include "widgets/tcolorbutton.h"
#include "widgets/tgradlabel.h"
#include "widgets/tnewpanel.h"
#include "widgets/tscrollingcredits.h"
#include "widgets/tveskhotlabel.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// Null means no listener. While one is set, accessibleEventsWanted is true even when Qt reports no
// active assistive technology.
QAccessible::UpdateHandler g_listener = nullptr;

// The listener sees the event first, then Qt gets the same object; both calls finish before the
// return, so callers keep their events on the stack.
void send(QAccessibleEvent &event)
{
    if (g_listener)
        g_listener(&event);
    QAccessible::updateAccessibility(&event);
}

/// The short hint, which the toolkit's controls give as their description, on one line.
QString hintOf(const QWidget *w)
{
    QString hint = zev::HintManager::shortHint(w->property("Hint").toString());
    // The two-character line end comes first in the pattern so that it becomes one space: "a\r\nb"
    // gives "a b" with a single space, where matching \r and \n apart would give two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return hint.replace(lineEnd, QStringLiteral(" "));
}

// The components run their press actions from the event loop, after the call that asked for
// them has returned: an action may open a modal box, and the assistive technology waits for
// its answer meanwhile.
template<typename W, typename F>
void runLater(W *widget, F &&action)
{
    // The widget is the timer's context: if it is destroyed before the event loop gets here, Qt
    // drops the action, so the raw pointer captured in it is not used after the widget is gone.
    QTimer::singleShot(0, widget, std::forward<F>(action));
}

class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(TColorButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t); // an accessible name or description set on it
        if (!own.isEmpty())
            return own;
        switch (t) {
        case QAccessible::Name:
            return zev::withoutAccessKeyMarks(button()->Caption());
        case QAccessible::Description:
            return hintOf(button());
        case QAccessible::Accelerator:
            // The caption goes in with its marks, since mnemonic finds the key by them: on Windows
            // "&Open" gives Alt+O. A caption without a mark gives an empty text, which
            // keyBindingsForAction takes as no key.
            return QKeySequence::mnemonic(button()->Caption()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The base fills in the general flags, such as focus and disabled; only the component
        // knows whether it is held down.
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        // The press action stands first, ahead of the base's own actions; doAction must handle
        // what is added here.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Names not added by this class, such as the base's focus action, go to the base.
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!button()->isEnabled())
            return;
        runLater(button(), [b = button()] { b->PressFromInput(); });
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QString key = text(QAccessible::Accelerator);
        if (name == pressAction() && !key.isEmpty())
            return {key};
        // Reached for the other actions, and for the press action when the caption marks no key.
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    // The cast is unchecked; it holds because componentInterface makes this adapter only for an
    // object whose class is exactly TColorButton.
    TColorButton *button() const { return static_cast<TColorButton *>(object()); }
};

class GradLabelAccessible : public QAccessibleWidget
{
public:
    explicit GradLabelAccessible(TGradLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // Only an empty name falls back to the caption; for the other kinds the base's answer
        // stands, even when it is empty.
        if (!own.isEmpty() || t != QAccessible::Name)
            return own;
        return static_cast<TGradLabel *>(object())->Caption();
    }
};

class HotLabelAccessible : public QAccessibleWidget
{
public:
    explicit HotLabelAccessible(TVeskHotLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty())
            return own;
        switch (t) {
        case QAccessible::Name:
            return label()->Caption();
        case QAccessible::Description:
            return hintOf(label());
        case QAccessible::Value:
            // The link's target is given as its value, so it can be read apart from the caption.
            return label()->URL();
        default:
            return {};
        }
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        runLater(label(), [l = label()] { l->Open(); });
    }

private:
    TVeskHotLabel *label() const { return static_cast<TVeskHotLabel *>(object()); }
};

/// The unit of text (character, word, line, ...) that holds `offset`, as [start, end).
std::pair<int, int> unitAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const int n = int(text.size());
    // An empty text has no unit to look for; the empty range makes the before and after queries
    // answer "none".
    if (n == 0)
        return {0, 0};
    // Offsets from outside may be out of range; n itself is kept as a valid position, just after
    // the last character.
    offset = qBound(0, offset, n);
    switch (type) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto finderType = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                                : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                    : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(finderType, text);
        finder.setPosition(offset);
        // toPreviousBoundary steps back even from a boundary, so an offset that already starts a
        // unit is taken as it is.
        int start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        // The search for the start may have moved the finder, so it is put back before looking for
        // the end.
        finder.setPosition(offset);
        int end = int(finder.toNextBoundary());
        if (start < 0)
            start = 0;
        // The finder answers -1 when there is no further boundary, as at the end of the text; the
        // unit then ends at n.
        if (end < 0)
            end = n;
        return {start, end};
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // The search starts one before the offset, so a newline at the offset still belongs to the
        // line it ends. In "ab\ncd", offset 2 gives [0, 3) and offset 4 gives [3, 5). Offset 0 is
        // handled apart because lastIndexOf takes -1 as the last character and would search the
        // whole text.
        const int start = offset == 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const int nl = int(text.indexOf(QLatin1Char('\n'), offset));
        return {start, nl < 0 ? n : nl + 1};
    }
    case QAccessible::NoBoundary:
        break;
    }
    // NoBoundary, and a type not handled above, gives the whole text as one unit.
    return {0, n};
}

/// The help text: its lines as drawn (format codes removed), one line a line, read as text.
class CreditsAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CreditsAccessible(TScrollingCredits *credits)
        : QAccessibleWidget(credits, QAccessible::StaticText)
    {
    }

    // Qt finds the text methods only through this call. The cast matters because the result is a
    // void pointer: with two base classes, the text interface part lies at another address than
    // the object itself.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty() || t != QAccessible::Name)
            return own;
        // The whole text serves as the name too, which is why notifyAccessibleTextChanged also
        // sends a name change.
        return plain();
    }

    // QAccessibleTextInterface: the text has no selection and no cursor of its own.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range gives an empty text; without the qMax, mid would take a length of -1 as
        // "up to the end".
        return plain().mid(startOffset, qMax(0, endOffset - startOffset));
    }
    int characterCount() const override { return int(plain().size()); }
    // No geometry is given for single characters: the rectangle is empty, and offsetAtPoint
    // answers -1 for no character.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes covers the whole text, so a reader stepping from run to run
    // reaches the end at once.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        const QString t = plain();
        const auto here = unitAt(t, offset, type);
        // The unit at the offset is the first, so nothing lies before it.
        if (here.first == 0)
            return none(startOffset, endOffset);
        // The character just before this unit lies in the previous one. For lines of "ab\ncd" and
        // offset 4, the unit here is [3, 5), so offset 2 is looked up and gives "ab\n".
        return piece(t, unitAt(t, here.first - 1, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        const QString t = plain();
        const auto here = unitAt(t, offset, type);
        if (here.second >= t.size())
            return none(startOffset, endOffset);
        // The end of a unit is exclusive, so it is also the first offset of the next unit.
        return piece(t, unitAt(t, here.second, type), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        const QString t = plain();
        return piece(t, unitAt(t, offset, type), startOffset, endOffset);
    }

private:
    QString plain() const { return static_cast<TScrollingCredits *>(object())->PlainText(); }
    // Offsets of -1 with an empty text say that there is no such unit, unlike an empty unit at a
    // real position.
    static QString none(int *startOffset, int *endOffset)
    {
        *startOffset = *endOffset = -1;
        return {};
    }
    static QString piece(const QString &t, std::pair<int, int> range, int *startOffset, int *endOffset)
    {
        *startOffset = range.first;
        *endOffset = range.second;
        return t.mid(range.first, range.second - range.first);
    }
};

class StatusBarAccessible;

/// One panel of the status bar: a piece of text with no control of its own.
class StatusPanelAccessible : public QAccessibleInterface
{
public:
    StatusPanelAccessible(TALStatusBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    // The interface stays registered when the bar's panel count shrinks, so the index is checked
    // against the current count on each call.
    bool isValid() const override { return m_bar && m_index < m_bar->Panels(); }
    // There is no QObject behind a panel, so Qt cannot look its interface up by object; it is
    // reached by its registered id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_bar ? m_bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && isValid())
            return m_bar->PanelText(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_bar->PanelRect(m_index);
        // PanelRect is in the bar's coordinates, while accessibility rectangles are in screen
        // coordinates.
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_bar || !m_bar->isVisible())
            s.invisible = true;
        return s;
    }

private:
    // Becomes null when the bar is destroyed, which makes isValid false instead of leaving a
    // dangling pointer.
    QPointer<TALStatusBar> m_bar;
    int m_index;
};

/// The status bar: its panels first, then the controls it holds.
class StatusBarAccessible : public QAccessibleWidget
{
public:
    explicit StatusBarAccessible(TALStatusBar *bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }
    ~StatusBarAccessible() override
    {
        // Qt's registry owns the panel interfaces, so they are removed by id, not deleted
        // directly.
        for (const QAccessible::Id id : m_panelIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Panels take the indexes from 0 and the child widgets follow. With 4 panels and 2 widgets the
    // count is 6, and index 5 is the base's child 1; child and indexOfChild must keep to the same
    // shift.
    int childCount() const override { return bar()->Panels() + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const int panels = bar()->Panels();
        if (index < 0)
            return nullptr;
        if (index < panels)
            return panel(index);
        return QAccessibleWidget::child(index - panels);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int panels = bar()->Panels();
        // Only panels already made can match. Ids past the current panel count are kept for later
        // use but not reported as children.
        for (int i = 0; i < int(m_panelIds.size()) && i < panels; ++i) {
            if (QAccessible::accessibleInterface(m_panelIds[std::size_t(i)]) == child)
                return i;
        }
        const int w = QAccessibleWidget::indexOfChild(child);
        return w < 0 ? -1 : w + panels;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < bar()->Panels(); ++i) {
            if (bar()->PanelRect(i).contains(local))
                return panel(i);
        }
        return QAccessibleWidget::childAt(x, y);
    }

    /// Panel i's interface, made and registered on first use.
    QAccessibleInterface *panel(int i) const
    {
        // Fills the gap up to i, so that a position in m_panelIds equals the panel index: asking
        // for panel 2 first makes 0, 1 and 2.
        while (int(m_panelIds.size()) <= i) {
            auto *p = new StatusPanelAccessible(bar(), int(m_panelIds.size()));
            m_panelIds.push_back(QAccessible::registerAccessibleInterface(p));
        }
        return QAccessible::accessibleInterface(m_panelIds[std::size_t(i)]);
    }

private:
    TALStatusBar *bar() const { return static_cast<TALStatusBar *>(object()); }
    // Mutable because the const queries create panels on demand.
    mutable std::vector<QAccessible::Id> m_panelIds;
};

QAccessibleInterface *componentInterface(const QString &, QObject *object)
{
    // Exact classes only: a subclass of a component may describe itself.
    const QMetaObject *mo = object->metaObject();
    if (mo == &TColorButton::staticMetaObject)
        return new ColorButtonAccessible(static_cast<TColorButton *>(object));
    if (mo == &TGradLabel::staticMetaObject)
        return new GradLabelAccessible(static_cast<TGradLabel *>(object));
    if (mo == &TALStatusBar::staticMetaObject)
        return new StatusBarAccessible(static_cast<TALStatusBar *>(object));
    if (mo == &TVeskHotLabel::staticMetaObject)
        return new HotLabelAccessible(static_cast<TVeskHotLabel *>(object));
    if (mo == &TScrollingCredits::staticMetaObject)
        return new CreditsAccessible(static_cast<TScrollingCredits *>(object));
    if (mo == &TNewPanel::staticMetaObject)
        return new QAccessibleWidget(static_cast<TNewPanel *>(object), QAccessible::Grouping);
    // Null leaves the object to Qt's other factories and its standard widget interfaces.
    return nullptr;
}

} // namespace

namespace zev {

void installAccessibleFactory()
{
    // The initialiser of a local static runs once, so repeated calls do not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(componentInterface);
        return true;
    }();
    (void)installed;
}

QString withoutAccessKeyMarks(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // Of a pair, one "&" is kept and both are skipped: "Save && E&xit" gives "Save &
            // Exit". A single "&" at the end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i < caption.size() && caption[i] != QLatin1Char('&'))
                out += caption[i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

bool accessibleEventsWanted()
{
    return g_listener || QAccessible::isActive();
}

void setAccessibleEventListener(QAccessible::UpdateHandler listener)
{
    g_listener = listener;
}

void notifyAccessibleNameChanged(QObject *object)
{
    if (!accessibleEventsWanted())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    send(event);
}

void notifyAccessibleTextChanged(QObject *object, const QString &before, const QString &after)
{
    if (!accessibleEventsWanted())
        return;
    // Sent as one replacement from offset 0, with the whole old and new texts and no search for
    // the part that differs.
    QAccessibleTextUpdateEvent event(object, 0, before, after);
    send(event);
    QAccessibleEvent named(object, QAccessible::NameChanged);
    send(named);
}

void notifyStatusPanelChanged(TALStatusBar *bar, int index)
{
    if (!accessibleEventsWanted())
        return;
    // Null when there is no bar or when its interface is of another class, such as one made for a
    // subclass; nothing is sent then.
    auto *iface = dynamic_cast<StatusBarAccessible *>(QAccessible::queryAccessibleInterface(bar));
    if (!iface)
        return;
    // panel creates the interface if nobody has asked for it yet, so the event names the panel and
    // not the whole bar.
    QAccessibleEvent event(iface->panel(index), QAccessible::NameChanged);
    send(event);
}

void notifyStatusPanelsReordered(TALStatusBar *bar)
{
    if (!accessibleEventsWanted())
        return;
    QAccessibleEvent event(bar, QAccessible::ObjectReorder);
    send(event);
}

} // namespace zev
