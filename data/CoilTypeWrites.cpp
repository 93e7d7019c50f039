#include "data/CoilTypeWrites.h"

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/DatabaseErrors.h"
#include "data/EditTransaction.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/ErrorInfo.h"

namespace {

// The first row of a query, its first two columns read as whole numbers as
// the program reads stored values (a NULL reads 0).
struct FirstRow {
    bool read = false; // false when the query failed (shown)
    bool found = false;
    int first = 0;
    int second = 0;
};

FirstRow ReadFirstRow(CDbConnection& connection, const QString& sql)
{
    FirstRow row;
    CDbRecordset rows(&connection);
    if (!rows.Open(adOpenStatic, sql, adLockReadOnly, adCmdText))
        return row;
    row.read = true;
    row.found = !rows.IsBOF() && !rows.IsEOF();
    if (row.found) {
        Variant field;
        row.first = StoredValue::Integer(rows.GetFieldValue(field, 0));
        row.second = rows.GetFieldCount() > 1 ? StoredValue::Integer(rows.GetFieldValue(field, 1)) : 0;
    }
    return row;
}

using Outcome = CoilTypeWrites::Outcome;

// The database refused the row: why, in its words, for the caller to show.
bool Refuse(CoilTypeWrites::Result& result)
{
    result.outcome = Outcome::Refused;
    result.failure = TakeFailureText();
    return false;
}

// A write whose every step succeeded and that was not kept failed in its
// commit (shown).
CoilTypeWrites::Result Settled(bool kept, CoilTypeWrites::Result result)
{
    if (!kept && result.outcome == Outcome::Stored)
        result.outcome = Outcome::Failed;
    return result;
}

} // namespace

CoilTypeWrites::Result CoilTypeWrites::Save(CDbConnection& connection, int coilId,
                                            const std::optional<CoilTypeRow>& loaded, const CoilTypeRow& shown,
                                            const CoilTypeRow& wanted)
{
    Result result;
    const bool kept = EditTransaction::RunOwn(connection, [&] {
        CoilTypeRow stored;
        switch (CoilTypeRow::Read(connection, coilId, stored)) {
        case CoilTypeRow::Found::Failed:
            return false;
        case CoilTypeRow::Found::No:
            result.outcome = Outcome::Deleted;
            return false;
        case CoilTypeRow::Found::Yes:
            break;
        }
        if ((loaded && stored != *loaded)
            || !stored.ReadsAs(shown, loaded ? CoilTypeRow::SecondRowUp : CoilTypeRow::ColumnCount)) {
            result.outcome = Outcome::Changed;
            return false;
        }

        // The highest row and tube of the coil's circuits, as stored now,
        // against the rows and tubes as they will read once stored.
        const FirstRow reach = ReadFirstRow(
            connection, QStringLiteral("SELECT MAX(X), MAX(Y) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId));
        if (!reach.read)
            return false;
        if (reach.first > StoredValue::Integer(wanted[CoilTypeRow::Rows])) {
            result.outcome = Outcome::RowsBelowCircuits;
            result.reach = reach.first;
            return false;
        }
        if (reach.second > StoredValue::Integer(wanted[CoilTypeRow::Tubes])) {
            result.outcome = Outcome::TubesBelowCircuits;
            result.reach = reach.second;
            return false;
        }

        CDbRecordset record(&connection);
        if (!record.Open(adOpenDynamic, QStringLiteral("SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId),
                         adLockOptimistic, adCmdText))
            return false;
        record.Edit();
        bool changed = false;
        for (int index = 0; index < CoilTypeRow::ColumnCount; ++index) {
            const auto column = static_cast<CoilTypeRow::Column>(index);
            if (CoilTypeRow::ReadsAs(stored[column], wanted[column]))
                continue;
            record.SetFieldValue(CoilTypeRow::Name(column), wanted[column]);
            changed = true;
        }
        if (changed && !record.Update())
            return Refuse(result);
        result.outcome = Outcome::Stored;
        return true;
    });
    return Settled(kept, result);
}

CoilTypeWrites::Result CoilTypeWrites::Add(CDbConnection& connection, const CoilTypeRow& row,
                                           const QString& duplicateSql, const QString& twinSql)
{
    Result result;
    const bool kept = EditTransaction::RunOwn(connection, [&] {
        // Asked again here: another program may have added it since the
        // user was asked to confirm.
        const FirstRow duplicate = ReadFirstRow(connection, duplicateSql);
        if (!duplicate.read)
            return false;
        if (duplicate.found) {
            result.outcome = Outcome::Exists;
            return false;
        }
        // The twin's id as stored, bound into the copy: a reading of it could
        // name another coil.
        Variant twinId;
        if (!twinSql.isEmpty()) {
            CDbRecordset twins(&connection);
            if (!twins.Open(adOpenStatic, twinSql, adLockReadOnly, adCmdText))
                return false;
            if (twins.IsBOF() || twins.IsEOF()) {
                result.outcome = Outcome::TwinGone;
                return false;
            }
            twins.GetFieldValue(twinId, QStringLiteral("IDBATTERIA"));
        }

        CDbRecordset table(&connection);
        if (!table.Open(adOpenDynamic, QStringLiteral("TIPI_BATTERIE"), adLockOptimistic, adCmdTable))
            return false;
        ErrorInfo::SetCurrent(nullptr); // only this write's failure may be shown as its reason
        EditTransaction::Check(table.AddNew());
        row.SetFields(table);
        if (!table.Update())
            return Refuse(result);
        // The row just inserted is the current row: its id is the new coil's.
        Variant newId;
        table.GetFieldValue(newId, QStringLiteral("IDBATTERIA"));
        // An id the program cannot hold would open another coil in its place.
        if (!StoredValue::IsHeldKey(newId)) {
            result.outcome = Outcome::Refused;
            result.failure = QStringLiteral("The database gave the new coil the id %1, and the program opens only "
                                            "coils whose id is a whole number from 0 to 2147483647.")
                                 .arg(StoredValue::Text(newId));
            return false;
        }
        result.coilId = newId.lVal;

        if (!twinSql.isEmpty()) {
            const bool copied = connection.Execute(
                QString::asprintf("INSERT INTO COORDINATE SELECT %d AS IDBATTERIA, NUMCIRC, X,Y FROM COORDINATE WHERE "
                                  "IDBATTERIA = ? ORDER BY NUMCIRC, IDCOORDINATA",
                                  result.coilId),
                {twinId});
            // Each tube index Y of the copy becomes tubes + 1 - Y: the mirrored side.
            if (!copied
                || !connection.Execute(QString::asprintf("UPDATE COORDINATE SET y = %d - Y WHERE IDBATTERIA = %d",
                                                         row[CoilTypeRow::Tubes].lVal + 1, result.coilId)))
                return false;
        }
        result.outcome = Outcome::Stored;
        return true;
    });
    return Settled(kept, result);
}
