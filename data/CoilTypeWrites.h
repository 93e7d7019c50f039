#pragma once
// Storing a coil type the way every change must be made: in a write
// transaction of its own, deciding inside it from what the database holds.
// Saving writes over the coil's row only while it still holds what the user
// was shown; adding refuses a coil type that is already stored and, with the
// copy of a twin's circuits, keeps both or neither. A refusal writes nothing.

#include "data/CoilTypeRow.h"

#include <QString>
#include <optional>

class CDbConnection;

class CoilTypeWrites {
public:
    enum class Outcome {
        Stored,             // written and committed
        Failed,             // the database failed; its error was shown and nothing kept
        Refused,            // the database refused the row; `failure` says why (not shown yet)
        Exists,             // a coil type with these values is stored
        TwinGone,           // the twin whose circuits were to be copied is no longer stored
        Deleted,            // the coil is no longer stored
        Changed,            // the coil's row no longer holds what the user was shown
        RowsBelowCircuits,  // the coil's circuits reach row `reach`, beyond the rows
        TubesBelowCircuits, // the coil's circuits reach tube `reach`, beyond the tubes
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        int coilId = -1; // the coil added
        int reach = 0;
        QString failure;
    };

    // Writes `wanted` over the coil's row. A column is written only where the
    // stored value does not already read as the wanted one, so what the user
    // left alone stays as stored. The row must hold exactly `loaded` (when it
    // could be read as the dialog opened) and read as `shown`, the values the
    // user saw; the second row up is compared with `loaded` alone when there
    // is one, as the layout's command changes the shown value without storing
    // it. The rows and tubes must reach the coil's circuits.
    static Result Save(CDbConnection& connection, int coilId, const std::optional<CoilTypeRow>& loaded,
                       const CoilTypeRow& shown, const CoilTypeRow& wanted);

    // Inserts `row` as a new coil type unless `duplicateSql` finds one and,
    // when `twinSql` is not empty, copies the circuits of the first coil it
    // finds, each tube index mirrored on the row's tubes.
    static Result Add(CDbConnection& connection, const CoilTypeRow& row, const QString& duplicateSql,
                      const QString& twinSql);
};
