// The main window's construction: the controls from the description, the non-visual components,
// the event bindings, and the small services every handler shares (data paths, the sound gate).
#include "tryventrow.h"

#include "platform/platform.h"
#include "widgets/eventguard.h"
#include "widgets/formdescription.h"
#include "widgets/tlmdwavelist.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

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
    createNonVisualComponents();
    bindEvents();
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

    // Timers run from the window's creation, as their defaults in the description have it.
    Timer1->start();
    Timer2->start();
}

void TForm1::bindEvents()
{
    using namespace std::placeholders;
    // Buttons.
    button2->OnClick = std::bind(&TForm1::button2Click, this, _1);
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

    // The information panel.
    GRAD->OnDblClick = std::bind(&TForm1::GRADDblClick, this, _1);
    label5->OnDblClick = std::bind(&TForm1::GRADDblClick, this, _1);
    usernom->OnDblClick = std::bind(&TForm1::usernomDblClick, this, _1);
    netname->OnDblClick = std::bind(&TForm1::netnameDblClick, this, _1);
    mack->OnDblClick = std::bind(&TForm1::mackDblClick, this, _1);
    ippy->OnDblClick = std::bind(&TForm1::ippyDblClick, this, _1);
    strut->OnMouseMove = std::bind(&TForm1::strutMouseMove, this, _1, _2, _3, _4);
    connect(Timer1, &QTimer::timeout, this, [this] { zev::runGuarded([this] { Timer1Timer(Timer1); }); });
}

QString TForm1::dataPath(const char *fileName) const
{
    return QFileInfo(m_programFile).absolutePath() + QLatin1Char('/') + QLatin1String(fileName);
}

void TForm1::noteDataFiles()
{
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

void TForm1::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    const bool ok = zev::runGuarded([&] { FormCloseQuery(this, canClose); });
    if (ok && canClose)
        event->accept();
    else
        event->ignore();
}
