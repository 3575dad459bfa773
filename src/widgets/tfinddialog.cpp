/*
 * Builds a modeless find dialog whose options live in two places. Match case, whole word and
 * direction are held by the controls alone, the remaining flags by m_flags, and Options() joins
 * them. applyOptions() carries the hide and disable flags over to the controls, so it has to run
 * after each change to those flags. Find Next records its flag and then calls OnFind, leaving the
 * dialog open.
 */
#include "widgets/tfinddialog.h"

#include "widgets/eventguard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Options that the boxes and the direction buttons hold themselves.
constexpr TFindOptions kStateOptions = TFindOptions(frMatchCase) | frWholeWord | frDown;

} // namespace

TFindDialog::TFindDialog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);

    auto *label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    label->setTextFormat(Qt::PlainText);
    m_edit = new QLineEdit(this);
    m_edit->setMaxLength(kMaxFindText);
    m_edit->setMinimumWidth(220);
    label->setBuddy(m_edit);

    m_wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"), this);
    m_matchCase = new QCheckBox(QStringLiteral("Match &case"), this);

    m_direction = new QGroupBox(QStringLiteral("Direction"), this);
    m_up = new QRadioButton(QStringLiteral("&Up"), m_direction);
    m_down = new QRadioButton(QStringLiteral("&Down"), m_direction);
    auto *directionLayout = new QHBoxLayout(m_direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    m_findNext = new QPushButton(QStringLiteral("&Find Next"), this);
    m_findNext->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto *boxes = new QVBoxLayout;
    boxes->addStretch(1);
    boxes->addWidget(m_wholeWord);
    boxes->addWidget(m_matchCase);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(label);
    findRow->addWidget(m_edit, 1);

    auto *options = new QHBoxLayout;
    options->addLayout(boxes);
    options->addStretch(1);
    options->addWidget(m_direction);

    auto *left = new QVBoxLayout;
    left->addLayout(findRow);
    left->addLayout(options);
    left->addStretch(1);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // The window keeps to the layout's size hint: it shrinks when options hide a control, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_findNext, &QPushButton::clicked, this, &TFindDialog::findNext);
    connect(m_cancel, &QPushButton::clicked, this, &TFindDialog::reject);

    // One direction is checked from the start, and the two buttons exclude each other as children
    // of the same group box.
    m_down->setChecked(true);
    applyOptions();
}

QString TFindDialog::FindText() const
{
    return m_edit->text();
}

void TFindDialog::SetFindText(const QString &text)
{
    m_edit->setText(text); // the box's length limit cuts it
}

TFindOptions TFindDialog::Options() const
{
    // m_flags holds none of the three state options, so a cleared box cannot still be reported as
    // set. A hidden or disabled box still reports its setting.
    TFindOptions o = m_flags;
    if (m_matchCase->isChecked())
        o |= frMatchCase;
    if (m_wholeWord->isChecked())
        o |= frWholeWord;
    if (m_down->isChecked())
        o |= frDown;
    return o;
}

void TFindDialog::SetOptions(TFindOptions options)
{
    // Passing frDown with frHideUpDown stores frHideUpDown alone; frDown goes to the Down button.
    // The direction is set by checking the wanted button, which unchecks the other.
    m_flags = options & ~kStateOptions;
    m_matchCase->setChecked(options.testFlag(frMatchCase));
    m_wholeWord->setChecked(options.testFlag(frWholeWord));
    (options.testFlag(frDown) ? m_down : m_up)->setChecked(true);
    applyOptions();
}

void TFindDialog::applyOptions()
{
    m_matchCase->setVisible(!m_flags.testFlag(frHideMatchCase));
    m_matchCase->setEnabled(!m_flags.testFlag(frDisableMatchCase));
    m_wholeWord->setVisible(!m_flags.testFlag(frHideWholeWord));
    m_wholeWord->setEnabled(!m_flags.testFlag(frDisableWholeWord));
    m_direction->setVisible(!m_flags.testFlag(frHideUpDown));
    m_direction->setEnabled(!m_flags.testFlag(frDisableUpDown));
}

bool TFindDialog::Execute()
{
    // An open dialog is only raised, so the caret and any half-typed text stay as they are. Only a
    // reopened one gets its text selected, ready to be typed over.
    if (isVisible()) {
        raise();
    } else {
        show();
        m_edit->setFocus(Qt::OtherFocusReason);
        m_edit->selectAll();
    }
    activateWindow();
    return true;
}

void TFindDialog::CloseDialog()
{
    if (isVisible())
        hide();
}

void TFindDialog::findNext()
{
    // Set before OnFind so that the handler sees it in Options(). It stays set until SetOptions()
    // is given options without it.
    m_flags |= frFindNext;
    if (OnFind)
        zev::runGuarded([this] { OnFind(this); });
}
