/*
 * Turns the table view into a grid that counts rows and columns from 1: each public call subtracts
 * 1 before reaching the view, and the model's text callback adds 1 back before asking
 * GetValueRowCol. Rebuild copies a recordset into the model, then asks GetColumnHeader for each
 * column's header and width in characters and turns that width into pixels. A cell's text is built
 * in GetValueRowCol, GetRecordText, RecordValueText and FormatCellValue, in that order, and a
 * derived grid may override the last two. Double clicks and unmodified key presses reach
 * OnCellDblClk and OnGridKeyDown with 1-based cells and Qt key codes.
 */
#include "platform/framework/CGXAdoRecordWnd.h"

#include "platform/database/AdoRecordset.h"
#include "platform/framework/CGXRecordModel.h"
#include "platform/framework/FittingItemDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

CGXAdoRecordWnd::CGXAdoRecordWnd(QWidget* parent)
    : QTableView(parent)
    , m_model(new CGXRecordModel(this))
{
    // The model stores only values and asks the grid for every shown text, so a derived grid's
    // RecordValueText and FormatCellValue take effect without the model knowing them.
    m_model->SetCellText([this](int row, int col) { return GetValueRowCol(row, col); });
    setModel(m_model);
    // A coded text or a date wider than its narrow column is drawn condensed.
    setItemDelegate(new FittingItemDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Fixed row heights keep large results cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // A tall header row shows long headers on two lines; cells keep one line.
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    setWordWrap(false);
    // Tab and Shift+Tab go on to the dialog's next control, as in any other
    // control of a dialog; the arrow keys move between the cells.
    setTabKeyNavigation(false);
}

CGXAdoRecordWnd::~CGXAdoRecordWnd() = default;

void CGXAdoRecordWnd::Initialize() { OnInitialUpdate(); }

void CGXAdoRecordWnd::OnInitialUpdate() {}

void CGXAdoRecordWnd::SetColCount(int count) { m_model->SetColumnCount(count); }

int CGXAdoRecordWnd::GetColCount() const { return m_model->ColumnCount(); }

int CGXAdoRecordWnd::GetRowCount() const { return m_model->RecordCount(); }

void CGXAdoRecordWnd::HideCols(int first, int last, bool hide)
{
    // A range whose first column is past its last changes nothing.
    for (int col = first; col <= last; ++col)
        setColumnHidden(col - 1, hide);
}

bool CGXAdoRecordWnd::IsColHidden(int col) const { return isColumnHidden(col - 1); }

void CGXAdoRecordWnd::SetHeaderText(int col, const QString& text) { m_model->SetHeader(col, text); }

QString CGXAdoRecordWnd::GetHeaderText(int col) const { return m_model->Header(col); }

void CGXAdoRecordWnd::SetColWidth(int first, int last, int pixels)
{
    for (int col = first; col <= last; ++col)
        setColumnWidth(col - 1, pixels);
}

int CGXAdoRecordWnd::GetColWidth(int col) const { return columnWidth(col - 1); }

void CGXAdoRecordWnd::SetHeaderHeight(int pixels) { horizontalHeader()->setFixedHeight(pixels); }

int CGXAdoRecordWnd::GetHeaderHeight() const { return horizontalHeader()->height(); }

void CGXAdoRecordWnd::SelectRow(int row)
{
    clearSelection();
    // Clearing first means a row out of range, such as any row while nothing is loaded, leaves no
    // selection at all.
    if (row < 1 || row > GetRowCount())
        return;
    // The current cell goes to the first column that is not hidden. With columns 1 and 2 of 4
    // hidden, col ends at 3. The last column is used even when it is hidden too.
    int col = 1;
    while (col < GetColCount() && IsColHidden(col))
        ++col;
    SetCurrentCell(row, col);
    selectRow(row - 1);
}

bool CGXAdoRecordWnd::GetCurrentCell(int& row, int& col) const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    // Converted back to 1-based, so callers get the same numbers they pass to SetCurrentCell.
    row = current.row() + 1;
    col = current.column() + 1;
    return true;
}

void CGXAdoRecordWnd::SetCurrentCell(int row, int col)
{
    setCurrentIndex(m_model->index(row - 1, col - 1));
}

QString CGXAdoRecordWnd::GetValueRowCol(int row, int col) const
{
    // Only the row is checked here; the model's Value guards the column.
    if (row < 1 || row > GetRowCount())
        return {};
    QString text = GetRecordText(row, col);
    // Formatting starts from the text RecordValueText made, so how a value reads and how a cell
    // shows it can be changed separately.
    FormatCellValue(row, col, text);
    return text;
}

const Variant& CGXAdoRecordWnd::GetRecordValue(int row, int col) const { return m_model->Value(row, col); }

QString CGXAdoRecordWnd::GetRecordText(int row, int col) const { return RecordValueText(GetRecordValue(row, col)); }

QString CGXAdoRecordWnd::RecordValueText(const Variant& value) const
{
    // In the base only string values have text; numbers, dates and empty values show blank.
    return value.vt == VT_BSTR ? value.bstrVal : QString();
}

void CGXAdoRecordWnd::Rebuild(const AdoRecordset& records)
{
    // Load resets the model and clears every header text, so headers and widths are set again for
    // each column below.
    m_model->Load(records);
    for (int col = 1; col <= GetColCount(); ++col) {
        QString text = m_model->FieldName(col);
        // 10 is only the starting width handed to GetColumnHeader; the base override replaces it.
        int width = 10;
        GetColumnHeader(col, text, width);
        m_model->SetHeader(col, text);
        SetColWidth(col, col, CharacterWidthToPixels(width));
    }
}

void CGXAdoRecordWnd::GetColumnHeader(int col, QString& text, int& widthInCharacters)
{
    text = m_model->FieldName(col);
    // A 14-character field name gives 14; names shorter than 10, an empty one included, give 10.
    widthInCharacters = qMax(10, static_cast<int>(text.size()));
}

void CGXAdoRecordWnd::FormatCellValue(int, int, QString&) const {}

void CGXAdoRecordWnd::OnCellDblClk(int, int) {}

bool CGXAdoRecordWnd::OnGridKeyDown(int) { return false; }

int CGXAdoRecordWnd::CharacterWidthToPixels(int characters) const
{
    // Room for the characters plus the cell's margins.
    return characters * fontMetrics().averageCharWidth() + 8;
}

int CGXAdoRecordWnd::LogicalPixelsX() const { return logicalDpiX(); }

void CGXAdoRecordWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // A double click outside any cell gives an invalid index and reaches no hook.
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (cell.isValid())
        OnCellDblClk(cell.row() + 1, cell.column() + 1);
}

void CGXAdoRecordWnd::keyPressEvent(QKeyEvent* event)
{
    // Shift, Ctrl or any modifier but the keypad's sends the key straight to the table; a key the
    // hook handles is accepted and never reaches the table's own navigation.
    if (!(event->modifiers() & ~Qt::KeypadModifier) && OnGridKeyDown(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
