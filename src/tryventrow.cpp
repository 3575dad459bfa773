// The main window's construction: the controls from the description, the non-visual components,
// the event bindings, and the small services every handler shares (data paths, the sound gate).
#include "tryventrow.h"

#include "core/textfile.h"
#include "platform/platform.h"
#include "widgets/eventguard.h"
#include "widgets/formdescription.h"
#include "widgets/tlmdwavelist.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <limits>

TMyHintWindow::TMyHintWindow(QWidget *parent) : THintWindow(parent)
{
    QFont f(QStringLiteral("ariel"));
    f.setPointSize(12);
    f.setBold(true);
    SetCanvasFont(f);
}

TForm1::TForm1(zev::Platform &platform, const QString &programFile, QWidget *parent)
    : TZirivForm(parent), m_platform(platform), m_programFile(programFile)
{
    setupUi(this);
    zev::applyDescription(this);
    // The pattern box shows what a stored entry gives back, however long: no 32,767 cut.
    Edit1->setMaxLength(std::numeric_limits<int>::max());
    createNonVisualComponents();
    bindEvents();
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        const bool mayAsk = manager.allowsInteraction();
        const bool goOn = SessionEndQuery(mayAsk);
        if (mayAsk)
            manager.release();
        if (!goOn)
            manager.cancel();
    }, Qt::DirectConnection);
#endif
    noteDataFiles();
    zev::runGuarded([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    zev::runGuarded([this] { FormDestroy(this); });
}

void TForm1::createNonVisualComponents()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addActions({GridColour1, FixedRow1, FontColour1, DefaultColor1, EditTitlesOnOff1,
                            InsertRow1, DeleteRow1});
    stringgrid1->SetPopupMenu(PopupMenu1);

    mywave = new TLMDWaveList(this);
    mywave->hide();
    mywave->AddFromFile(QStringLiteral("PickSound"), QStringLiteral(":/picksound.wav"));
    mywave->AddFromFile(QStringLiteral("ButtonSound"), QStringLiteral(":/buttonsound.wav"));
    mywave->AddFromFile(QStringLiteral("AlertSound"), QStringLiteral(":/alertsound.wav"));
    mywave->SetPlayer([this](const QByteArray &wave) { zev::playSoundAsync(m_platform.sound(), wave); });

    openme = new TOpenDialog(this);

    // The grid's find dialog gets its working options at creation (FormCreate).
    FindDialog1 = new TFindDialog(this);
    FindDialog1->SetOptions(frDown | frDisableMatchCase);
    FindDialog2 = new TFindDialog(this);
    FindDialog2->SetOptions(frDown | frHideMatchCase | frHideWholeWord | frDisableMatchCase | frDisableUpDown);

    // Timers run from the window's creation, as their defaults in the description have it.
    Timer1->start();
    Timer2->start();
}

