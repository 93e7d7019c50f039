/*
 * Holds a query's rows as one in-memory snapshot and walks, filters, searches and writes them
 * through SQLite. Open turns the source into SQL, and ReadRows steps it once, storing each row's
 * values back to back in m_values beside per-field names, origin tables, origin columns and kinds.
 * ApplyFilter then lists the visible row numbers, which m_position indexes. PutFieldValue and
 * AddNew gather values in m_pending, and each Move, text filter, Find and AddNew first calls
 * FinishEdit, which writes them through Update. Writes go to the one table every field comes from;
 * after a write the stored row is read back, or taken as given when LoadTableFacts shows the
 * database cannot have altered it.
 */
#include "platform/database/AdoRecordset.h"

#include "platform/database/AdoConnection.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/FilterCriteria.h"
#include "platform/database/SqlDialect.h"
#include "platform/database/SqliteValues.h"
#include "platform/database/StatementCache.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <sqlite3.h>

namespace {

// Named as the source of every error this file raises.
const QString kSource = QStringLiteral("Recordset");

// What the database does with a field of an inserted row, besides storing a
// column's kind (ColumnKind) as given.
constexpr int kOtherTable = -1; // another table's or an expression: not written
// The rowid alias column: its value is the id sqlite3_last_insert_rowid reports.
constexpr int kRowid = -2;      // the key: the new row's id
constexpr int kDefaulted = -3;  // a column with a default value
constexpr int kUnknown = -4;

// True for an empty or null variant, a text of only blanks such as "  ", or adFilterNone held as a
// 2- or 4-byte integer. Any other non-text value is refused later by PutFilter.
bool IsNoFilter(const Variant& criteria)
{
    switch (criteria.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_BSTR: return criteria.bstrVal.trimmed().isEmpty();
    case VT_I2: return criteria.iVal == adFilterNone;
    case VT_I4: return criteria.lVal == adFilterNone;
    default: return false;
    }
}

// SQLite's column metadata calls answer a null pointer for an expression column; that becomes an
// empty QString, which the code reads as "no table" or "no column".
QString TextOrEmpty(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

} // namespace

AdoRecordset::AdoRecordset() = default;

// Defined here rather than in the header so that the unique_ptr to FilterCriteria is destroyed
// where that type is complete.
AdoRecordset::~AdoRecordset() = default;

// Shares ownership of the connection; a null pointer is accepted here and refused by Open.
void AdoRecordset::PutRefActiveConnection(std::shared_ptr<AdoConnection> connection)
{
    m_connection = std::move(connection);
}

void AdoRecordset::RequireOpen() const
{
    if (!m_open)
        throw ErrorInfo::Leave(ADO_E_OBJECTCLOSED, QStringLiteral("The recordset is not open."), kSource);
}

void AdoRecordset::RequireCurrentRow() const
{
    RequireOpen();
    // Position -1 (BOF) and size() (EOF) both fall outside [0, size) and throw; so does any
    // position when the filter shows no rows.
    if (m_position < 0 || m_position >= static_cast<long>(m_visible.size()))
        throw ErrorInfo::Leave(ADO_E_NOCURRENTRECORD,
                               QStringLiteral("There is no current row: the recordset is at its beginning or its end."),
                               kSource);
}

void AdoRecordset::RequireWritable() const
{
    // Only adLockReadOnly is refused; every other lock type allows edits and inserts.
    if (m_lockType == adLockReadOnly)
        throw ErrorInfo::Leave(ADO_E_FEATURENOTAVAILABLE,
                               QStringLiteral("The recordset was opened read-only and cannot be changed."), kSource);
}

void AdoRecordset::Open(int cursorType, int lockType, int options)
{
    if (!m_connection)
        throw ErrorInfo::Leave(ADO_E_OBJECTCLOSED, QStringLiteral("The recordset has no connection."), kSource);
    if (m_source.trimmed().isEmpty())
        throw ErrorInfo::Leave(ADO_E_INVALIDARGUMENT, QStringLiteral("The recordset has no source to open."), kSource);
    // Drops the previous rows, filter and pending edit, so each Open starts unfiltered. If
    // ReadRows throws below, the recordset stays closed.
    Close();
    m_cursorType = cursorType;
    m_lockType = lockType;
    m_options = options;
    // A table, and a stored query (a view here), are read whole.
    m_sql = options == adCmdTable || options == adCmdStoredProc
        ? QStringLiteral("SELECT * FROM ") + SqlDialect::QuoteName(m_source)
        : SqlDialect::ToSqlite(m_source, m_connection->Handle());
    // m_open is set only after every row was read, and before ApplyFilter, which places the
    // position on the first row.
    ReadRows();
    m_open = true;
    ApplyFilter();
}

void AdoRecordset::ReadRows()
{
    // Parameters are bound on each run, so Requery sees the current m_parameters.
    sqlite3_stmt* statement = m_connection->Prepare(m_sql);
    StatementCache::Use use(statement);
    AdoConnection::BindParameters(statement, m_parameters, m_source);
    const int columns = sqlite3_column_count(statement);
    // A statement with no result columns (an INSERT, for instance) is refused before it is
    // stepped.
    if (columns == 0)
        throw ErrorInfo::Leave(DB_E_ERRORSINCOMMAND,
                               QStringLiteral("The text does not select rows: %1").arg(m_source.trimmed()), kSource);

    QStringList names, tables, origins;
    std::vector<int> kinds;
    for (int c = 0; c < columns; ++c) {
        names << TextOrEmpty(sqlite3_column_name(statement, c));
        tables << TextOrEmpty(sqlite3_column_table_name(statement, c));
        origins << TextOrEmpty(sqlite3_column_origin_name(statement, c));
        // Each field's kind comes from its declared column type and decides how ReadColumnInto
        // converts every value of that column.
        kinds.push_back(static_cast<int>(ColumnKindOf(sqlite3_column_decltype(statement, c))));
    }
    // Room for as many rows as the last query read, so that reading the same
    // kind of query again does not move the values while they grow.
    static thread_local std::size_t s_lastSize = 0;
    std::vector<Variant> values;
    // A recordset opened again takes over the room of the rows it closed:
    // the largest coil's rows fill megabytes that need not be mapped afresh.
    if (m_values.empty())
        values.swap(m_values);
    // Some room beyond them for rows added later.
    values.reserve(std::max(s_lastSize, 64 * static_cast<std::size_t>(columns)) + 32 * static_cast<std::size_t>(columns));
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // Values go in row after row, so field c of row r sits at r * columns + c: with 3 columns,
        // row 2 field 1 is at index 7. RowAt relies on this layout.
        for (int c = 0; c < columns; ++c)
            ReadColumnInto(values.emplace_back(), statement, c, static_cast<ColumnKind>(kinds[static_cast<std::size_t>(c)]));
    }
    // Counts values, not rows, which matches what reserve above expects.
    s_lastSize = values.size();
    if (result != SQLITE_DONE)
        m_connection->RaiseEngineError(result, m_sql);

