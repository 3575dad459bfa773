// Start-up and shut-down: creation, first showing, the close question, the end of the program,
// and the Clear button, which writes the grid file at once.
#include "tryventrow.h"

#include "core/colzfile.h"
#include "core/error.h"
#include "core/gridfile.h"
#include "core/storefile.h"
#include "core/text8.h"
#include "platform/platform.h"
#include "widgets/dialogs.h"
#include "widgets/hintmanager.h"
#include "widgets/tapplication.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr zev::Colour kWindowColour = zev::rgbColour(219, 226, 166);
constexpr zev::Colour kListColour = zev::rgbColour(238, 209, 99);
constexpr zev::Colour kHintColour = zev::rgbColour(244, 239, 188);

void LoadGridFromFile(TStringGrid *grid, const QString &path)
{
    TStringGrid::UpdateGuard update(*grid);
    zev::loadGridFile(grid->Data(), path);
}

void SaveGridToFile(TStringGrid *grid, const QString &path)
{
    // Writes back an edit still open in the cell editor first.
    grid->BeginUpdate();
    grid->EndUpdate();
    zev::saveGridFile(grid->Data(), path);
}

/// The message shown in place of a save that would replace a file this run did not load.
zev::Error keptUnchanged(const QString &path)
{
    return zev::Error(QStringLiteral("%1 was not loaded in full at start-up, so it has been left unchanged")
                          .arg(path));
}

} // namespace

void TForm1::FormCreate(QObject *)
{
    zev::HintManager &hints = TApplication::Hints();
    hints.SetHintWindowClass([] { return new TMyHintWindow; });
    hints.SetShowHint(false);
    hints.SetShowHint(true);
    hints.SetHintColor(kHintColour);
    FFileListActive = true;
    FProgramListActive = true;
    loadStoredPaths();
    TApplication::SetTitle(QStringLiteral("Zevrolan"));
    Sound->setChecked(true);
    FProgramListUnfilled = true;
    LoadGridFromFile(stringgrid1, dataPath("progrid.txt"));
    m_files.noteLoaded(zev::DataFileGuard::Grid);
    FindDialog1->SetOptions(frDown | frHideWholeWord | frHideUpDown);
    stringgrid1->SetEditorMode(true);
    hints.SetHintPause(10);
    loadAppearance();
    applyFixedColours();
}

void TForm1::loadStoredPaths()
{
    Combo->SetItems(zev::loadStoreFile(dataPath("store.txt")));
    m_files.noteLoaded(zev::DataFileGuard::Store);
}

void TForm1::loadAppearance()
{
    lister->SetItems(zev::loadAppearanceFile(dataPath("colz.txt")));
    zev::AppearanceSink sink;
    sink.gridColour = [this](zev::Colour c) { stringgrid1->SetColor(c); };
    sink.fontColour = [this](zev::Colour c) { stringgrid1->SetFontColor(c); };
    sink.fixedColour = [this](zev::Colour c) { stringgrid1->SetFixedColor(c); };
    sink.title = [this](int col, const std::string &t) { stringgrid1->SetCells(col, 0, t); };
    zev::applyAppearance(lister->Items(), sink);
    m_files.noteLoaded(zev::DataFileGuard::Appearance);
}

void TForm1::applyFixedColours()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(219, 226, 166));
    setPalette(pal);
    setAutoFillBackground(true);
    for (TColorButton *b : {button2, button1, button3, button4, disp, helpbutt, erase, openbutt, speaker, dismiss})
        b->SetColor(kWindowColour);
    NewPanel1->SetColor(kWindowColour);
    second->SetColor(kListColour);
    displist->SetColor(kListColour);
    helper->SetBackgroundColor(kListColour);
    stat->SetColor(kWindowColour);
}

