/*
 * Joins a table view, its header, a model over m_data and one line edit into a string grid with a
 * current cell and an optional title row. While row 0 is fixed, the header stands for it and the
 * view hides its own row 0, so heights, scrolling and cell rectangles treat that row apart. Keys,
 * clicks and wheel steps end in moveCurrent, which asks OnSelectCell and then has setCurrentDirect
 * store the cell, scroll to it and load the editor. Text typed in the editor is written to the
 * cell at once by commitEditor, which must run before m_col or m_row change. Between BeginUpdate
 * and EndUpdate, cell writes go to m_data alone, and afterBulkChange brings the model, title row,
 * current cell and editor back into step.
 */
#include "widgets/tstringgrid.h"

#include "core/error.h"
#include "widgets/eventguard.h"
#include "widgets/gridmodel.h"
#include "widgets/virtualkeys.h"
#include "widgets/widgetcolour.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

using zev::Error;

namespace {

QString indexError()
{
    return QStringLiteral("Grid index out of range");
}

// Where a row or column ends up when `from` is moved to `to` and the ones between shift.
int afterMove(int index, int from, int to)
{
    // Moving 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2; moving 3 to 1 sends 3 to 1, 1 to 2 and 2 to
    // 3. Indexes outside that span stay.
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (to < from && index >= to && index < from)
        return index + 1;
    return index;
}

} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QWidget(parent), m_data(8, 50, 1)
{
    m_model = new zev::GridModel(m_data, this);
    m_view = new zev::GridView(*this, this);
    m_header = new zev::GridHeader(*this, m_view);
    m_view->setHorizontalHeader(m_header);
    m_view->setItemDelegate(new zev::GridDelegate(*this, m_view));
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setDefaultSectionSize(m_defaultColWidth);
    m_header->setMinimumSectionSize(1);
    // Focus given to the grid itself goes to the view, and viewFocusIn passes it on to the editor
    // when that is shown.
    setFocusProxy(m_view);
    connect(m_header, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) { titleDragged(logical, oldVisual, newVisual); });

    m_editor = new QLineEdit(this);
    m_editor->setFrame(false);
    // A cell has no length limit, and the editor must show all of it (its default cuts at
    // 32,767 characters); typed text is in the cell at once, for every reader of the cells.
    m_editor->setMaxLength(std::numeric_limits<int>::max());
    m_editor->hide();
    m_editor->installEventFilter(this);
    // textEdited comes from the user's edits and not from setText, so loading a cell in loadEditor
    // does not write it back.
    connect(m_editor, &QLineEdit::textEdited, this, [this] { commitEditor(); });

    m_look.cellColour = zev::qColorOf(m_color);
    m_look.titleColour = zev::qColorOf(m_fixedColor);
    m_look.fontColour = zev::qColorOf(m_fontColor);
    applyEditorColours();
    // From here on the handlers that touch the view, header and editor do their work. showTitleRow
    // returns at once while this is false, so it has to come after.
    m_ready = true;
    showTitleRow();
    setCurrentDirect(0, 1);
    m_wheelRedirect = new WheelRedirect(*this);
    // On the application object the filter sees wheel events of widgets outside the grid as well,
    // which WheelRedirect needs.
    qApp->installEventFilter(m_wheelRedirect);
}

TStringGrid::~TStringGrid()
{
    // The view calls back into this object; it must go while this object is still whole.
    m_ready = false;
    qApp->removeEventFilter(m_wheelRedirect);
    delete m_wheelRedirect;
    // Keeps events sent while the editor is being destroyed out of eventFilter.
    m_editor->removeEventFilter(this);
    delete m_editor;
    delete m_view;
}

// ---- counts --------------------------------------------------------------------------------

int TStringGrid::ColCount() const
{
    return m_model->columnCount();
}

int TStringGrid::RowCount() const
{
    return m_model->rowCount();
}

int TStringGrid::FixedRows() const
{
    return m_data.fixedRows();
}

// Counts below 1 become 1. With 8 columns and the current one 7, a count of 5 tells OnSelectCell
// of column 4, then shrinks the model and makes column 4 current. The answer in canSelect is not
// read here.
void TStringGrid::SetColCount(int count)
{
    count = std::max(count, 1);
    if (count == ColCount())
        return;
    // An exception from OnSelectCell leaves the column count as it was, because the model is
    // shrunk only afterwards.
    if (m_col >= count) {
        // The current cell is pulled into the grid by a move, before its column goes.
        commitEditor();
        bool canSelect = true;
        if (OnSelectCell)
            OnSelectCell(this, count - 1, m_row, canSelect);
        m_model->setColCount(count);
        setCurrentDirect(count - 1, m_row);
    } else {
        m_model->setColCount(count);
        // Keeps the anchor inside the grid, so that Selection() names existing cells.
        m_anchorCol = std::min(m_anchorCol, count - 1);
    }
    refresh();
}