    // The cached target table, SQL texts and table facts describe the previous field layout; they
    // are kept only when names and origin tables are unchanged.
    if (names != m_fieldNames || tables != m_fieldTables) {
        m_targetTable.clear();
        m_texts.clear();
        m_insertTexts.clear();
        m_tableFacts = TableFacts();
    }
    m_fieldNames = names;
    m_fieldTables = tables;
    m_fieldColumns = origins;
    m_fieldKinds = std::move(kinds);
    m_values = std::move(values);
}

void AdoRecordset::Close()
{
    m_open = false;
    // Resets the filter to adFilterNone stored as a 4-byte integer, the form GetFilter reports
    // when no filter is set.
    m_filter = Variant(static_cast<std::int32_t>(adFilterNone));
    m_criteria.reset();
    m_fieldNames.clear();
    m_fieldTables.clear();
    m_fieldColumns.clear();
    m_fieldKinds.clear();
    m_values.clear();
    m_visible.clear();
    m_position = -1;
    // A pending edit is dropped, not written.
    CancelUpdate();
}

void AdoRecordset::ApplyFilter()
{
    m_visible.clear();
    const std::size_t rows = RowCount();
    m_visible.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        // Without criteria every row is visible; the list holds snapshot row numbers in snapshot
        // order.
        if (!m_criteria || m_criteria->Matches(RowAt(i)))
            m_visible.push_back(i);
    }
    // Any change of filter puts the position on the first visible row, or BOF when none is
    // visible.
    m_position = m_visible.empty() ? -1 : 0;
}

