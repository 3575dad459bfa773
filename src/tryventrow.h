#pragma once
// The main window: every control of its description, the program's state and its event handlers.

#include "core/datafileguard.h"
#include "core/text8.h"
#include "ui_tryventrow.h"
#include "widgets/eventguard.h"
#include "widgets/tcolordialog.h"
#include "widgets/tfinddialog.h"
#include "widgets/topendialog.h"
#include "widgets/thintwindow.h"
#include "widgets/tzirivform.h"

#include <string>
#include <vector>

class QMenu;
class QTimer;
class TLMDWaveList;
class TListBox;
class TGradLabel;

namespace zev {
class Platform;
}

/// The application's hint window: the platform's own, drawn in bold "ariel" 12 pt.
class TMyHintWindow : public THintWindow
{
    Q_OBJECT
public:
    explicit TMyHintWindow(QWidget *parent = nullptr);
};

/// The main window. Its controls are built from the window description (resources/tryventrow.ui)
/// before FormCreate runs; the data files are read from and written to the program's folder.
class TForm1 : public TZirivForm, public Ui::Form1
{
    Q_OBJECT
public:
    /// Builds the window from its description, binds its events, then runs FormCreate.
    /// `programFile` is the program file's path; its folder holds the data files.
    TForm1(zev::Platform &platform, const QString &programFile, QWidget *parent = nullptr);
    /// Runs FormDestroy, which writes store.txt and colz.txt.
    ~TForm1() override;

    // Non-visual components of the description.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TLMDWaveList *mywave = nullptr;
    TColorDialog colours;
    TFindDialog *FindDialog1 = nullptr;
    TFindDialog *FindDialog2 = nullptr;
    TOpenDialog *openme = nullptr;

    /// The sounds of `mywave`, in its order.
    enum SoundItem { PickSound = 0, ButtonSound = 1, AlertSound = 2 };

    // Start and shut-down.
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void FormDestroy(QObject *Sender);
    /// The system asks whether the user's log-off or a shut-down may go on: the close question
    /// (when `mayAsk`, the session manager letting the program ask) and the exit's writes now,
    /// for the system may end the process without destroying the window. False stops it.
    bool SessionEndQuery(bool mayAsk);

    // The record grid: sweep, navigation, editor, picks and the Clear button.
    void stringgrid1Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void stringgrid1KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void stringgrid1GetEditMask(QObject *Sender, int ACol, int ARow, QString &Value);
    void stringgrid1SelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
    void stringgrid1MouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void eraseClick(QObject *Sender);

    // The grid menu and Add Row.
    void GridColour1Click(QObject *Sender);
    void FixedRow1Click(QObject *Sender);
    void FontColour1Click(QObject *Sender);
    void DefaultColor1Click(QObject *Sender);
    void EditTitlesOnOff1Click(QObject *Sender);
    void InsertRow1Click(QObject *Sender);
    void DeleteRow1Click(QObject *Sender);
    void button2Click(QObject *Sender);
    void DeleteGridRow(TStringGrid *Grid, int R);

    // The list panel and its lists.
    void dispClick(QObject *Sender);
    void dismissClick(QObject *Sender);
    void displistClick(QObject *Sender);
    void secondClick(QObject *Sender);
    void displistMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void secondMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void NewpieMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // The grid search and the list search.
    void Button1Click(QObject *Sender);
    void FindDialog1Find(QObject *Sender);
    void SpeedButton7Click(QObject *Sender);
    void FindDialog2Find(QObject *Sender);
    // The file list's sources: the special folders, the fonts, any folder, an opened text file;
    // the stored folder entries; opening a listed file in the editor.
    void SpeedButton1Click(QObject *Sender);
    void SpeedButton2Click(QObject *Sender);
    void SpeedButton3Click(QObject *Sender);
    void SpeedButton4Click(QObject *Sender);
    void SpeedButton5Click(QObject *Sender);
    void SpeedButton6Click(QObject *Sender);
    void openbuttClick(QObject *Sender);
    void openmeCanClose(QObject *Sender, bool &CanClose);
    void ComboClick(QObject *Sender);
    void ComboKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void secondDblClick(QObject *Sender);

    // The information panel.
    void Timer1Timer(QObject *Sender);
    void GRADDblClick(QObject *Sender);
    void usernomDblClick(QObject *Sender);
    void netnameDblClick(QObject *Sender);
    void mackDblClick(QObject *Sender);
    void ippyDblClick(QObject *Sender);
    void strutMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // The status bar and the caption clock.
    void Timer2Timer(QObject *Sender);

    // Speech and the help panel.
    void speakerClick(QObject *Sender);
    void helpbuttClick(QObject *Sender);
    void HelpPanMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The window's state; all zero, false or empty when the window object is created.
    QString FProgramFolder;
    bool FProgramListUnfilled = false;
    quint8 FProgramPickPending = 0;
    quint8 FFilePickPending = 0;
    std::string FSavedFirstTitle;
    bool FTakeFolderFromOpen = false;
    qint32 FGridHits = 0;
    bool FProgramListActive = false;
    bool FFileListActive = false;
    qint32 FProgramListPos = 0;
    qint32 FFileListPos = 0;
    qint32 FProgramListHits = 0;
    qint32 FFileListHits = 0;
    qint32 FCloseCountdown = 0;

private:
    void createNonVisualComponents();
    void bindEvents();
    QString dataPath(const char *fileName) const;
    void noteDataFiles();
    void loadStoredPaths();
    void loadAppearance();
    void applyFixedColours();
    void saveGrid();
    void saveAppearanceAndPaths();
    void playSound(SoundItem item);
    void copyPick(TListBox *list, int col, int row);
    void copyCaption(const TGradLabel *label);
    void readProgramNames(std::vector<std::string> &names);
    void showGridMatch(int col, int row);
    void searchList(TListBox *list, qint32 &pos, qint32 &hits, const QString &text);
    enum class SpecialList { Desk, Docs, Fonts, Favs, Start };
    void listSpecialFolder(SpecialList list);

    zev::Platform &m_platform;
    QString m_programFile;
    zev::DataFileGuard m_files;
    bool m_shown = false;
    // The close question was answered for a session's end: the close that ends the session
    // asks nothing more. The user's next key or press means the session went on after all.
    bool m_sessionAnswered = false;
    /// The encoding of the text the folder-pattern box was last given: a stored entry's own, or
    /// the system's for a folder the system named. Its text goes back to bytes in it.
    zev::Text8Encoding m_patternEncoding = zev::kNewText8Encoding;
    // A failing status tick recurs every second: one report at a time.
    zev::RecurringHandlerGuard m_statusTickGuard{this};
};
