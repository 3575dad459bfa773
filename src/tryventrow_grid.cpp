// The record grid's handlers: the sweep, Home, End, Enter, the editor colours, the copy of a
// pending pick, the grid menu and Add Row.
#include "tryventrow.h"

#include "core/gridsweep.h"
#include "core/text8.h"

namespace {

constexpr zev::Colour kEditorColour = zev::rgbColour(101, 94, 24);
constexpr zev::Colour kEditorTextColour = zev::rgbColour(255, 255, 0);
constexpr int kEnterKey = 13;
/// The details bar and the status bar follow the current cell in these columns only.
constexpr int kLastDetailedColumn = 8;

} // namespace

void TForm1::stringgrid1Click(QObject *)
{
    {
        TStringGrid::UpdateGuard update(*stringgrid1);
        zev::emptyBlankDataCells(stringgrid1->Data());
    }
    const int col = stringgrid1->Col();
    const int row = stringgrid1->Row();
    Label1->SetCaption(zev::positionText(col, row));
    if (col <= kLastDetailedColumn) {
        Label2->SetCaption(QLatin1Char(' ') + zev::fromText8(stringgrid1->Cells(col, row)));
        stat->SetPanelText(0, zev::fromText8(stringgrid1->Cells(col, 0)));
    }
    Shape5->resize(Label1->Width() + 15, Shape5->height());
}

void TForm1::Button3Click(QObject *Sender)
{
    stringgrid1->SetSelection(0, 0);
    stringgrid1->SetTopRow(1);
    stringgrid1->SetLeftCol(0);
    stringgrid1Click(Sender);
    stringgrid1->SetFocus();
    Label1->SetCaption(zev::positionText(stringgrid1->Col(), stringgrid1->Row()));
    Label2->SetCaption(zev::fromText8(stringgrid1->Cells(stringgrid1->Col(), stringgrid1->Row())));
    playSound(ButtonSound);
    FSavedFirstTitle = stringgrid1->Cells(0, 0);
}

void TForm1::Button4Click(QObject *)
{
    stringgrid1->SetRow(stringgrid1->RowCount() - 1);
    stringgrid1->SetCol(stringgrid1->ColCount() - 1);
    playSound(ButtonSound);
}

void TForm1::stringgrid1KeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == kEnterKey) {
        const int col = stringgrid1->Col();
        if (col <= 6) {
            stringgrid1->SetCol(col + 1);
        } else if (col == 7) {
            stringgrid1->SetCol(0);
            stringgrid1->SetRow(1);
        }
    }
    FProgramPickPending = 0;
    FFilePickPending = 0;
}

void TForm1::stringgrid1GetEditMask(QObject *, int, int, QString &)
{
    stringgrid1->SetEditorColors(kEditorColour, kEditorTextColour);
}

void TForm1::stringgrid1SelectCell(QObject *, int, int, bool &)
{
    // The cell being left is still current: a pending pick goes into it.
    const int col = stringgrid1->Col();
    const int row = stringgrid1->Row();
    try {
        if (FProgramPickPending)
            copyPick(displist, col, row);
        if (FFilePickPending)
            copyPick(second, col, row);
    } catch (...) {
        // A copy that failed ends the pick: its error is shown for this move, not again at
        // every later one (the release that would end it goes to the error box).
        FProgramPickPending = 0;
        FFilePickPending = 0;
        throw;
    }
}

void TForm1::copyPick(TListBox *list, int col, int row)
{
    stringgrid1->SetCells(col, row, list->Item(list->ItemIndex()));
    stringgrid1Click(this);
    stringgrid1->SetFocus();
    stringgrid1->SetCells(0, 0, FSavedFirstTitle);
}

void TForm1::stringgrid1MouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    FProgramPickPending = 0;
    FFilePickPending = 0;
}

void TForm1::GridColour1Click(QObject *)
{
    if (colours.Execute(this))
        stringgrid1->SetColor(colours.Color());
}

void TForm1::FixedRow1Click(QObject *)
{
    if (colours.Execute(this))
        stringgrid1->SetFixedColor(colours.Color());
}

void TForm1::FontColour1Click(QObject *)
{
    if (colours.Execute(this))
        stringgrid1->SetFontColor(colours.Color());
}

void TForm1::DefaultColor1Click(QObject *)
{
    stringgrid1->SetColor(zev::rgbColour(244, 239, 188));
    stringgrid1->SetFixedColor(second->Color());
    stringgrid1->SetFontColor(0);
}

void TForm1::EditTitlesOnOff1Click(QObject *)
{
    stringgrid1->SetFixedRows(stringgrid1->FixedRows() == 1 ? 0 : 1);
}

void TForm1::InsertRow1Click(QObject *)
{
    const int r = stringgrid1->Row();
    stringgrid1->SetRowCount(stringgrid1->RowCount() + 1);
    stringgrid1->MoveRow(stringgrid1->RowCount() - 1, r);
    stringgrid1->SetRow(stringgrid1->Row() - 1);
    stringgrid1->SetFocus();
}

void TForm1::DeleteRow1Click(QObject *)
{
    DeleteGridRow(stringgrid1, stringgrid1->Row());
}

void TForm1::DeleteGridRow(TStringGrid *Grid, int R)
{
    const int last = Grid->RowCount() - 1;
    if (R >= 0 && R < last) {
        // Every later row's texts move up one; only texts move, heights stay with their rows.
        TStringGrid::UpdateGuard update(*Grid);
        Grid->Data().moveRow(R, last);
    }
    Grid->SetRowCount(last);
}

void TForm1::button2Click(QObject *)
{
    playSound(ButtonSound);
    stringgrid1->SetRowCount(stringgrid1->RowCount() + 1);
}