bool AdoRecordset::GetBOF() const
{
    RequireOpen();
    return m_visible.empty() || m_position < 0;
}

bool AdoRecordset::GetEOF() const
{
    RequireOpen();
    return m_visible.empty() || m_position >= static_cast<long>(m_visible.size());
}

long AdoRecordset::GetRecordCount() const
{
    RequireOpen();
    return static_cast<long>(m_visible.size());
}

// Moving off a row that is being edited writes the edit, as the data-access
// objects do. An edit that cannot be written is dropped, so that the next
// move goes ahead instead of failing on it again.
void AdoRecordset::FinishEdit()
{
    if (m_editMode == EditMode::None)
        return;
    try {
        // Update clears the edit when it succeeds. When it fails, the edit is dropped before the
        // error goes on, so the move that called this can be tried again.
        Update();
    } catch (const ComError&) {
        CancelUpdate();
        throw;
    }
}

void AdoRecordset::MoveFirst()
{
    RequireOpen();
    FinishEdit();
    m_position = m_visible.empty() ? -1 : 0;
}

void AdoRecordset::MoveNext()
{
    RequireOpen();
    FinishEdit();
    // From BOF (-1) this moves to row 0; at EOF it throws instead of moving past size().
    if (GetEOF())
        throw ErrorInfo::Leave(ADO_E_NOCURRENTRECORD, QStringLiteral("The recordset is already at its end."), kSource);
    ++m_position;
}

void AdoRecordset::MoveLast()
{
    RequireOpen();
    FinishEdit();
    // With no visible rows this gives -1, which reads as BOF and EOF.
    m_position = static_cast<long>(m_visible.size()) - 1;
}

QString AdoRecordset::GetFieldName(long index) const
{
    if (index < 0 || index >= GetFieldCount())
        throw ErrorInfo::Leave(ADO_E_ITEMNOTFOUND, QStringLiteral("There is no field at position %1.").arg(index),
                               kSource);
    return m_fieldNames.at(index);
}