void TStringGrid::SetRowCount(int count)
{
    count = std::max(count, 1);
    if (count == RowCount())
        return;
    // There must be more rows than fixed ones. With a title row and a count of 1, the title row is
    // given up first, which also moves the current cell to column 0, row 0.
    if (count <= FixedRows())
        applyFixedRows(count - 1);
    if (m_row >= count) {
        // OnSelectCell runs while the old cell is still current and still in the grid; a
        // failure there leaves the row count as it was.
        commitEditor();
        bool canSelect = true;
        if (OnSelectCell)
            OnSelectCell(this, m_col, count - 1, canSelect);
        m_model->setRowCount(count);
        setCurrentDirect(m_col, count - 1);
    } else {
        m_model->setRowCount(count);
        m_anchorRow = std::min(m_anchorRow, count - 1);
        placeEditor();
    }
    showTitleRow();
    refresh();
}

void TStringGrid::SetFixedRows(int count)
{
    if (count == FixedRows())
        return;
    // The one title row is the header, so 0 and 1 are the possible counts; others throw and change
    // nothing.
    if (count < 0 || count > 1)
        throw Error(indexError());
    if (count >= RowCount())
        throw Error(QStringLiteral("Fixed row count must be less than row count"));
    applyFixedRows(count);
}

void TStringGrid::applyFixedRows(int count)
{
    // Both are compared because m_data may already hold the new count while the view still shows
    // the former one.
    if (count == FixedRows() && count == m_shownFixedRows)
        return;
    commitEditor();
    // Stored before the calls below: showTitleRow reads the count through FixedRows(), and
    // SetTopRow takes it as its lower limit.
    m_data.setFixedRows(count);
    showTitleRow();
    SetTopRow(count);
    SetLeftCol(0);
    setCurrentDirect(0, count);
    refresh();
}

// The title row is the header while row 0 is fixed; row 0's own line in the view is hidden.
void TStringGrid::showTitleRow()
{
    if (!m_ready)
        return;
    QHeaderView *rows = m_view->verticalHeader();
    const int fixed = FixedRows();
    if (fixed != m_shownFixedRows) {
        if (fixed == 1) {
            // Row 0's height can be read from the view only while its line is shown there, since a
            // hidden section has size 0. From then on m_titleHeight holds it.
            if (m_shownFixedRows == 0 && RowCount() > 0)
                m_titleHeight = rows->sectionSize(0);
            m_view->setRowHidden(0, true);
            m_header->setFixedHeight(m_titleHeight);
            m_header->show();
        } else {
            m_header->hide();
            if (RowCount() > 0) {
                m_view->setRowHidden(0, false);
                // The title height goes back to row 0's own line, so the row looks as high as
                // before.
                rows->resizeSection(0, m_titleHeight);
            }
        }
        m_shownFixedRows = fixed;
    } else if (fixed == 1 && RowCount() > 0 && !m_view->isRowHidden(0)) {
        // The fixed count is unchanged, but row 0 has come into view after a change of the model;
        // without this the title would show twice.
        m_view->setRowHidden(0, true);
    }
}

// ---- current cell --------------------------------------------------------------------------

void TStringGrid::checkCell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw Error(indexError());
}

void TStringGrid::SetCol(int col)
{
    // Throws for a column outside the grid. A real change then runs as a user's move would, with
    // OnSelectCell and OnClick; setting the present column raises neither.
    checkCell(col, m_row);
    if (col != m_col)
        moveCurrent(col, m_row, true);
}

void TStringGrid::SetRow(int row)
{
    checkCell(m_col, row);
    if (row != m_row)
        moveCurrent(m_col, row, true);
}

QRect TStringGrid::Selection() const
{
    // Columns lie in x and rows in y, and both corners belong to the selection: a single cell at
    // column 3, row 5 gives a rectangle at (3, 5) of size 1 by 1.
    return QRect(QPoint(std::min(m_col, m_anchorCol), std::min(m_row, m_anchorRow)),
                 QPoint(std::max(m_col, m_anchorCol), std::max(m_row, m_anchorRow)));
}

// Unlike SetCol and SetRow this asks no handler: neither OnSelectCell nor OnClick runs, and a
// refusal is not possible.
void TStringGrid::SetSelection(int col, int row)
{
    checkCell(col, row);
    setCurrentDirect(col, row);
}

// The move routine.
bool TStringGrid::moveCurrent(int col, int row, bool raiseClick)
{
    // No handler runs for a move to the same cell; viewMousePress raises OnClick itself in that
    // case.
    if (col == m_col && row == m_row)
        return false;
    // Typed text is in the cell before the handler runs, so the handler reads the cells as the
    // user left them.
    commitEditor();
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, canSelect);
    // The handler may have refused, or changed the grid so that the target is gone.
    if (!canSelect || col >= ColCount() || row >= RowCount())
        return false;
    setCurrentDirect(col, row);
    // Raised after the move, so a handler that asks for the current cell gets the new one.
    if (raiseClick && OnClick)
        OnClick(this);
    return true;
}

