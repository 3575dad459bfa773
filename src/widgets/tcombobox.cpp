/*
 * Wraps an editable QComboBox and a list model so that changes to the entries leave the text field
 * alone. Methods that change entries hand the change to keepSelection(), which saves the field,
 * silences the box, runs the change, selects the index it returns and puts the field back. User
 * input takes two other ways: a chosen entry arrives through the activated signal and raises
 * OnClick, and a key passes OnKeyDown in ComboBoxView before the box sees it.
 */
#include "widgets/tcombobox.h"

#include "widgets/eventguard.h"
#include "widgets/listmodel.h"
#include "widgets/virtualkeys.h"
#include "widgets/widgetcolour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace zev {

namespace {

class FixedEntryDelegate : public QStyledItemDelegate
{
public:
    FixedEntryDelegate(const TComboBox *box, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_box(box)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The height is read from the box at each query, so a new ItemHeight needs no new
        // delegate; the width stays the style's own.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_box->ItemHeight());
    }

private:
    const TComboBox *m_box;
};

} // namespace

// The inner box: raises OnKeyDown before its own key handling.
class ComboBoxView : public QComboBox
{
public:
    explicit ComboBoxView(TComboBox *owner)
        : QComboBox(owner)
        , m_owner(owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (m_owner->OnKeyDown) {
            int key = virtualKeyCode(e);
            // The handler gets key by reference. Setting it to 0, or failing, ends the key here;
            // changing it to another code has no effect on the box, which is given the original
            // event.
            const bool ok = runGuarded([&] { m_owner->OnKeyDown(m_owner, key, e->modifiers()); });
            if (!ok || key == 0) {
                e->accept();
                return;
            }
        }
        QComboBox::keyPressEvent(e);
    }

private:
    TComboBox *m_owner;
};

} // namespace zev

