/*
 * Keeps a flat copy of a recordset's values, row after row, with its field names and header texts,
 * and serves them to the view through the table-model interface. Load and a changed SetColumnCount
 * reset the whole model so views rebuild, while SetHeader signals only its one header section.
 * Display text is not built here: data() calls the grid's callback with 1-based row and column.
 * Value, FieldName, SetHeader and Header take 1-based columns and ignore or answer empty for ones
 * out of range.
 */
#include "platform/framework/CGXRecordModel.h"

#include "platform/database/AdoRecordset.h"

CGXRecordModel::CGXRecordModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CGXRecordModel::SetColumnCount(int count)
{
    // Any other count drops every row, value and field name; resize keeps the header texts of the
    // columns that remain.
    if (count == m_columnCount)
        return;
    beginResetModel();
    // A negative count is taken as 0.
    m_columnCount = count < 0 ? 0 : count;
    m_rowCount = 0;
    m_values.clear();
    m_fieldNames.clear();
    m_headers.resize(m_columnCount);
    endResetModel();
}

void CGXRecordModel::Load(const AdoRecordset& records)
{
    beginResetModel();
    const long columns = records.GetFieldCount();
    const long rows = records.GetRecordCount();
    m_columnCount = static_cast<int>(columns);
    m_rowCount = static_cast<int>(rows);
    m_fieldNames.clear();
    for (long col = 0; col < columns; ++col)
        m_fieldNames << records.GetFieldName(col);
    // Each header starts null, so Header shows the column's number until a text is set.
    m_headers = QStringList(m_columnCount, QString());
    m_values.clear();
    // 200 rows of 5 fields reserve 1000 values in one allocation.
    m_values.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (long row = 0; row < rows; ++row)
        for (long col = 0; col < columns; ++col)
            m_values.push_back(records.GetValueAt(row, col));
    endResetModel();
}

const Variant& CGXRecordModel::Value(int row, int col) const
{
    static const Variant none;
    if (row < 1 || row > m_rowCount || col < 1 || col > m_columnCount)
        return none;
    // Row r, column c sits at (r - 1) * columns + (c - 1); with 5 columns, row 2, column 3 is
    // index 7.
    return m_values[static_cast<std::size_t>(row - 1) * m_columnCount + (col - 1)];
}

QString CGXRecordModel::FieldName(int col) const
{
    return col >= 1 && col <= m_fieldNames.size() ? m_fieldNames[col - 1] : QString();
}

void CGXRecordModel::SetHeader(int col, const QString& text)
{
    if (col < 1 || col > m_columnCount)
        return;
    m_headers[col - 1] = text;
    emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

QString CGXRecordModel::Header(int col) const
{
    if (col < 1 || col > m_columnCount)
        return {};
    // A column without a header text of its own shows its number.
    return m_headers[col - 1].isNull() ? QString::number(col) : m_headers[col - 1];
}

// A table has no child rows, so any valid parent gets 0.
int CGXRecordModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int CGXRecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columnCount; }

QVariant CGXRecordModel::data(const QModelIndex& index, int role) const
{
    // Until the grid sets the callback, every cell shows nothing.
    if (!index.isValid() || role != Qt::DisplayRole || !m_cellText)
        return {};
    return m_cellText(index.row() + 1, index.column() + 1);
}

QVariant CGXRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Header(section + 1);
    // The vertical header shows row numbers from 1.
    return section + 1;
}

Qt::ItemFlags CGXRecordModel::flags(const QModelIndex& index) const
{
    // Read-only rows: they can be chosen, never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