void TStringGrid::setCurrentDirect(int col, int row)
{
    // Comes first because commitEditor writes to m_col and m_row, which still name the cell the
    // text belongs to.
    commitEditor();
    m_col = m_anchorCol = col;
    m_row = m_anchorRow = row;
    m_look.currentCol = col;
    m_look.currentRow = row;
    if (row >= FixedRows())
        m_view->scrollTo(m_model->index(row, col));
    else // a title cell: only the columns scroll
        m_view->scrollTo(m_model->index(TopRow(), col));
    refresh();
    // Comes after scrollTo, as the editor is placed on the rectangle the cell has once it is
    // scrolled into view.
    loadEditor();
}

int TStringGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge; the first row below the title stands in
    // then. A hidden row 0 has no height and is not found.
    const int row = m_view->rowAt(0);
    return row < 0 ? FixedRows() : row;
}

void TStringGrid::SetTopRow(int row)
{
    row = std::clamp(row, FixedRows(), std::max(FixedRows(), RowCount() - 1));
    // The scroll bar counts the rows the view shows; a fixed title row is drawn apart, hidden there.
    const int hiddenAbove = (RowCount() > 0 && m_view->isRowHidden(0)) ? 1 : 0;
    // In a grid with a fixed title row, row 1 is scroll value 0 and row 10 is value 9; without
    // one, row 10 is value 10.
    m_view->verticalScrollBar()->setValue(row - hiddenAbove);
}

int TStringGrid::LeftCol() const
{
    const int col = m_view->columnAt(0);
    return col < 0 ? 0 : col;
}

void TStringGrid::SetLeftCol(int col)
{
    m_view->horizontalScrollBar()->setValue(std::clamp(col, 0, std::max(0, ColCount() - 1)));
}

void TStringGrid::MoveRow(int from, int to)
{
    checkCell(0, from);
    checkCell(0, to);
    if (from == to)
        return;
    // Where the old row 0 ends up: moving 0 to 3 gives 3, moving 2 to 0 gives 1, and a move that
    // touches neither end at 0 gives 0.
    const int formerZero = afterMove(0, from, to);
    // A fixed title row keeps its height apart from the view's hidden row 0: when another row
    // becomes row 0, that row's height becomes the title row's and the former title row takes
    // its own height along to where it goes.
    const bool titleMoves = formerZero != 0 && FixedRows() == 1;
    const int oldTitleHeight = m_titleHeight;
    // The coming title row is the moved row when it goes to 0, otherwise row 1, which shifts up.
    // Its height must be read before the model moves the rows.
    const int newTitleHeight = titleMoves ? m_view->verticalHeader()->sectionSize(to == 0 ? from : 1) : 0;
    m_model->moveRow(from, to);
    // The current cell follows its contents, so no OnSelectCell is raised: with row 4 current,
    // moving 6 to 2 makes it row 5.
    m_row = afterMove(m_row, from, to);
    m_anchorRow = afterMove(m_anchorRow, from, to);
    m_look.currentRow = m_row;
    // Hidden state may travel with the moved rows; only row 0 is ever hidden.
    if (formerZero != 0 && m_view->isRowHidden(formerZero))
        m_view->setRowHidden(formerZero, false);
    if (titleMoves) {
        m_view->verticalHeader()->resizeSection(formerZero, oldTitleHeight);
        m_titleHeight = newTitleHeight;
        m_header->setFixedHeight(m_titleHeight);
    }
    showTitleRow();
    placeEditor();
    refresh();
}

void TStringGrid::MoveColumn(int from, int to)
{
    checkCell(from, 0);
    checkCell(to, 0);
    if (from == to)
        return;
    m_model->moveColumn(from, to);
    m_col = afterMove(m_col, from, to);
    m_anchorCol = afterMove(m_anchorCol, from, to);
    m_look.currentCol = m_col;
    // The current column takes its contents along, so the editor needs a new place but no reload.
    placeEditor();
    refresh();
}

void TStringGrid::titleDragged(int, int oldVisual, int newVisual)
{
    // Putting the section back emits sectionMoved again, which arrives here; the flag stops that
    // second call from moving a column.
    if (m_undoingTitleMove)
        return;
    // The header moved a section only on screen; put it back and move the column itself.
    m_undoingTitleMove = true;
    // After a drag from 1 to 4 this moves the section from 4 back to 1. Screen order and column
    // order are then the same again, so the visual positions serve MoveColumn as column numbers.
    m_header->moveSection(newVisual, oldVisual);
    m_undoingTitleMove = false;
    MoveColumn(oldVisual, newVisual);
}