void TForm1::FormShow(QObject *Sender)
{
    FTakeFolderFromOpen = true;
    displist->SendToBack();
    // The outer width as the description reckons it, whatever frame a window manager adds.
    strut->move(Width() / 2 - strut->width() / 2, strut->y());
    stringgrid1Click(Sender);
    QString text;
    zev::GetCurrentUserName(m_platform.identity(), text);
    usernom->SetCaption(text);
    zev::GetLocalComputerName(m_platform.identity(), text);
    netname->SetCaption(text);
    FCloseCountdown = 10;
    zev::GetMacAddress(m_platform.identity(), text);
    mack->SetCaption(text);
    QString ip, error;
    if (zev::GetLocalIpAddress(m_platform.identity(), ip, error))
        ippy->SetCaption(ip);
    else
        zev::dialogs().messageBox(this, error, QStringLiteral("Error"), zev::mbOK, zev::MsgIcon::Error);
}

void TForm1::FormCloseQuery(QObject *, bool &)
{
    const zev::ModalResult answer =
        zev::dialogs().messageBox(this, QStringLiteral("Do you wish to Save the Grid ? "), QStringLiteral("Zevrolan"),
                                  zev::mbYes | zev::mbNo, zev::MsgIcon::Information);
    if (answer == zev::ModalResult::Yes)
        saveGrid();
}

void TForm1::saveGrid()
{
    const QString path = dataPath("progrid.txt");
    if (!m_files.mayReplace(zev::DataFileGuard::Grid)) {
        // Refusing is no failure of the close: the window still closes, the file stays intact.
        TApplication::ShowException(keptUnchanged(path));
        return;
    }
    SaveGridToFile(stringgrid1, path);
}

void TForm1::FormDestroy(QObject *)
{
    FProgramFolder = QDir::toNativeSeparators(QFileInfo(m_programFile).absolutePath() + QLatin1Char('/'));
    if (!QDir::setCurrent(FProgramFolder))
        throw zev::Error(QDir(FProgramFolder).exists() ? QStringLiteral("Access denied")
                                                       : QStringLiteral("File not found"));
    saveAppearanceAndPaths();
}

void TForm1::saveAppearanceAndPaths()
{
    zev::LineList carrier = lister->Items();
    zev::Appearance look;
    look.gridColour = stringgrid1->Color();
    look.fontColour = stringgrid1->FontColor();
    look.fixedColour = stringgrid1->FixedColor();
    // A grid of fewer than eight columns has no cell for the last titles: those keep the text
    // colz.txt gave them, so a narrow grid file does not wipe them.
    for (int c = 0; c < zev::kAppearanceTitles; ++c) {
        const auto line = static_cast<std::size_t>(3 + c);
        if (c < stringgrid1->ColCount())
            look.titles[static_cast<std::size_t>(c)] = stringgrid1->Cells(c, 0);
        else if (line < carrier.size())
            look.titles[static_cast<std::size_t>(c)] = carrier[line];
    }
    zev::rewriteAppearance(carrier, look);
    lister->SetItems(carrier);

    using G = zev::DataFileGuard;
    if (m_files.mayReplace(G::Store)) {
        zev::saveStoreFile(Combo->Items(), dataPath("store.txt"));
    }
    if (m_files.mayReplace(G::Appearance))
        zev::saveAppearanceFile(carrier, dataPath("colz.txt"));
}

void TForm1::eraseClick(QObject *)
{
    playSound(AlertSound);
    const zev::ModalResult answer = zev::dialogs().messageBox(
        this, QStringLiteral("Do you wish to empty the Grid ? - Be Sure!"), QStringLiteral("Zevrolan"),
        zev::mbYes | zev::mbNo | zev::mbCancel, zev::MsgIcon::Exclamation);
    if (answer != zev::ModalResult::Yes)
        return;
    {
        TStringGrid::UpdateGuard update(*stringgrid1);
        for (int r = 1; r < stringgrid1->RowCount(); ++r)
            stringgrid1->Data().clearRow(r);
    }
    saveGrid();
}
