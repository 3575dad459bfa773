// The file list's other sources: the special folders and the font names, any folder's files,
// an opened text file's lines; the stored folder entries; a listed file opened in the editor.
#include "tryventrow.h"

#include "core/folderpattern.h"
#include "core/lineblock.h"
#include "core/text8.h"
#include "platform/platform.h"

namespace {

constexpr int kDeleteKey = 46;

enum class Content { Listing, NamesCut, DesktopNames, Fonts };

/// What a special-folder button differs in.
struct FolderButton
{
    void (*reader)(zev::SpecialFolders &, QString &);
    Content content;
    bool takesFocus;
    const char *heading;
};

// In the order of TForm1::SpecialList.
const FolderButton kFolderButtons[] = {
    {zev::GetDesktopFolder, Content::DesktopNames, true, "DeskTop "},
    {zev::GetDocumentsFolder, Content::Listing, false, "Documents List "},
    {zev::GetFontsFolder, Content::Fonts, false, "Installed Fonts "},
    {zev::GetFavoritesFolder, Content::Listing, false, "Favorites List "},
    {zev::GetStartupFolder, Content::NamesCut, false, "Start Up Programs "},
};

zev::LineList toLines(const QStringList &texts)
{
    zev::LineList lines;
    lines.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &t : texts)
        lines.push_back(zev::toText8(t));
    return lines;
}

QString itemsHeading(const char *prefix, int count)
{
    return QLatin1String(prefix) + QString::number(count) + QStringLiteral(" Items");
}

} // namespace

void TForm1::SpeedButton1Click(QObject *)
{
    listSpecialFolder(SpecialList::Desk);
}

void TForm1::SpeedButton2Click(QObject *)
{
    listSpecialFolder(SpecialList::Docs);
}

void TForm1::SpeedButton3Click(QObject *)
{
    listSpecialFolder(SpecialList::Fonts);
}

void TForm1::SpeedButton4Click(QObject *)
{
    listSpecialFolder(SpecialList::Favs);
}

void TForm1::SpeedButton5Click(QObject *)
{
    listSpecialFolder(SpecialList::Start);
}

void TForm1::listSpecialFolder(SpecialList list)
{
    const FolderButton &button = kFolderButtons[static_cast<int>(list)];
    FFileListActive = true;
    FProgramListActive = false;
    playSound(ButtonSound);
    QString folder;
    button.reader(m_platform.folders(), folder);
    zev::LineList names;
    if (button.content == Content::Fonts) {
        names = toLines(m_platform.fonts().Fonts());
    } else {
        names = toLines(m_platform.listing().listFiles(zev::folderPatternOf(folder)));
        if (button.content != Content::Listing)
            zev::cutBeforeFirstDot(names);
        if (button.content == Content::DesktopNames)
            zev::applyPaintRule(names);
    }
    second->SetItems(std::move(names));
    Newpie->show();
    second->BringToFront();
    if (button.takesFocus)
        second->setFocus();
    GRAD->SetCaption(itemsHeading(button.heading, second->Count()));
    // The folder is asked for again: a failure now leaves only the pattern box as it was.
    QString again;
    button.reader(m_platform.folders(), again);
    Edit1->setText(zev::folderPatternOf(again));
    m_patternEncoding = zev::kNewText8Encoding;
}

void TForm1::SpeedButton6Click(QObject *)
{
    FFileListActive = true;
    FProgramListActive = false;
    displist->SendToBack();
    playSound(ButtonSound);
    const QString pattern = Edit1->text();
    if (pattern.size() < 4)
        return;
    // A stored entry chosen and listed again is the same entry, byte for byte.
    const std::string patternBytes = zev::toText8(pattern, m_patternEncoding);
    second->SetItems(toLines(m_platform.listing().listFiles(pattern)));
    Newpie->show();
    GRAD->SetCaption(itemsHeading("", second->Count()));
    std::string entry = zev::storedFolderEntry(patternBytes, zev::toText8(netname->Caption()));
    if (zev::indexOfEntry(Combo->Items(), entry) >= 0)
        return;
    Combo->Add(std::move(entry));
    second->BringToFront();
}

void TForm1::openbuttClick(QObject *)
{
    FTakeFolderFromOpen = true;
    playSound(ButtonSound);
    openme->Execute(this);
}

void TForm1::openmeCanClose(QObject *, bool &)
{
    Newpie->show();
    second->BringToFront();
    const QString path = openme->FileName();
    second->SetLines(zev::loadTextFileLines(path));
    GRAD->SetCaption(zev::fileNameOf(path));
    if (FTakeFolderFromOpen) {
        Edit1->setText(zev::folderPatternOfFile(path));
        m_patternEncoding = zev::kNewText8Encoding;
    }
    FTakeFolderFromOpen = false;
}

void TForm1::ComboClick(QObject *)
{
    playSound(ButtonSound);
    FTakeFolderFromOpen = false;
    const std::string pattern = zev::patternOfEntry(Combo->Item(Combo->ItemIndex()));
    m_patternEncoding = zev::text8EncodingOf(pattern);
    Edit1->setText(zev::fromText8(pattern, m_patternEncoding));
}

void TForm1::ComboKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == kDeleteKey)
        Combo->Delete(Combo->ItemIndex());
}

void TForm1::secondDblClick(QObject *)
{
    // The folder and the item may come in different encodings: each is read in its own.
    const std::string item = second->Item(second->ItemIndex());
    const QString path =
        zev::fromText8(zev::itemPath(zev::toText8(Edit1->text(), m_patternEncoding), {})) + zev::fromText8(item);
    m_platform.editor().openInEditor(path);
    Label2->SetCaption(path);
}