// ---- cells ---------------------------------------------------------------------------------

std::string TStringGrid::Cells(int col, int row) const
{
    return std::string(m_data.cell(col, row));
}

void TStringGrid::SetCells(int col, int row, std::string_view text)
{
    if (m_updateDepth > 0) {
        m_data.setCell(col, row, text);
        return; // EndUpdate tells the view and reloads the editor if its cell changed
    }
    m_model->setCell(col, row, text);
    // The editor holds a copy of its cell's text, so it is reloaded when that cell is written from
    // outside.
    if (col == m_col && row == m_row)
        loadEditor();
}

void TStringGrid::CopyRow(int from, int to)
{
    checkCell(0, from);
    checkCell(0, to);
    if (m_updateDepth > 0) {
        m_data.copyRow(from, to);
        return;
    }
    m_data.copyRow(from, to);
    // copyRow changed m_data behind the model's back, so the model is told which row to show anew.
    m_model->rowChanged(to);
    if (to == m_row)
        loadEditor();
}

void TStringGrid::BeginUpdate()
{
    // Calls may nest, and the outermost one commits the editor. The depth is already 1 by then, so
    // that text goes to m_data directly and the view learns of it at EndUpdate.
    if (m_updateDepth++ == 0)
        commitEditor();
}

void TStringGrid::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored. With depth 2 the first call only counts
    // down to 1, and the second one runs afterBulkChange.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    afterBulkChange();
}

TStringGrid::UpdateGuard::~UpdateGuard()
{
    try {
        // An exception that leaves a destructor ends the program, so an Error is reported here
        // instead of passed on.
        m_grid.EndUpdate();
    } catch (const Error &e) {
        zev::reportException(e);
    }
}

void TStringGrid::afterBulkChange()
{
    // Has to come first: ColCount() and RowCount() ask the model, and the checks below rely on
    // them.
    m_model->endBulkChange();
    if (m_data.fixedRows() >= RowCount())
        m_data.setFixedRows(RowCount() - 1);
    // A changed number of fixed rows resets the position as applyFixedRows does: scrolled to the
    // start, with the first cell below the title current.
    if (m_data.fixedRows() != m_shownFixedRows) {
        const int fixed = m_data.fixedRows();
        showTitleRow();
        SetTopRow(fixed);
        SetLeftCol(0);
        setCurrentDirect(0, fixed);
        return;
    }
    showTitleRow();
    // If the batch shrank the grid, the current cell is pulled to the last column or row left: row
    // 49 in a grid now of 20 rows becomes row 19.
    const int col = std::min(m_col, ColCount() - 1);
    const int row = std::min(m_row, RowCount() - 1);
    if (col != m_col || row != m_row)
        setCurrentDirect(col, row);
    else if (m_editorLoaded && m_data.cell(m_col, m_row) != m_editorBytes)
        loadEditor();
    else
        placeEditor();
    refresh();
}

// ---- cell editor ---------------------------------------------------------------------------

void TStringGrid::SetEditorMode(bool on)
{
    if (on == m_editorMode)
        return;
    if (!on) {
        // Must run while m_editorMode is still true, since commitEditor does nothing once it is
        // off.
        commitEditor();
        m_editorMode = false;
        m_editorLoaded = false;
        // Asked before hide(), because hiding a widget takes its focus away.
        const bool hadFocus = m_editor->hasFocus();
        m_editor->hide();
        if (hadFocus)
            m_view->setFocus();
        m_look.highlightCurrent = true;
        refresh();
        return;
    }
    m_editorMode = true;
    loadEditor();
}

void TStringGrid::commitEditor()
{
    if (!m_editorMode || !m_editorLoaded)
        return;
    const QString text = m_editor->text();
    // Text equal to what was loaded is not written, so merely visiting a cell leaves its bytes
    // exactly as they were.
    if (text == m_editorShown)
        return;
    // Encoded in the encoding found when the cell was loaded, so editing a cell does not switch it
    // to another one.
    std::string bytes = zev::toText8(text, m_editorEncoding);
    // Both copies are renewed along with the cell. With stale bytes, afterBulkChange would take
    // the user's own typing for an outside change and reload the editor.
    m_editorShown = text;
    m_editorBytes = bytes;
    if (m_updateDepth > 0)
        m_data.setCell(m_col, m_row, bytes);
    else
        m_model->setCell(m_col, m_row, bytes);
}

