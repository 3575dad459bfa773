// The grid search (Search and its find dialog) and the list search (Search List and its dialog).
#include "tryventrow.h"

#include "core/gridsweep.h"
#include "core/text8.h"
#include "core/textsearch.h"
#include "widgets/dialogs.h"
#include "widgets/tapplication.h"

namespace {

/// The details bar and the status bar follow a found cell in these columns only.
constexpr int kLastDetailedColumn = 8;

} // namespace

void TForm1::Button1Click(QObject *Sender)
{
    Button3Click(Sender);
    FindDialog1->Execute();
}

void TForm1::FindDialog1Find(QObject *)
{
    const QRect selection = stringgrid1->Selection();
    const zev::TextFinder finder(zev::toText8(FindDialog1->FindText(), zev::kPrimaryText8Encoding),
                                 FindDialog1->Options().testFlag(frMatchCase));
    if (const auto found = zev::findInGrid(stringgrid1->Data(), selection.left() + 1, selection.top(), finder)) {
        showGridMatch(found->col, found->row);
        return;
    }
    Label2->SetCaption(QStringLiteral(" Search Instances for ") + zev::fromText8(finder.text()) +
                       QStringLiteral(" =") + QString::number(FGridHits) + QStringLiteral("  No More Matches"));
    FGridHits = 0;
    FindDialog1->CloseDialog();
    playSound(AlertSound);
    Shape5->resize(Label1->Width() + 15, Shape5->height());
}

void TForm1::showGridMatch(int col, int row)
{
    // Set directly, not moved to: no select-cell or click event, so no pick is copied.
    stringgrid1->SetSelection(col, row);
    // The focus moves to the grid as it does on the platform: its window becomes the active
    // one, the dialog staying open above it.
    activateWindow();
    stringgrid1->SetFocus();
    playSound(PickSound);
    ++FGridHits;
    stringgrid1->SetTopRow(row);
    Label1->SetCaption(zev::positionText(col, row));
    if (col <= kLastDetailedColumn) {
        Label2->SetCaption(QLatin1Char(' ') + zev::fromText8(stringgrid1->Cells(col, row)));
        stat->SetPanelText(0, zev::fromText8(stringgrid1->Cells(col, 0)));
    }
    Shape5->resize(Label1->Width() + 15, Shape5->height());
}

void TForm1::SpeedButton7Click(QObject *)
{
    if (!Newpie->isVisible())
        return;
    playSound(ButtonSound);
    FindDialog2->Execute();
    FFileListPos = 0;
    FProgramListPos = 0;
    FFileListHits = 0;
    FProgramListHits = 0;
}

void TForm1::FindDialog2Find(QObject *)
{
    const QString text = FindDialog2->FindText();
    if (FFileListActive) {
        FProgramListActive = false;
        second->BringToFront();
        searchList(second, FFileListPos, FFileListHits, text);
    } else if (FProgramListActive) {
        displist->BringToFront();
        searchList(displist, FProgramListPos, FProgramListHits, text);
    }
}

void TForm1::searchList(TListBox *list, qint32 &pos, qint32 &hits, const QString &text)
{
    // Item by item: a packed list (an opened file) is searched without unpacking it.
    const int found = zev::findInList(list->Count(), [list](int i) { return list->ItemView(i); }, pos,
                                      zev::toText8(text, zev::kPrimaryText8Encoding));
    if (found >= 0) {
        list->SetItemIndex(found); // no click: no pick becomes pending
        ++hits;
        playSound(PickSound);
        Label2->SetCaption(zev::fromText8(list->Item(found)));
        return;
    }
    playSound(AlertSound);
    zev::dialogs().showMessage(QStringLiteral("   No More Matches for ") + text + QStringLiteral("   ") +
                                   QString::number(hits) + QStringLiteral("  Instance(s)"),
                               TApplication::Title());
    FindDialog2->CloseDialog();
    displist->SetItemIndex(-1);
    second->SetItemIndex(-1);
}
