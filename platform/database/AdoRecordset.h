#pragma once
// The database engine's recordset: the rows of a query, a table or a view,
// read once into memory when opened (a snapshot serves every cursor type) and
// walked with a current-row position. A filter narrows the rows walked;
// AddNew/Update insert into the source's one table, and Update on a current
// row of a one-table query writes that row back by its key. Requery reads
// the rows again. Failures raise a ComError; put_Filter answers a code.
// Shared so that a result grid can keep its own reference.

#include "platform/database/AdoConstants.h"
#include "platform/database/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class AdoConnection;
class FilterCriteria;

class AdoRecordset : public std::enable_shared_from_this<AdoRecordset> {
public:
    AdoRecordset();
    ~AdoRecordset();
    AdoRecordset(const AdoRecordset&) = delete;
    AdoRecordset& operator=(const AdoRecordset&) = delete;

    void PutRefActiveConnection(std::shared_ptr<AdoConnection> connection);
    std::shared_ptr<AdoConnection> GetActiveConnection() const { return m_connection; }
    // A new source takes no parameters until they are put.
    void PutSource(const QString& source)
    {
        m_source = source;
        m_parameters.clear();
    }
    // Values bound to the source's parameters (?1, ?2, ... or ?), in order,
    // each time it runs: never written into its text.
    void PutParameters(std::vector<Variant> parameters) { m_parameters = std::move(parameters); }
    QString GetSource() const { return m_source; }
    // Stored only: every location works on the same in-memory rows.
    void PutCursorLocation(long location) { m_cursorLocation = location; }
    long GetCursorLocation() const { return m_cursorLocation; }

    // Opens the Source on the active connection: adCmdText an SQL text,
    // adCmdTable a table name, adCmdStoredProc a stored query (a view) name.
    // Leaves the current row on the first row.
    void Open(int cursorType, int lockType, int options);
    // Closes; nothing when closed. Drops the filter and any pending edit.
    void Close();
    long GetState() const { return m_open ? adStateOpen : adStateClosed; }
    int GetCursorType() const { return m_cursorType; }
    int GetLockType() const { return m_lockType; }

    bool GetBOF() const;
    bool GetEOF() const;
    // Rows visible through the filter.
    long GetRecordCount() const;
    void MoveFirst();
    void MoveNext();
    void MoveLast();

    long GetFieldCount() const { return static_cast<long>(m_fieldNames.size()); }
    QString GetFieldName(long index) const;
    // The position of a field by name (case-insensitive), -1 when none.
    long FindField(const QString& name) const;
    // The current row's value by position (VT_I2/VT_I4 key) or name (VT_BSTR key).
    Variant GetCollect(const Variant& key) const;
    Variant GetCollect(long index) const;
    Variant GetCollect(const QString& name) const;
    // The value of a visible row by position (0-based), for result grids.
    Variant GetValueAt(long row, long column) const;
    // The same without a copy or a check that raises, for walks over every
    // row: a position outside the rows or the fields reads as NULL.
    const Variant& ValueAt(long row, long column) const
    {
        if (!m_open || row < 0 || row >= static_cast<long>(m_visible.size()) || column < 0
            || column >= GetFieldCount())
            return NullValue();
        return RowAt(m_visible[static_cast<std::size_t>(row)])[column];
    }
    // Sets a field of the current row (starting an edit) or of the new row.
    void PutFieldValue(const QString& name, const Variant& value);

    // Filter: adFilterNone (0) or an empty text shows every row; a criteria
    // text "FIELD op value [AND|OR ...]" shows the matching rows. The current
    // row moves to the first visible row. A criteria that cannot be read
    // answers a failure code and leaves an error object for the caller.
    HRESULT put_Filter(const Variant& criteria) noexcept;
    void PutFilter(const Variant& criteria);
    Variant GetFilter() const { return m_filter; }
    // Moves to the first row from the current one (skip rows first) in the
    // direction given that matches one comparison "FIELD op value"; EOF (or
    // BOF going back) when none does.
    void Find(const QString& criteria, long skipRecords = 0, int direction = adSearchForward,
              long start = adBookmarkCurrent);