void TForm1::bindEvents()
{
    using namespace std::placeholders;
    // Buttons.
    button2->OnClick = std::bind(&TForm1::button2Click, this, _1);
    button1->OnClick = std::bind(&TForm1::Button1Click, this, _1);
    button3->OnClick = std::bind(&TForm1::Button3Click, this, _1);
    button4->OnClick = std::bind(&TForm1::Button4Click, this, _1);
    disp->OnClick = std::bind(&TForm1::dispClick, this, _1);
    erase->OnClick = std::bind(&TForm1::eraseClick, this, _1);
    dismiss->OnClick = std::bind(&TForm1::dismissClick, this, _1);

    // The record grid.
    stringgrid1->OnClick = std::bind(&TForm1::stringgrid1Click, this, _1);
    stringgrid1->OnSelectCell = std::bind(&TForm1::stringgrid1SelectCell, this, _1, _2, _3, _4);
    stringgrid1->OnMouseUp = std::bind(&TForm1::stringgrid1MouseUp, this, _1, _2, _3, _4, _5);
    stringgrid1->OnKeyDown = std::bind(&TForm1::stringgrid1KeyDown, this, _1, _2, _3);
    stringgrid1->OnGetEditMask = std::bind(&TForm1::stringgrid1GetEditMask, this, _1, _2, _3, _4);

    // The grid menu.
    const std::pair<QAction *, void (TForm1::*)(QObject *)> items[] = {
        {GridColour1, &TForm1::GridColour1Click},         {FixedRow1, &TForm1::FixedRow1Click},
        {FontColour1, &TForm1::FontColour1Click},         {DefaultColor1, &TForm1::DefaultColor1Click},
        {EditTitlesOnOff1, &TForm1::EditTitlesOnOff1Click}, {InsertRow1, &TForm1::InsertRow1Click},
        {DeleteRow1, &TForm1::DeleteRow1Click}};
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this,
                [this, action = action, handler = handler] { zev::runGuarded([&] { (this->*handler)(action); }); });

    // The list panel.
    displist->OnClick = std::bind(&TForm1::displistClick, this, _1);
    second->OnClick = std::bind(&TForm1::secondClick, this, _1);
    displist->OnMouseMove = std::bind(&TForm1::displistMouseMove, this, _1, _2, _3, _4);
    second->OnMouseMove = std::bind(&TForm1::secondMouseMove, this, _1, _2, _3, _4);
    Newpie->OnMouseDown = std::bind(&TForm1::NewpieMouseDown, this, _1, _2, _3, _4, _5);

    // The file list's sources and the stored folder entries.
    const std::pair<TSpeedButton *, void (TForm1::*)(QObject *)> folderButtons[] = {
        {SpeedButton1, &TForm1::SpeedButton1Click}, {SpeedButton2, &TForm1::SpeedButton2Click},
        {SpeedButton3, &TForm1::SpeedButton3Click}, {SpeedButton4, &TForm1::SpeedButton4Click},
        {SpeedButton5, &TForm1::SpeedButton5Click}, {SpeedButton6, &TForm1::SpeedButton6Click}};
    for (const auto &[button, handler] : folderButtons)
        button->OnClick = std::bind(handler, this, _1);
    openbutt->OnClick = std::bind(&TForm1::openbuttClick, this, _1);
    openme->OnCanClose = std::bind(&TForm1::openmeCanClose, this, _1, _2);
    Combo->OnClick = std::bind(&TForm1::ComboClick, this, _1);
    Combo->OnKeyDown = std::bind(&TForm1::ComboKeyDown, this, _1, _2, _3);
    second->OnDblClick = std::bind(&TForm1::secondDblClick, this, _1);

    // The searches.
    SpeedButton7->OnClick = std::bind(&TForm1::SpeedButton7Click, this, _1);
    FindDialog1->OnFind = std::bind(&TForm1::FindDialog1Find, this, _1);
    FindDialog2->OnFind = std::bind(&TForm1::FindDialog2Find, this, _1);

    // The information panel.
    GRAD->OnDblClick = std::bind(&TForm1::GRADDblClick, this, _1);
    label5->OnDblClick = std::bind(&TForm1::GRADDblClick, this, _1);
    usernom->OnDblClick = std::bind(&TForm1::usernomDblClick, this, _1);
    netname->OnDblClick = std::bind(&TForm1::netnameDblClick, this, _1);
    mack->OnDblClick = std::bind(&TForm1::mackDblClick, this, _1);
    ippy->OnDblClick = std::bind(&TForm1::ippyDblClick, this, _1);
    strut->OnMouseMove = std::bind(&TForm1::strutMouseMove, this, _1, _2, _3, _4);
    // The link opens through the system's handler for web addresses.
    Linkme->SetUrlOpener([this](const QUrl &url) { m_platform.browser().openWebAddress(url); });
    connect(Timer1, &QTimer::timeout, this, [this] { zev::runGuarded([this] { Timer1Timer(Timer1); }); });

    // The status bar and caption clock; speech and the help panel.
    connect(Timer2, &QTimer::timeout, this, [this] { m_statusTickGuard.run([this] { Timer2Timer(Timer2); }); });
    speaker->OnClick = std::bind(&TForm1::speakerClick, this, _1);
    helpbutt->OnClick = std::bind(&TForm1::helpbuttClick, this, _1);
    HelpPan->OnMouseDown = std::bind(&TForm1::HelpPanMouseDown, this, _1, _2, _3, _4, _5);
}

QString TForm1::dataPath(const char *fileName) const
{
    // Native separators: the path is quoted in messages, and Windows users read "\".
    return QDir::toNativeSeparators(QFileInfo(m_programFile).absolutePath() + QLatin1Char('/') + QLatin1String(fileName));
}

void TForm1::noteDataFiles()
{
    // New versions left by a save that a crash interrupted would pile up beside the files.
    zev::removeStaleSaveFiles(QFileInfo(m_programFile).absolutePath(),
                              {QStringLiteral("progrid.txt"), QStringLiteral("colz.txt"), QStringLiteral("store.txt")});
    using G = zev::DataFileGuard;
    m_files.noteExisting(G::Store, QFileInfo::exists(dataPath("store.txt")));
    m_files.noteExisting(G::Grid, QFileInfo::exists(dataPath("progrid.txt")));
    m_files.noteExisting(G::Appearance, QFileInfo::exists(dataPath("colz.txt")));
}

void TForm1::playSound(SoundItem item)
{
    // The sound gate: only with the Sound box ticked (the player checks for an output device).
    if (Sound->isChecked())
        mywave->Play(item);
}

void TForm1::showEvent(QShowEvent *event)
{
    TZirivForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    zev::runGuarded([this] { FormShow(this); });
}

bool TForm1::SessionEndQuery(bool mayAsk)
{
    bool canClose = true;
    if (mayAsk && !zev::runGuarded([&] { FormCloseQuery(this, canClose); }))
        return false;
    if (!canClose)
        return false;
    zev::runGuarded([this] { saveAppearanceAndPaths(); });
    if (!m_sessionAnswered)
        qApp->installEventFilter(this);
    m_sessionAnswered = true;
    return true;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (m_sessionAnswered && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        m_sessionAnswered = false;
        qApp->removeEventFilter(this);
    }
    return TZirivForm::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_sessionAnswered) {
        event->accept();
        return;
    }
    bool canClose = true;
    const bool ok = zev::runGuarded([&] { FormCloseQuery(this, canClose); });
    if (ok && canClose)
        event->accept();
    else
        event->ignore();
}
