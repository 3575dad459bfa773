#pragma once
// The record grid: a string grid with a fixed title row, an always-open cell editor and the
// toolkit's events, over one store of byte-string cells.

#include "core/colour.h"
#include "core/griddata.h"
#include "core/text8.h"
#include "widgets/gridview.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QMenu;

namespace zev {
class GridModel;
}

/// A grid of text cells addressed by (column, row) from 0, row 0 holding the titles. With one
/// fixed row (FixedRows 1) row 0 is drawn in FixedColor above the scrolling rows and cannot be
/// selected by clicking; dragging one of its cells moves the whole column. With FixedRows 0 it
/// is an ordinary row.
///
/// Moves of the current cell. Every move made through the move routine (a left click on another
/// cell, keyboard navigation, SetCol/SetRow, a wheel step while the grid has the focus, wherever
/// the pointer is in the grid's window, the pull-up of a shrinking row or
/// column count) raises OnSelectCell first, with the old cell still current; a zev::Error from
/// it abandons the move. Then the cell changes, the editor follows (OnGetEditMask) and, except
/// for the pull-up, OnClick follows. SetSelection, a change of FixedRows and MoveRow change the
/// current cell directly and raise neither. Errors from handlers raised by user input are
/// reported through zev::reportException; from a method call they propagate to its caller.
///
/// Cells are byte strings, shown as zev::fromText8 reads them. The editor shows the whole cell,
/// however long, and writes through: each change the user makes is in the cell at once,
/// encoded as zev::toText8 does in the encoding the cell was read in. A cell the editor only
/// showed keeps its bytes exactly.
class TStringGrid : public QWidget, private zev::GridViewHost
{
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    int ColCount() const;
    /// A value below 1 counts as 1; a current column outside the new count is pulled in by a move.
    void SetColCount(int count);
    int RowCount() const;
    /// A value below 1 counts as 1; equal changes nothing; not greater than FixedRows lowers
    /// FixedRows to count - 1 first; a current row outside is moved to the new last row
    /// (OnSelectCell, no OnClick). New rows start empty, with the default height.
    void SetRowCount(int count);
    int FixedRows() const;
    /// 0 or 1. Resets the scroll position and makes (0, count) current, without events.
    /// Throws zev::Error "Grid index out of range" or "Fixed row count must be less than row count".
    void SetFixedRows(int count);

    int Col() const { return m_col; }
    /// A move through the move routine when the value differs; throws "Grid index out of range".
    void SetCol(int col);
    int Row() const { return m_row; }
    void SetRow(int row);
    /// The first row shown below the title row (the scroll position), and the leftmost column.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);

    /// A copy of the cell's bytes; empty for a cell outside the grid.
    std::string Cells(int col, int row) const;
    /// Writes a cell; writing the current cell also reloads the cell editor with the new text.
    void SetCells(int col, int row, std::string_view text);

    /// Copies the texts of every column of row `from` onto row `to` (heights stay). Inside
    /// BeginUpdate/EndUpdate a loop of copies costs no view work per row.
    void CopyRow(int from, int to);

    /// The selection as a rectangle of cells (left = column, top = row); one cell here.
    QRect Selection() const;
    /// Makes (col, row) the anchor and the current cell at once, without events; a title cell
    /// is accepted. Throws "Grid index out of range" for a cell outside the grid.
    void SetSelection(int col, int row);

    /// Takes row `from` (texts and height) out and puts it in at `to`, the rows between shifting;
    /// the current row, the anchor and the editor follow the rows they were on. No events.
    void MoveRow(int from, int to);
    /// The same for a column (title included), as a drag of a title does.
    void MoveColumn(int from, int to);

    zev::Colour Color() const { return m_color; }
    void SetColor(zev::Colour colour);
    zev::Colour FixedColor() const { return m_fixedColor; }
    void SetFixedColor(zev::Colour colour);
    zev::Colour FontColor() const { return m_fontColor; }
    void SetFontColor(zev::Colour colour);