    // Starts a new row; Update inserts it into the source's table and makes
    // it the current (last) row, with the values the database gave it.
    void AddNew();
    // Writes the pending new row or the changed fields of the row the edit
    // began on.
    void Update();
    // Drops the pending edit.
    void CancelUpdate();
    // Runs the source again; the filter stays, the current row is the first.
    void Requery(long options = adOptionUnspecified);

private:
    using Row = std::vector<Variant>;
    static const Variant& NullValue();
    enum class EditMode { None, Edit, Add };

    void RequireOpen() const;
    void RequireCurrentRow() const;
    void RequireWritable() const;
    // The values of a row of the snapshot, one per field.
    const Variant* RowAt(std::size_t row) const { return m_values.data() + row * m_fieldKinds.size(); }
    Variant* RowAt(std::size_t row) { return m_values.data() + row * m_fieldKinds.size(); }
    const Variant* CurrentRow() const { return RowAt(m_visible[static_cast<std::size_t>(m_position)]); }
    std::size_t RowCount() const { return m_fieldKinds.empty() ? 0 : m_values.size() / m_fieldKinds.size(); }
    void ReadRows();
    void ApplyFilter();
    void FinishEdit();
    QString TargetTable() const;
    std::vector<long> KeyFields(const QString& table) const;
    // Refuses pending values for fields that are not columns of `table`.
    void RequirePendingIn(const QString& table) const;
    // Runs a write with the pending values bound, then `more`.
    void WritePending(const QString& sql, const std::vector<Variant>& more);
    void InsertPendingRow();
    void UpdateCurrentRow();
    // The row of `table` that `where` (with `keys` bound) selects, read into
    // a copy of `row`; fields of other origin keep their values there.
    Row ReadBackRow(const QString& table, const QString& where, const std::vector<Variant>& keys, Row row) const;
    // Whether the row just inserted holds exactly the values given (and the
    // new key), so that reading it back can be spared; fills `row` if so.
    bool StoredAsGiven(const QString& table, std::int64_t rowid, Row& row) const;
    void LoadTableFacts(const QString& table) const;
    // SQL the recordset writes with, built once per kind of write.
    const QString& CachedText(const QString& key, const std::function<QString()>& build) const;

    std::shared_ptr<AdoConnection> m_connection;
    QString m_source;
    long m_cursorLocation = adUseServer;
    int m_cursorType = adOpenForwardOnly;
    int m_lockType = adLockReadOnly;
    int m_options = adCmdText;
    bool m_open = false;
    QString m_sql; // the source as SQLite runs it
    std::vector<Variant> m_parameters;

    // The snapshot: per field its name, the table and column it comes from
    // (empty for an expression) and how its values read; then the rows.
    QStringList m_fieldNames;
    QStringList m_fieldTables;
    QStringList m_fieldColumns;
    std::vector<int> m_fieldKinds;
    std::vector<Variant> m_values; // the rows one after another, in one block

    // The rows visible through the filter (row numbers) and the
    // position among them: -1 before the first (BOF), size() after the last (EOF).
    Variant m_filter;
    std::unique_ptr<FilterCriteria> m_criteria;
    std::vector<std::size_t> m_visible;
    long m_position = -1;

    // The table writes go to, and the texts built for writing to it, kept
    // while the fields stay the same.
    mutable QString m_targetTable;
    mutable QHash<QString, QString> m_texts;
    struct TableFacts {
        bool loaded = false;
        QString rowidColumn; // the INTEGER PRIMARY KEY, when the table has one and no trigger
        QHash<QString, std::pair<int, bool>> columns; // lower-case name -> (ColumnKind, has a default)
        std::vector<int> fields; // per field: its ColumnKind or how the database fills it; empty: always read back
    };
    mutable QHash<std::uint64_t, QString> m_insertTexts; // fields set -> INSERT text
    mutable TableFacts m_tableFacts;

    EditMode m_editMode = EditMode::None;
    std::size_t m_editRow = 0; // the snapshot row an Edit changes
    std::map<long, Variant> m_pending; // field position -> value
};