// Fills the editor from the current cell and remembers the bytes, their encoding and the decoded
// text, which commitEditor needs to tell an edit from untouched text and to encode it again.
// Without editor mode it does nothing.
void TStringGrid::loadEditor()
{
    if (!m_editorMode)
        return;
    m_editorBytes = m_data.cell(m_col, m_row);
    m_editorEncoding = zev::editEncodingOf(m_editorBytes);
    m_editorShown = zev::fromText8(m_editorBytes, m_editorEncoding);
    m_editorLoaded = true;
    m_editor->setText(m_editorShown);
    m_editor->selectAll();
    placeEditor();
    QString mask;
    if (OnGetEditMask)
        OnGetEditMask(this, m_col, m_row, mask);
}

void TStringGrid::SetEditorColors(zev::Colour background, zev::Colour text)
{
    m_editorColor = background;
    m_editorFontColor = text;
    applyEditorColours();
}

void TStringGrid::applyEditorColours()
{
    QPalette pal = m_editor->palette();
    // Qt picks the colour group by the widget's state, so the colours are set in all three to stay
    // the same without focus or when disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, zev::qColorOf(m_editorColor));
        pal.setColor(group, QPalette::Window, zev::qColorOf(m_editorColor));
        pal.setColor(group, QPalette::Text, zev::qColorOf(m_editorFontColor));
    }
    m_editor->setPalette(pal);
}

QString TStringGrid::EditorText() const
{
    return m_editorLoaded ? m_editor->text() : QString();
}

bool TStringGrid::EditorVisible() const
{
    return m_editorLoaded && m_editor->isVisible();
}

// Lays the editor over the visible part of the current cell, or hides it when the cell is out of
// sight. It leaves the text alone, so scrolling and resizing can call it freely.
void TStringGrid::placeEditor()
{
    if (!m_ready || !m_editorMode || !m_editorLoaded)
        return;
    const int lw = m_look.lineWidth;
    QRect r = CellRect(m_col, m_row);
    // Leaves the grid line at the right and bottom uncovered, but keeps at least one pixel: with a
    // line of 1 a cell 64 wide gives an editor 63 wide, and a cell 1 wide stays at 1.
    if (!r.isNull())
        r.adjust(0, 0, -std::min(lw, r.width() - 1), -std::min(lw, r.height() - 1));
    const bool show = !r.isNull() && !r.isEmpty();
    // The current cell is marked by its highlight or by the editor, not by both.
    m_look.highlightCurrent = !show;
    if (!show) {
        if (m_editor->isVisible()) {
            const bool hadFocus = m_editor->hasFocus();
            // Keyboard focus goes back to the view, so the arrow keys still move the current cell
            // after it was scrolled away.
            m_editor->hide();
            if (hadFocus)
                m_view->setFocus();
        }
        return;
    }
    m_editor->setGeometry(r);
    if (!m_editor->isVisible()) {
        m_editor->show();
        // The editor takes the focus only from the view. If another control has it, showing the
        // editor leaves it there.
        if (m_view->hasFocus())
            m_editor->setFocus();
    }
    m_editor->raise();
}

// ---- geometry ------------------------------------------------------------------------------

QRect TStringGrid::CellRect(int col, int row) const
{
    // The result is in the grid's own coordinates and clipped to what can be seen. A cell outside
    // the grid, hidden or scrolled away gives a null rectangle, which placeEditor takes as a
    // reason to hide the editor.
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    QRect r;
    QRect area;
    if (row < FixedRows()) {
        // isVisibleTo also accepts a header that would show once the grid does, so the title cells
        // have rectangles before the window is on screen.
        if (!m_header->isVisible() && !m_header->isVisibleTo(this))
            return {};
        QWidget *vp = m_header->viewport();
        r = QRect(m_header->sectionViewportPosition(col), 0, m_header->sectionSize(col), m_header->height());
        r.moveTopLeft(vp->mapTo(this, r.topLeft()));
        area = QRect(vp->mapTo(this, QPoint(0, 0)), vp->size());
    } else {
        QWidget *vp = m_view->viewport();
        r = m_view->visualRect(m_model->index(row, col));
        if (r.isEmpty())
            return {};
        r.moveTopLeft(vp->mapTo(this, r.topLeft()));
        area = QRect(vp->mapTo(this, QPoint(0, 0)), vp->size());
    }
    // A cell half scrolled out keeps its visible part: one from x = -20 to 43 starts at 0.
    r = r.intersected(area);
    return r.isEmpty() ? QRect() : r;
}

QWidget *TStringGrid::CellArea() const
{
    return m_view->viewport();
}

QWidget *TStringGrid::TitleArea() const
{
    return m_header->viewport();
}

QAbstractItemModel *TStringGrid::Model() const
{
    return m_model;
}

