#pragma once
// The find dialog: a modeless window owned by the main window, with a find-text box, whole-word
// and match-case boxes, a direction choice and a Find Next button that raises OnFind while the
// dialog stays open. The options hide or disable the boxes and the direction choice.

#include <QDialog>
#include <QFlags>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

enum TFindOption : unsigned {
    frDown = 1u << 0,
    frFindNext = 1u << 1,
    frHideMatchCase = 1u << 2,
    frHideWholeWord = 1u << 3,
    frHideUpDown = 1u << 4,
    frMatchCase = 1u << 5,
    frDisableMatchCase = 1u << 6,
    frDisableUpDown = 1u << 7,
    frDisableWholeWord = 1u << 8,
    frWholeWord = 1u << 9,
};
Q_DECLARE_FLAGS(TFindOptions, TFindOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFindOptions)

/// Stays above its owner while open; the owner and the rest of the program keep working. Enter
/// presses Find Next (the default button), Escape and Cancel close the dialog. The window is
/// kept when it closes, so reopening shows the text, the boxes and the place as they were.
class TFindDialog : public QDialog
{
    Q_OBJECT
public:
    /// The find text box takes at most this many characters.
    static constexpr int kMaxFindText = 255;

    explicit TFindDialog(QWidget *owner);

    /// The text of the find-text box.
    QString FindText() const;
    /// Sets the box's text, cut to kMaxFindText characters.
    void SetFindText(const QString &text);

    /// The options: the settings of the boxes and the direction (frMatchCase, frWholeWord,
    /// frDown) as they stand, and the hide and disable flags as set.
    TFindOptions Options() const;
    void SetOptions(TFindOptions options);

    /// Opens the dialog with the find text selected in its box, or, when it is open already,
    /// brings it to the front as it is. Returns at once; true (the dialog could be shown).
    bool Execute();
    /// Closes the dialog when it is open; nothing otherwise.
    void CloseDialog();

    /// Raised by every press of Find Next (Enter in the dialog), with the dialog as the sender.
    std::function<void(QObject *sender)> OnFind;

    // The controls, for tests.
    QLineEdit *FindEdit() const { return m_edit; }
    QCheckBox *WholeWordBox() const { return m_wholeWord; }
    QCheckBox *MatchCaseBox() const { return m_matchCase; }
    QGroupBox *DirectionBox() const { return m_direction; }
    QRadioButton *UpButton() const { return m_up; }
    QRadioButton *DownButton() const { return m_down; }
    QPushButton *FindNextButton() const { return m_findNext; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void applyOptions();
    void findNext();

    QLineEdit *m_edit;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QGroupBox *m_direction;
    QRadioButton *m_up;
    QRadioButton *m_down;
    QPushButton *m_findNext;
    QPushButton *m_cancel;
    TFindOptions m_flags; // the hide and disable flags, frFindNext
};