    int DefaultColWidth() const { return m_defaultColWidth; }
    /// Sets every column to the width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    /// Sets every row, the title row included, to the height.
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return m_look.lineWidth; }
    void SetGridLineWidth(int width);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);

    /// The always-open cell editor (editing on, editor always shown).
    bool EditorMode() const { return m_editorMode; }
    void SetEditorMode(bool on);
    /// The editor's background and text colours, as the get-edit-mask handler sets them.
    void SetEditorColors(zev::Colour background, zev::Colour text);
    zev::Colour EditorColor() const { return m_editorColor; }
    zev::Colour EditorFontColor() const { return m_editorFontColor; }
    /// The text the editor shows now (typed text included), and whether it is on screen.
    QString EditorText() const;
    bool EditorVisible() const;
    QLineEdit *InplaceEditor() const { return m_editor; }

    /// The menu opened by a right-button release over the grid (not owned).
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    /// The cells, for loaders and bulk passes. Change them only between BeginUpdate and EndUpdate
    /// (or through UpdateGuard); counts and the number of fixed rows may change there too.
    zev::GridData &Data() { return m_data; }
    const zev::GridData &Data() const { return m_data; }
    /// Brackets a bulk change. BeginUpdate first writes back the editor's changed text;
    /// EndUpdate repaints once, applies new counts and fixed rows (pulling the current cell
    /// into the grid directly, without events) and reloads the editor if its cell changed.
    void BeginUpdate();
    void EndUpdate();
    class UpdateGuard
    {
    public:
        explicit UpdateGuard(TStringGrid &grid) : m_grid(grid) { m_grid.BeginUpdate(); }
        /// A failure of the editor's reload is reported, not thrown.
        ~UpdateGuard();
        UpdateGuard(const UpdateGuard &) = delete;
        UpdateGuard &operator=(const UpdateGuard &) = delete;

    private:
        TStringGrid &m_grid;
    };

    /// True while the grid or its cell editor has the keyboard focus.
    bool Focused() const;
    /// Gives the grid the focus (its cell editor when that is open).
    void SetFocus();

    /// The cell's rectangle in the grid's coordinates (null when it is not on screen).
    QRect CellRect(int col, int row) const;
    /// The widget that receives the mouse over the scrolling cells, and over the title row.
    QWidget *CellArea() const;
    QWidget *TitleArea() const;
    /// The model, for tests of its contract.
    QAbstractItemModel *Model() const;

    std::function<void(QObject *sender)> OnClick;
    std::function<void(QObject *sender, int aCol, int aRow, bool &canSelect)> OnSelectCell;
    std::function<void(QObject *sender, int aCol, int aRow, QString &value)> OnGetEditMask;
    std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
    std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Press { None, Normal, Editor, ResizeRow, ResizeCol };

    class WheelRedirect : public QObject
    {
    public:
        explicit WheelRedirect(TStringGrid &grid) : m_grid(grid) {}
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        TStringGrid &m_grid;
    };

    void viewMousePress(QMouseEvent *event) override;
    void viewMouseMove(QMouseEvent *event) override;
    void viewMouseRelease(QMouseEvent *event) override;
    bool viewKeyPress(QKeyEvent *event) override;
    void viewWheel(QWheelEvent *event) override;
    void viewGeometryChanged() override;
    void viewFocusIn() override;
    void headerMousePress(QMouseEvent *event) override;
    void headerMouseRelease(QMouseEvent *event) override;
    const zev::GridLook &look() const override { return m_look; }

    bool moveCurrent(int col, int row, bool raiseClick);
    void setCurrentDirect(int col, int row);
    bool handleKey(QKeyEvent *event, bool inEditor);
    void raiseMouse(const std::function<void(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> &handler,
                    QMouseEvent *event, QWidget *from);
    void titleDragged(int logicalIndex, int oldVisual, int newVisual);
    void commitEditor();
    void loadEditor();
    void placeEditor();
    void applyEditorColours();
    void applyFixedRows(int count);
    void showTitleRow();
    void afterBulkChange();
    void refresh();
    void checkCell(int col, int row) const;
    bool borderAt(const QPoint &pos, Press &kind, int &index) const;
    int visibleRows() const;

    zev::GridData m_data;
    zev::GridModel *m_model = nullptr;
    zev::GridView *m_view = nullptr;
    zev::GridHeader *m_header = nullptr;
    QLineEdit *m_editor = nullptr;
    QMenu *m_popupMenu = nullptr;
    WheelRedirect *m_wheelRedirect = nullptr;
    zev::GridLook m_look;

    int m_col = 0;
    int m_row = 1;
    int m_anchorCol = 0;
    int m_anchorRow = 1;
    int m_shownFixedRows = -1;
    int m_titleHeight = 24;
    int m_defaultColWidth = 200;
    int m_defaultRowHeight = 24;
    zev::Colour m_color = zev::rgbColour(255, 255, 255);
    zev::Colour m_fixedColor = zev::rgbColour(255, 255, 144);
    zev::Colour m_fontColor = 0;
    zev::Colour m_editorColor = zev::rgbColour(255, 255, 255);
    zev::Colour m_editorFontColor = 0;

    bool m_editorMode = false;
    bool m_editorLoaded = false;
    std::string m_editorBytes; ///< the cell's bytes when the editor loaded or last wrote it
    zev::Text8Encoding m_editorEncoding = zev::kNewText8Encoding; ///< what the loaded cell was read in
    QString m_editorShown;     ///< their decoded text, as the editor first showed it

    int m_updateDepth = 0;
    int m_wheelDelta = 0;
    bool m_ready = false;
    bool m_undoingTitleMove = false;

    Press m_press = Press::None;
    int m_resizeIndex = -1;
    int m_resizeOrigin = 0;
    int m_resizeSize = 0;
};