int TStringGrid::ColWidths(int col) const
{
    return m_header->sectionSize(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    // A column outside the grid is ignored without an error, and a negative width becomes 0.
    if (col >= 0 && col < ColCount())
        m_header->resizeSection(col, std::max(width, 0));
}

int TStringGrid::RowHeights(int row) const
{
    // Row 0's line in the view is hidden while it is the title row and has no size there, so the
    // height kept for the header is given.
    if (row == 0 && FixedRows() == 1)
        return m_titleHeight;
    return m_view->verticalHeader()->sectionSize(row);
}

void TStringGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    height = std::max(height, 0);
    // Sizes the header instead of the hidden line; m_titleHeight must change with it, as
    // RowHeights and MoveRow read it.
    if (row == 0 && FixedRows() == 1) {
        m_titleHeight = height;
        m_header->setFixedHeight(height);
    } else {
        m_view->verticalHeader()->resizeSection(row, height);
    }
}

void TStringGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 1);
    m_header->setDefaultSectionSize(m_defaultColWidth);
    // Columns that were given a width of their own lose it here.
    for (int c = 0; c < ColCount(); ++c)
        m_header->resizeSection(c, m_defaultColWidth);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 1);
    m_view->verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    m_titleHeight = m_defaultRowHeight;
    if (FixedRows() == 1)
        m_header->setFixedHeight(m_titleHeight);
}

void TStringGrid::SetGridLineWidth(int width)
{
    m_look.lineWidth = std::max(width, 0);
    // The editor leaves the line strip free, so its rectangle depends on the line width.
    placeEditor();
    refresh();
}

void TStringGrid::SetColor(zev::Colour colour)
{
    m_color = colour;
    m_look.cellColour = zev::qColorOf(colour);
    refresh();
}

void TStringGrid::SetFixedColor(zev::Colour colour)
{
    m_fixedColor = colour;
    m_look.titleColour = zev::qColorOf(colour);
    refresh();
}

void TStringGrid::SetFontColor(zev::Colour colour)
{
    m_fontColor = colour;
    m_look.fontColour = zev::qColorOf(colour);
    refresh();
}

void TStringGrid::refresh()
{
    if (!m_ready)
        return;
    // Cells and titles are painted on the viewports; update() on the view or the header itself
    // would not repaint them.
    m_view->viewport()->update();
    m_header->viewport()->update();
}

int TStringGrid::visibleRows() const
{
    const int h = m_view->viewport()->height();
    // The step for Page Up and Page Down, counted in default heights even where rows were sized
    // singly: a viewport 240 high with a default of 24 gives 10. It is at least 1, so the keys
    // move in a tiny grid too.
    return std::max(1, h / std::max(1, m_defaultRowHeight));
}

void TStringGrid::viewGeometryChanged()
{
    placeEditor();
}

void TStringGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize may arrive before the view exists.
    if (!m_ready)
        return;
    m_view->setGeometry(rect());
    placeEditor();
}

void TStringGrid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (m_ready && event->type() == QEvent::FontChange)
        m_editor->setFont(font());
}

// ---- focus ---------------------------------------------------------------------------------

bool TStringGrid::Focused() const
{
    // View and editor pass the focus between them, so either one counts as the grid having it.
    return m_view->hasFocus() || m_editor->hasFocus();
}

void TStringGrid::SetFocus()
{
    if (m_editorMode && m_editor->isVisible())
        m_editor->setFocus(Qt::OtherFocusReason);
    else
        m_view->setFocus(Qt::OtherFocusReason);
}

void TStringGrid::viewFocusIn()
{
    if (m_ready && m_editorMode && m_editor->isVisible())
        m_editor->setFocus(Qt::OtherFocusReason);
}

// ---- mouse ---------------------------------------------------------------------------------