TComboBox::TComboBox(QWidget *parent)
    : QWidget(parent)
    , m_model(new zev::ListModel(this))
    , m_box(new zev::ComboBoxView(this))
{
    // Has to come before the completer and line edit calls below: the box has no line edit until
    // it is editable.
    m_box->setEditable(true);
    m_box->setModel(m_model);
    // Typed text is only text: it adds no entry and is not completed from the entries.
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->setCompleter(nullptr);
    // Nor does leaving the box choose the entry that equals the typed text: only the user's
    // choice in the list or with the keys selects, and only that raises OnClick.
    QObject::disconnect(m_box->lineEdit(), SIGNAL(editingFinished()), m_box, nullptr);
    m_box->setDuplicatesEnabled(true);
    m_box->setItemDelegate(new zev::FixedEntryDelegate(this, m_box));
    m_box->setMaxVisibleItems(8);
    m_box->setCurrentIndex(-1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    setFocusProxy(m_box);

    // Qt emits activated only for the user's choices, not for setCurrentIndex(), so selecting from
    // the program raises no OnClick.
    connect(m_box, &QComboBox::activated, this, [this](int) {
        if (OnClick)
            zev::runGuarded([&] { OnClick(this); });
    });
    applyColours();
}

TComboBox::~TComboBox() = default;

// The change receives the selected index from before and returns the one to select afterwards,
// valid in the changed list, or -1 for none.
template <typename Change>
void TComboBox::keepSelection(Change &&change)
{
    // The caret and the marked text are kept too: a Delete key that removed the chosen entry
    // goes on to the text field, which must act where the user left the caret.
    QLineEdit *edit = m_box->lineEdit();
    // All of this is read before the change, because removing or resetting rows can move the
    // current index and rewrite the text field.
    const QString text = Text();
    const int caret = edit->cursorPosition();
    const int markStart = edit->selectionStart();
    const int markLength = static_cast<int>(edit->selectedText().size());
    const int before = m_box->currentIndex();
    // Only the box's own signals are blocked. The model's still reach it, so the box keeps up with
    // the rows.
    const QSignalBlocker blocker(m_box);
    const int after = change(before);
    // Selecting an index writes that entry's text, or nothing for -1, into the field; the typed
    // text is therefore restored after it.
    if (m_box->currentIndex() != after)
        m_box->setCurrentIndex(after);
    if (m_box->currentText() != text) {
        m_box->setEditText(text);
        // A mark made backwards has its caret at the start and is rebuilt with a negative length:
        // a mark from 2 to 5 with the caret at 2 becomes setSelection(5, -3).
        if (markStart >= 0 && markLength > 0)
            edit->setSelection(caret == markStart ? markStart + markLength : markStart,
                               caret == markStart ? -markLength : markLength);
        else
            edit->setCursorPosition(caret);
    }
}

bool TComboBox::Sorted() const
{
    return m_model->sorted();
}

void TComboBox::SetSorted(bool on)
{
    keepSelection([&](int before) {
        // Worked out before setSorted() changes the answer. The selection is lost only when two or
        // more entries really get sorted.
        const bool resorts = on && !m_model->sorted() && m_model->count() > 1;
        m_model->setSorted(on);
        return resorts ? -1 : before;
    });
}

int TComboBox::Count() const
{
    return m_model->count();
}

std::string TComboBox::Item(int i) const
{
    return m_model->isIndex(i) ? std::string(m_model->at(i)) : std::string();
}

int TComboBox::Add(std::string text)
{
    int row = -1;
    keepSelection([&](int before) {
        row = m_model->add(std::move(text));
        // An entry landing at or above the selected one pushes it down: with 3 selected, a new row
        // 1 gives 4 and a new row 5 leaves 3.
        return before < 0 ? -1 : (row <= before ? before + 1 : before);
    });
    return row;
}

void TComboBox::Delete(int i)
{
    if (!m_model->isIndex(i))
        return;
    keepSelection([&](int before) {
        m_model->remove(i);
        // With 3 selected, deleting 1 gives 2, deleting 3 gives -1 and deleting 5 leaves 3.
        return i == before ? -1 : (i < before ? before - 1 : before);
    });
}

int TComboBox::IndexOf(const std::string &text) const
{
    return m_model->indexOf(text);
}

void TComboBox::SetItems(std::vector<std::string> texts)
{
    keepSelection([&](int) {
        m_model->setItems(std::move(texts));
        return -1;
    });
}

const std::vector<std::string> &TComboBox::Items() const
{
    return m_model->items();
}

void TComboBox::Clear()
{
    keepSelection([&](int) {
        m_model->clear();
        return -1;
    });
}

QString TComboBox::Text() const
{
    return m_box->currentText();
}

void TComboBox::SetText(const QString &text)
{
    m_box->setEditText(text);
}

int TComboBox::ItemIndex() const
{
    return m_box->currentIndex();
}

void TComboBox::SetItemIndex(int i)
{
    if (m_model->isIndex(i)) {
        const QSignalBlocker blocker(m_box);
        m_box->setCurrentIndex(i);
        return;
    }
    // A plain setCurrentIndex(-1) would empty the text field; keepSelection() puts the text back.
    keepSelection([](int) { return -1; });
}

int TComboBox::DropDownCount() const
{
    return m_box->maxVisibleItems();
}

void TComboBox::SetDropDownCount(int lines)
{
    m_box->setMaxVisibleItems(lines);
}

void TComboBox::SetItemHeight(int height)
{
    // Zero or a negative height is ignored and the former one stays.
    if (height > 0)
        m_itemHeight = height;
}

void TComboBox::SetColor(int colour)
{
    m_color = colour;
    applyColours();
}

void TComboBox::SetFontColor(int colour)
{
    m_fontColor = colour;
    applyColours();
}

void TComboBox::applyColours()
{
    QPalette pal = m_box->palette();
    pal.setColor(QPalette::Base, zev::qColorOf(m_color));
    pal.setColor(QPalette::Text, zev::qColorOf(m_fontColor));
    m_box->setPalette(pal);
    // The text field and the drop-down list are widgets of their own, so each is given the palette
    // too.
    if (QLineEdit *edit = m_box->lineEdit())
        edit->setPalette(pal);
    m_box->view()->setPalette(pal);
}

QComboBox *TComboBox::box() const
{
    return m_box;
}