long AdoRecordset::FindField(const QString& name) const
{
    // Callers mostly spell a field as the query does: try that first.
    const long count = GetFieldCount();
    for (long i = 0; i < count; ++i) {
        const QString& field = m_fieldNames.at(i);
        // The size check rejects most names before the full comparison. The exact pass runs first,
        // so of two fields differing only in case, the exactly spelled one wins.
        if (field.size() == name.size() && field == name)
            return i;
    }
    for (long i = 0; i < count; ++i) {
        if (m_fieldNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Variant AdoRecordset::GetCollect(const Variant& key) const
{
    if (key.vt == VT_BSTR)
        return GetCollect(key.bstrVal);
    Variant index = key;
    // Any key other than text must convert to a 4-byte integer: a VT_I2 3 or a VT_R8 2.0, for
    // instance, names a position.
    if (index.ChangeType(VT_I4) != S_OK)
        throw ErrorInfo::Leave(ADO_E_INVALIDARGUMENT, QStringLiteral("A field is named by its position or its name."),
                               kSource);
    return GetCollect(static_cast<long>(index.lVal));
}

Variant AdoRecordset::GetCollect(long index) const
{
    // The common case first: a field of the current row, no edit under way.
    if (m_open && m_editMode == EditMode::None && index >= 0 && index < GetFieldCount() && m_position >= 0
        && m_position < static_cast<long>(m_visible.size()))
        return CurrentRow()[index];
    RequireOpen();
    if (index < 0 || index >= GetFieldCount())
        GetFieldName(index); // refuses the position
    if (m_editMode != EditMode::None) {
        if (const auto pending = m_pending.find(index); pending != m_pending.end())
            return pending->second;
        // A field of a new row that was not put reads as NULL.
        if (m_editMode == EditMode::Add)
            return Variant::Null();
        // Reads from the row the edit began on, which PutFieldValue kept in m_editRow, not from
        // the current position.
        return RowAt(m_editRow)[index];
    }
    RequireCurrentRow();
    return CurrentRow()[static_cast<std::size_t>(index)];
}

Variant AdoRecordset::GetCollect(const QString& name) const
{
    const long index = FindField(name);
    if (index < 0)
        throw ErrorInfo::Leave(ADO_E_ITEMNOTFOUND, QStringLiteral("The recordset has no field \"%1\".").arg(name),
                               kSource);
    return GetCollect(index);
}

const Variant& AdoRecordset::NullValue()
{
    // Function-local static, so ValueAt can return a reference that outlives the call.
    static const Variant null = Variant::Null();
    return null;
}

Variant AdoRecordset::GetValueAt(long row, long column) const
{
    RequireOpen();
    // Called to check the column; it throws for a bad position.
    GetFieldName(column);
    // The row is a position among visible rows, not a snapshot row number.
    if (row < 0 || row >= static_cast<long>(m_visible.size()))
        throw ErrorInfo::Leave(ADO_E_NOCURRENTRECORD, QStringLiteral("There is no row %1.").arg(row), kSource);
    return ValueAt(row, column);
}

void AdoRecordset::PutFieldValue(const QString& name, const Variant& value)
{
    RequireOpen();
    RequireWritable();
    const long index = FindField(name);
    if (index < 0)
        throw ErrorInfo::Leave(ADO_E_ITEMNOTFOUND, QStringLiteral("The recordset has no field \"%1\".").arg(name),
                               kSource);
    if (m_editMode == EditMode::None) {
        RequireCurrentRow();
        // The first value put starts the edit. Later puts only add or replace entries in
        // m_pending, keyed by field position.
        m_editMode = EditMode::Edit;
        // The edit belongs to this row even if a filter moves the position.
        m_editRow = m_visible[static_cast<std::size_t>(m_position)];
    }
    m_pending[index] = value;
}

HRESULT AdoRecordset::put_Filter(const Variant& criteria) noexcept
{
    try {
        // A ComError carries its own code; any other exception answers E_FAIL.
        PutFilter(criteria);
        return S_OK;
    } catch (const ComError& error) {
        return error.Error();
    } catch (...) {
        return E_FAIL;
    }
}

void AdoRecordset::PutFilter(const Variant& criteria)
{
    if (IsNoFilter(criteria)) {
        m_filter = criteria;
        m_criteria.reset();
        // A no-filter value is accepted even while closed; Open resets it anyway.
        if (m_open)
            ApplyFilter();
        return;
    }
    if (criteria.vt != VT_BSTR)
        throw ErrorInfo::Leave(ADO_E_INVALIDARGUMENT,
                               QStringLiteral("A filter is a criteria text, or none."), kSource);
    // A text criteria needs the field names of an open recordset to parse against.
    RequireOpen();
    // Parsed before FinishEdit, so a criteria that cannot be read throws with the filter and the
    // pending edit left as they were.
    auto parsed = std::make_unique<FilterCriteria>(criteria.bstrVal, m_fieldNames);
    FinishEdit();
    m_criteria = std::move(parsed);
    m_filter = criteria;
    ApplyFilter();
}

// The start argument is ignored; the search always begins at the current row.
void AdoRecordset::Find(const QString& criteria, long skipRecords, int direction, long /*start: the current row*/)
{
    RequireOpen();
    // Like PutFilter, a criteria that cannot be parsed throws before any pending edit is written.
    const FilterCriteria wanted(criteria, m_fieldNames);
    FinishEdit();
    const long size = static_cast<long>(m_visible.size());
    const long step = direction == adSearchBackward ? -1 : 1;
    // The start is clamped into the rows: from EOF (position 10 of 10 rows) going backward, the
    // search begins at row 9.
    long from = m_position;
    if (from < 0)
        from = 0;
    if (from >= size)
        from = size - 1;
    // The current row itself is tested when skipRecords is 0. Forward from position 3 with
    // skipRecords 2, the first row tested is 5.
    for (long p = from + step * skipRecords; p >= 0 && p < size; p += step) {
        if (wanted.Matches(RowAt(m_visible[static_cast<std::size_t>(p)]))) {
            m_position = p;
            return;
        }
    }
    // No match leaves the position at EOF (size) going forward, or BOF (-1) going backward.
    m_position = step > 0 ? size : -1;
}

void AdoRecordset::AddNew()
{
    RequireOpen();
    RequireWritable();
    // An edit under way is written before the new row starts.
    FinishEdit();
    m_editMode = EditMode::Add;
    m_pending.clear();
}

void AdoRecordset::Update()
{
    RequireOpen();
    // With no edit under way, only CancelUpdate runs. If a write throws, CancelUpdate is skipped
    // and the pending values stay for the caller to fix or cancel.
    if (m_editMode == EditMode::Add)
        InsertPendingRow();
    else if (m_editMode == EditMode::Edit)
        UpdateCurrentRow();
    CancelUpdate();
}

void AdoRecordset::CancelUpdate()
{
    m_editMode = EditMode::None;
    m_pending.clear();
}

void AdoRecordset::Requery(long /*options*/)
{
    RequireOpen();
    // A pending edit is dropped, not written.
    CancelUpdate();
    ReadRows();
    if (m_criteria) {
        try {
            // The filter text is parsed again, against the field names the new read produced.
            m_criteria = std::make_unique<FilterCriteria>(m_filter.bstrVal, m_fieldNames);
        } catch (const ComError&) {
            // The rows no longer have the filter's fields: show them all.
            m_criteria.reset();
            m_filter = Variant(static_cast<std::int32_t>(adFilterNone));
        }
    }
    // Also returns the position to the first visible row, whether or not a filter is set.
    ApplyFilter();
}

QString AdoRecordset::TargetTable() const
{
    if (!m_targetTable.isEmpty())
        return m_targetTable;
    QString table;
    // Expression fields have no table and are skipped. For example, tables {"Coil", "", "Coil"}
    // give "Coil", while {"Coil", "Grade"} throw. Table names compare without regard to case.
    for (const QString& fieldTable : m_fieldTables) {
        if (fieldTable.isEmpty())
            continue;
        if (!table.isEmpty() && table.compare(fieldTable, Qt::CaseInsensitive) != 0) {
            table.clear();
            break;
        }
        table = fieldTable;
    }
    if (table.isEmpty())
        throw ErrorInfo::Leave(ADO_E_FEATURENOTAVAILABLE,
                               QStringLiteral("The rows do not come from one table and cannot be written."), kSource);
    // Cached until ReadRows sees a different field layout.
    m_targetTable = table;
    return table;
}

std::vector<long> AdoRecordset::KeyFields(const QString& table) const
{
    sqlite3_stmt* statement =
        m_connection->Prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
    StatementCache::Use use(statement);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    std::vector<long> fields;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString column = TextOrEmpty(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        long found = -1;
        for (long f = 0; f < GetFieldCount() && found < 0; ++f) {
            // Each key column must be a field of this table, matched by its origin column without
            // regard to case; a key that is only selected under an alias still matches.
            if (m_fieldTables.at(f) == table && m_fieldColumns.at(f).compare(column, Qt::CaseInsensitive) == 0)
                found = f;
        }
        if (found < 0)
            throw ErrorInfo::Leave(ADO_E_FEATURENOTAVAILABLE,
                                   QStringLiteral("The rows do not hold the key %1 of table %2, so a change cannot "
                                                  "be written back.").arg(column, table), kSource);
        fields.push_back(found);
    }
    // A schema that cannot be read now (another program's lock) is not a table without a key.
    if (result != SQLITE_DONE)
        m_connection->RaiseEngineError(result, QStringLiteral("pragma_table_info"));
    if (fields.empty())
        throw ErrorInfo::Leave(ADO_E_FEATURENOTAVAILABLE,
                               QStringLiteral("Table %1 has no key, so a change cannot be written back.").arg(table),
                               kSource);
    return fields;
}

void AdoRecordset::RequirePendingIn(const QString& table) const
{
    for (const auto& entry : m_pending) {
        const long field = entry.first;
        // Fields from another table and expression fields (no origin column) cannot be written.
        if (m_fieldTables.at(field) != table || m_fieldColumns.at(field).isEmpty())
            throw ErrorInfo::Leave(ADO_E_FEATURENOTAVAILABLE,
                                   QStringLiteral("The field \"%1\" is not a column of table %2 and cannot be written.")
                                       .arg(m_fieldNames.at(field), table), kSource);
    }
}

void AdoRecordset::WritePending(const QString& sql, const std::vector<Variant>& more)
{
    sqlite3_stmt* statement = m_connection->Prepare(sql);
    StatementCache::Use use(statement);
    int parameter = 1;
    // m_pending is a std::map, so values bind in ascending field position, the same order in which
    // the SQL builders iterate it; placeholders and values therefore line up.
    for (const auto& [field, value] : m_pending) {
        if (BindVariant(statement, parameter++, value) != S_OK)
            throw ErrorInfo::Leave(DISP_E_TYPEMISMATCH,
                                   QStringLiteral("The value for field \"%1\" cannot be stored.")
                                       .arg(m_fieldNames.at(field)), kSource);
    }
    // Extra values, such as the old keys of an UPDATE, bind after the pending ones.
    for (const Variant& value : more)
        BindVariant(statement, parameter++, value);
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE)
        m_connection->RaiseEngineError(result, sql);
}

void AdoRecordset::InsertPendingRow()
{
    const QString table = TargetTable();
    // The new row as given: NULL for each field not put. It is returned as is when the row cannot
    // be read back.
    Row fallback(m_fieldNames.size(), Variant::Null());
    // The insert text depends only on which fields are set.
    std::uint64_t fieldsSet = 0;
    RequirePendingIn(table);
    for (const auto& [field, value] : m_pending) {
        fallback[static_cast<std::size_t>(field)] = value;
        // For example, fields 0 and 2 set give mask 5. Every field from 63 up shares bit 63.
        fieldsSet |= field < 63 ? std::uint64_t(1) << field : std::uint64_t(1) << 63;
    }
    // A reference into the cache, so the text built below is stored for the next insert with the
    // same fields.
    QString& sql = m_insertTexts[fieldsSet];
    if (fieldsSet >> 63)
        sql.clear(); // beyond 63 fields the set does not name the fields: build afresh
    if (sql.isEmpty()) sql = ([&] {
        QStringList columns, marks;
        for (const auto& entry : m_pending) {
            columns << SqlDialect::QuoteName(m_fieldColumns.at(entry.first));
            marks << QStringLiteral("?");
        }
        // With nothing put, the row takes the table's defaults.
        return columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(SqlDialect::QuoteName(table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(SqlDialect::QuoteName(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    })();

    WritePending(sql, {});

    // The new row as the database holds it (its autonumber, its defaults)
    // becomes the last and current row.
    Variant rowid;
    rowid.vt = VT_I8;
    rowid.llVal = sqlite3_last_insert_rowid(m_connection->Handle());
    // Reading the row back is skipped only when StoredAsGiven proves the values unchanged;
    // otherwise the row is selected by its rowid, and fields from elsewhere keep their fallback
    // values.
    Row row = StoredAsGiven(table, rowid.llVal, fallback)
        ? std::move(fallback)
        : ReadBackRow(table, QStringLiteral("rowid = ?"), {rowid}, std::move(fallback));
    // Appended to the snapshot and made visible and current even if it does not match the filter.
    std::move(row.begin(), row.end(), std::back_inserter(m_values));
    m_visible.push_back(RowCount() - 1);
    m_position = static_cast<long>(m_visible.size()) - 1;
}

void AdoRecordset::UpdateCurrentRow()
{
    // An edit with no values writes nothing and checks no key.
    if (m_pending.empty())
        return;
    const QString table = TargetTable();
    const std::vector<long> keys = KeyFields(table);
    const Variant* current = RowAt(m_editRow);

    QStringList assignments, conditions;
    RequirePendingIn(table);
    for (const auto& entry : m_pending)
        assignments << SqlDialect::QuoteName(m_fieldColumns.at(entry.first)) + QStringLiteral(" = ?");
    std::vector<Variant> oldKeys, newKeys;
    for (long key : keys) {
        conditions << SqlDialect::QuoteName(m_fieldColumns.at(key)) + QStringLiteral(" = ?");
        // The WHERE binds the keys the snapshot holds. For example, with key id 7 and pending id 9
        // and name, the UPDATE binds 9, the name, then 7.
        oldKeys.push_back(current[static_cast<std::size_t>(key)]);
        const auto changed = m_pending.find(key);
        // The read back uses the new keys, since a changed key selects the row only under its new
        // value.
        newKeys.push_back(changed != m_pending.end() ? changed->second : oldKeys.back());
    }
    const QString where = conditions.join(QStringLiteral(" AND "));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(SqlDialect::QuoteName(table), assignments.join(QStringLiteral(", ")), where);

    WritePending(sql, oldKeys);
    // A key that matched no row counts as a failure, not as a silent no-op.
    if (sqlite3_changes(m_connection->Handle()) == 0)
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The row was deleted or its key changed elsewhere; "
                                                      "the change cannot be written."), kSource);

    // The snapshot row with the pending values applied; fields that are not columns of the table
    // keep these values after the read back.
    Row changed(current, current + m_fieldKinds.size());
    for (const auto& [field, value] : m_pending)
        changed[static_cast<std::size_t>(field)] = value;
    changed = ReadBackRow(table, where, newKeys, std::move(changed));
    // Written over the snapshot row in place, so row numbers and m_visible stay valid.
    std::move(changed.begin(), changed.end(), RowAt(m_editRow));
}

void AdoRecordset::LoadTableFacts(const QString& table) const
{
    // Loaded once per field layout; ReadRows resets the facts when fields change.
    if (m_tableFacts.loaded)
        return;
    m_tableFacts = TableFacts();
    m_tableFacts.loaded = true;
    const QByteArray name = table.toUtf8();
    {
        sqlite3_stmt* statement = m_connection->Prepare(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?"));
        StatementCache::Use use(statement);
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        // When any trigger exists, or the count cannot be read, fields stays empty and every
        // insert is read back.
        if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_int(statement, 0) != 0)
            return; // a trigger may change what is stored
    }
    sqlite3_stmt* statement =
        m_connection->Prepare(QStringLiteral("SELECT name, type, dflt_value IS NOT NULL, pk FROM pragma_table_info(?)"));
    StatementCache::Use use(statement);
    sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    int keys = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString column = TextOrEmpty(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).toLower();
        const QString type = TextOrEmpty(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        if (sqlite3_column_int(statement, 3) > 0) {
            ++keys;
            // Only the declared type INTEGER, in any case, marks the rowid alias here.
            if (type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                m_tableFacts.rowidColumn = column;
        }
        m_tableFacts.columns.insert(column, {static_cast<int>(ColumnKindOf(type.toUtf8().constData())),
                                             sqlite3_column_int(statement, 2) != 0});
    }
    // With no key or a composite key, fields stays empty, so inserts are always read back.
    if (keys != 1)
        return;
    // Per field of the recordset: how the database stores it.
    for (long f = 0; f < GetFieldCount(); ++f) {
        const QString column = m_fieldColumns.at(f).toLower();
        int fact = kOtherTable;
        if (m_fieldTables.at(f) == table) {
            const auto found = m_tableFacts.columns.constFind(column);
            // For example, "id INTEGER PRIMARY KEY" gives kRowid, "name TEXT DEFAULT 'x'" gives
            // kDefaulted, and a plain "qty INTEGER" gives its ColumnKind. The rowid test comes
            // before the default test.
            fact = column == m_tableFacts.rowidColumn ? kRowid
                : found == m_tableFacts.columns.cend() ? kUnknown
                : found->second ? kDefaulted
                : found->first;
        }
        m_tableFacts.fields.push_back(fact);
    }
}

bool AdoRecordset::StoredAsGiven(const QString& table, std::int64_t rowid, Row& row) const
{
    LoadTableFacts(table);
    if (m_tableFacts.fields.empty())
        return false;
    for (long f = 0; f < GetFieldCount(); ++f) {
        const int fact = m_tableFacts.fields[static_cast<std::size_t>(f)];
        Variant& value = row[static_cast<std::size_t>(f)];
        if (fact == kOtherTable)
            continue;
        if (fact == kRowid) {
            // An id outside the 32-bit range is left to the read back instead of being narrowed.
            if (rowid < std::numeric_limits<std::int32_t>::min() || rowid > std::numeric_limits<std::int32_t>::max())
                return false;
            // The rowid replaces any value put for the key, since the database may have assigned
            // it.
            value = Variant(static_cast<std::int32_t>(rowid));
            continue;
        }
        const bool given = m_pending.count(f) != 0;
        // A defaulted column that was not put, or a column missing from the facts, gets its value
        // from the database, so the row must be read.
        if (fact == kUnknown || (fact == kDefaulted && !given))
            return false; // the database fills it in
        if (!given)
            continue; // NULL
        // Stored exactly as given, and read back in the same type.
        const auto kind = static_cast<ColumnKind>(fact);
        // A value whose variant type differs from the column kind, such as a VT_R8 put into an
        // INTEGER column, may be stored in another type, so the row is read back.
        const bool same = (kind == ColumnKind::Integer && value.vt == VT_I4)
            || (kind == ColumnKind::Real && value.vt == VT_R8) || (kind == ColumnKind::Text && value.vt == VT_BSTR)
            || value.vt == VT_NULL || value.vt == VT_EMPTY;
        if (!same)
            return false;
        if (value.vt == VT_EMPTY)
            value = Variant::Null();
    }
    return true;
}

const QString& AdoRecordset::CachedText(const QString& key, const std::function<QString()>& build) const
{
    // Keyed by the text, not by its builder, so equal keys must describe equal SQL.
    auto found = m_texts.find(key);
    if (found == m_texts.end())
        found = m_texts.insert(key, build());
    return found.value();
}

AdoRecordset::Row AdoRecordset::ReadBackRow(const QString& table, const QString& where,
                                            const std::vector<Variant>& keys, Row row) const
{
    std::vector<long> fields;
    for (long f = 0; f < GetFieldCount(); ++f) {
        // Only fields of this table with an origin column are selected; result column i then
        // belongs to fields[i].
        if (m_fieldTables.at(f) == table && !m_fieldColumns.at(f).isEmpty())
            fields.push_back(f);
    }
    // The where text names the key columns, and the field list is fixed for the layout, so the
    // where text alone is enough to key the cached SELECT.
    const QString& sql = CachedText(QStringLiteral("read back ") + where, [&] {
        QStringList columns;
        for (long f : fields)
            columns << SqlDialect::QuoteName(m_fieldColumns.at(f));
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(columns.join(QLatin1Char(',')), SqlDialect::QuoteName(table), where);
    });
    sqlite3_stmt* statement = m_connection->Prepare(sql);
    StatementCache::Use use(statement);
    int parameter = 1;
    for (const Variant& key : keys)
        BindVariant(statement, parameter++, key);
    const int result = sqlite3_step(statement);
    // When no row matches (SQLITE_DONE), the row passed in is returned unchanged.
    if (result == SQLITE_ROW) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto field = static_cast<std::size_t>(fields[i]);
            row[field] = ReadColumn(statement, static_cast<int>(i), static_cast<ColumnKind>(m_fieldKinds[field]));
        }
    } else if (result != SQLITE_DONE) {
        m_connection->RaiseEngineError(result, sql);
    }
    return row;
}