void TStringGrid::raiseMouse(const std::function<void(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> &handler,
                             QMouseEvent *event, QWidget *from)
{
    if (!handler)
        return;
    // Handlers get the position in the grid's coordinates, whether the event came from the cells
    // or from the titles.
    const QPoint p = from->mapTo(this, event->position().toPoint());
    zev::runGuarded([&] { handler(this, event->button(), event->modifiers(), p.x(), p.y()); });
}

// A press on the grid line strip at a cell's right or bottom edge sizes that column or row.
bool TStringGrid::borderAt(const QPoint &pos, Press &kind, int &index) const
{
    // The strip is at least 2 pixels wide so that a thin line can still be caught. With a line of
    // 1 and a cell whose right edge is x = 63, the pixels 62 and 63 count.
    const int grip = std::max(m_look.lineWidth, 2);
    const int row = m_view->rowAt(pos.y());
    const int col = m_view->columnAt(pos.x());
    if (row < 0 || col < 0)
        return false;
    const QRect r = m_view->visualRect(m_model->index(row, col));
    // The right edge is tested first, so a press in the bottom right corner sizes the column.
    if (pos.x() > r.right() - grip) {
        kind = Press::ResizeCol;
        index = col;
        return true;
    }
    if (pos.y() > r.bottom() - grip) {
        kind = Press::ResizeRow;
        index = row;
        return true;
    }
    return false;
}

void TStringGrid::viewMousePress(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = m_view->indexAt(pos);
    Press border = Press::None;
    int borderIndex = -1;
    const bool onBorder = event->button() == Qt::LeftButton && borderAt(pos, border, borderIndex);
    if (event->button() == Qt::LeftButton && !onBorder && index.isValid() && index.column() == m_col
        && index.row() == m_row && m_editorMode && m_editor->isVisible()) {
        // The current cell belongs to its editor.
        m_press = Press::Editor;
        m_editor->setFocus(Qt::MouseFocusReason);
        return;
    }
    m_press = Press::Normal;
    // Runs before the current cell moves, so the handler still finds the former one.
    raiseMouse(OnMouseDown, event, m_view->viewport());
    if (onBorder) {
        // The drag starts from the size and position at the press; viewMouseMove works out each
        // new size from these two.
        m_press = border;
        m_resizeIndex = borderIndex;
        m_resizeOrigin = border == Press::ResizeRow ? pos.y() : pos.x();
        m_resizeSize = border == Press::ResizeRow ? m_view->rowHeight(borderIndex) : m_view->columnWidth(borderIndex);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        if (!index.isValid())
            return; // empty area: no move
        zev::runGuarded([&] {
            commitEditor();
            // Focus is set before the move, because placeEditor hands it to a newly shown editor
            // only if the view has it.
            SetFocus();
            // A press on the current cell (no editor there) is no move, but a click all the same;
            // the second press of a double-click is none.
            if (index.column() == m_col && index.row() == m_row) {
                if (OnClick && event->type() != QEvent::MouseButtonDblClick)
                    OnClick(this);
            } else {
                moveCurrent(index.column(), index.row(), true);
            }
        });
    } else if (event->button() == Qt::RightButton) {
        // A right press takes the focus but leaves the current cell where it is, even when it hits
        // another one.
        commitEditor();
        SetFocus();
    }
}

void TStringGrid::viewMouseMove(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_press == Press::ResizeRow || m_press == Press::ResizeCol) {
        const int delta = (m_press == Press::ResizeRow ? pos.y() : pos.x()) - m_resizeOrigin;
        // Worked out from the start of the drag and not from the last event, so clamping does not
        // add up. From a width of 64 pressed at x = 100, x = 130 gives 94, x = 20 gives 1, and x =
        // 100 gives 64 again.
        const int size = std::max(1, m_resizeSize + delta);
        if (m_press == Press::ResizeRow)
            m_view->verticalHeader()->resizeSection(m_resizeIndex, size);
        else
            m_header->resizeSection(m_resizeIndex, size);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        Press kind = Press::None;
        int index = -1;
        if (borderAt(pos, kind, index))
            m_view->viewport()->setCursor(kind == Press::ResizeRow ? Qt::SplitVCursor : Qt::SplitHCursor);
        else
            m_view->viewport()->unsetCursor();
    }
}

void TStringGrid::viewMouseRelease(QMouseEvent *event)
{
    event->accept();
    const Press press = m_press;
    // Cleared before OnMouseUp runs, so a handler that opens a window or a menu does not leave a
    // resize going.
    m_press = Press::None;
    if (press == Press::Editor)
        return; // the click went to the editor
    raiseMouse(OnMouseUp, event, m_view->viewport());
    // The menu opens after OnMouseUp, so the handler can still prepare it.
    if (event->button() == Qt::RightButton && m_popupMenu)
        m_popupMenu->popup(event->globalPosition().toPoint());
}

void TStringGrid::headerMousePress(QMouseEvent *event)
{
    raiseMouse(OnMouseDown, event, m_header->viewport());
    if (event->button() == Qt::RightButton) {
        commitEditor();
        SetFocus();
    }
}

void TStringGrid::headerMouseRelease(QMouseEvent *event)
{
    raiseMouse(OnMouseUp, event, m_header->viewport());
    if (event->button() == Qt::RightButton && m_popupMenu)
        m_popupMenu->popup(event->globalPosition().toPoint());
}

void TStringGrid::viewWheel(QWheelEvent *event)
{
    event->accept();
    // The event has been accepted already, so without the focus a wheel step over the cells is
    // swallowed and moves nothing.
    if (!Focused())
        return;
    // Fine wheels and touchpads send less than a full step of 120, so the parts are added up:
    // three events of 50 make 150, which is one row up with 30 kept.
    m_wheelDelta += event->angleDelta().y();
    while (std::abs(m_wheelDelta) >= 120) {
        const bool down = m_wheelDelta < 0;
        m_wheelDelta += down ? 120 : -120;
        const bool possible = down ? m_row < RowCount() - 1 : m_row > FixedRows();
        // At the first or last row the step is used up all the same. Otherwise it would pile up
        // and delay a turn the other way.
        if (!possible)
            continue;
        const int target = down ? m_row + 1 : m_row - 1;
        if (!zev::runGuarded([&] { moveCurrent(m_col, target, true); })) {
            // After a failed handler the remaining steps are dropped, so one turn of the wheel
            // does not report the same error again and again.
            m_wheelDelta = 0;
            break;
        }
    }
}

// A wheel step belongs to the control with the focus, wherever the pointer is: while the grid
// has it, steps over the rest of its window move the current cell too. Over the cells and the
// editor they arrive at viewWheel already.
bool TStringGrid::WheelRedirect::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Wheel events of the cells and the editor reach viewWheel by their own way and would count
    // twice here. Other windows, and a grid that is disabled or lacks the focus, are left alone.
    if (w == m_grid.m_view->viewport() || w == m_grid.m_editor || w->window() != m_grid.window()
        || !m_grid.isEnabled() || !m_grid.Focused())
        return false;
    m_grid.viewWheel(static_cast<QWheelEvent *>(event));
    return true;
}

// ---- keyboard ------------------------------------------------------------------------------

bool TStringGrid::viewKeyPress(QKeyEvent *event)
{
    return handleKey(event, false);
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // True keeps the key from the editor; false lets the editor handle it as ordinary
            // typing or caret movement.
            return handleKey(static_cast<QKeyEvent *>(event), true);
        case QEvent::Wheel:
            viewWheel(static_cast<QWheelEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// OnKeyDown first, then the grid's own navigation. Returns true when the key is used up.
bool TStringGrid::handleKey(QKeyEvent *event, bool inEditor)
{
    int key = zev::virtualKeyCode(event);
    // Remembered because a handler takes a key by setting it to 0. A key that has no code to begin
    // with must not look taken.
    const int pressed = key;
    // A handler that fails uses up the key: neither the grid nor the editor acts on it.
    if (OnKeyDown && !zev::runGuarded([&] { OnKeyDown(this, key, event->modifiers()); }))
        return true;
    if (pressed != 0 && key == 0)
        return true; // the handler took the key

    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    const int firstRow = std::min(FixedRows(), lastRow);
    int col = m_col;
    int row = m_row;
    // In the editor, Left and Right leave the cell only from the ends of the text with nothing
    // selected. With the caret at 2 of "abcd" they move the caret instead.
    const bool caretAtStart = !inEditor || (m_editor->cursorPosition() == 0 && !m_editor->hasSelectedText());
    const bool caretAtEnd =
        !inEditor || (m_editor->cursorPosition() == m_editor->text().size() && !m_editor->hasSelectedText());

    switch (event->key()) {
    case Qt::Key_Up:
        row = std::max(firstRow, std::min(row, row - 1));
        break;
    case Qt::Key_Down:
        row = std::min(lastRow, row + 1);
        break;
    case Qt::Key_PageUp:
        // With 10 rows to a page, row 25 goes to 15, while row 6 stops at the first row below the
        // title.
        row = std::max(firstRow, std::min(row, row - visibleRows()));
        break;
    case Qt::Key_PageDown:
        row = std::min(lastRow, row + visibleRows());
        break;
    case Qt::Key_Left:
        if (!caretAtStart)
            return false;
        col = std::max(0, col - 1);
        break;
    case Qt::Key_Right:
        if (!caretAtEnd)
            return false;
        col = std::min(lastCol, col + 1);
        break;
    case Qt::Key_Home:
        // Ctrl+Home and Ctrl+End cross the whole grid even from the editor; without Ctrl the
        // editor keeps both keys for its caret.
        if (ctrl) {
            col = 0;
            row = firstRow;
        } else if (!inEditor) {
            col = 0;
        } else {
            return false;
        }
        break;
    case Qt::Key_End:
        if (ctrl) {
            col = lastCol;
            row = lastRow;
        } else if (!inEditor) {
            col = lastCol;
        } else {
            return false;
        }
        break;
    case Qt::Key_Tab:
        // Tab runs on from the last column to column 0 of the next row. In the very last cell it
        // moves nothing but is still used up, so the focus stays in the grid.
        if (col < lastCol) {
            ++col;
        } else if (row < lastRow) {
            col = 0;
            ++row;
        }
        break;
    case Qt::Key_Backtab:
        if (col > 0) {
            --col;
        } else if (row > firstRow) {
            col = lastCol;
            --row;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inEditor) {
            // Enter keeps the text and puts the caret after it.
            m_editor->deselect();
            m_editor->end(false);
        }
        return true;
    default:
        // Every other key goes back to the view or the editor, where typing takes place.
        return false;
    }
    // At an edge the target is the current cell: no handler runs, yet the key counts as used.
    if (col != m_col || row != m_row)
        zev::runGuarded([&] { moveCurrent(col, row, true); });
    return true;
}
