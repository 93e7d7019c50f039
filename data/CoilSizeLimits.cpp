/*
 * Checks coil sizes against the ranges declared in the header and words what is said of a size out
 * of range. GridOutOfRange tests rows, tubes and circuits in that order and returns the first that
 * fails. FirstOutOfRange adds the distances, the length and the fin pitch around it, in the
 * dialog's order. RangeMessage words a failing Field for the coil data dialog, and OpenMessage
 * words it for opening a stored coil.
 */
#include "data/CoilSizeLimits.h"

// Circuits are checked last because their upper bound is rows x tubes. Rows 2, tubes 3 and
// circuits 7 pass the first two checks, then fail the third because 7 > 6, so the answer is
// Circuits.
CoilSizeLimits::Field CoilSizeLimits::GridOutOfRange(int rows, int tubes, int circuits)
{
    if (!RowsInRange(rows))
        return Field::Rows;
    if (!TubesInRange(tubes))
        return Field::Tubes;
    if (!CircuitsInRange(circuits, rows, tubes))
        return Field::Circuits;
    return Field::None;
}

CoilSizeLimits::Field CoilSizeLimits::FirstOutOfRange(const Sizes& sizes)
{
    // Nothing is computed from the distances, the length or the fin pitch,
    // so 0 is a value like any other; only a negative one is no size. Not
    // "< 0": a NaN is no size either.
    if (!(sizes.tubeDistance >= 0.0))
        return Field::TubeDistance;
    if (!(sizes.rowDistance >= 0.0))
        return Field::RowDistance;
    // The grid sizes sit between the row distance and the length, in the dialog's order, so a bad
    // row count is reported before a negative length.
    if (const Field grid = GridOutOfRange(sizes.rows, sizes.tubes, sizes.circuits); grid != Field::None)
        return grid;
    if (sizes.length < 0)
        return Field::Length;
    if (!(sizes.finPitch >= 0.0))
        return Field::FinPitch;
    return Field::None;
}

QString CoilSizeLimits::RangeMessage(Field field, const Sizes& sizes)
{
    switch (field) {
    case Field::TubeDistance:
        return QStringLiteral("Tubes distance must be 0 or more.");
    case Field::RowDistance:
        return QStringLiteral("Rows distance must be 0 or more.");
    case Field::Rows:
        return QStringLiteral("Rows must be from %1 to %2.").arg(kMinRows).arg(kMaxRows);
    case Field::Tubes:
        return QStringLiteral("Tubes must be from %1 to %2.").arg(kMinTubes).arg(kMaxTubes);
    case Field::Circuits:
        return QStringLiteral("Circuits n. must be from %1 to %2 (rows x tubes).")
            .arg(kMinCircuits)
            .arg(static_cast<long long>(sizes.rows) * sizes.tubes);
    case Field::Length:
        return QStringLiteral("Coil length must be 0 or more.");
    case Field::FinPitch:
        return QStringLiteral("Fin pitch must be 0 or more.");
    case Field::None:
        break;
    }
    return QString();
}

QString CoilSizeLimits::OpenMessage(int rows, int tubes, int circuits, const StoredTexts& stored)
{
    // An empty stored text means the size reads as what it holds, so the int itself is printed.
    // Otherwise the stored text takes its place, for example the full digits of a value beyond 32
    // bits that was read as 0.
    const auto quoted = [](int size, const QString& text) { return text.isEmpty() ? QString::number(size) : text; };
    QString size;
    const Field field = GridOutOfRange(rows, tubes, circuits);
    switch (field) {
    case Field::Rows:
        size = QStringLiteral("This coil has %1 rows; rows must be from %2 to %3.")
                   .arg(quoted(rows, stored.rows))
                   .arg(kMinRows)
                   .arg(kMaxRows);
        break;
    case Field::Tubes:
        size = QStringLiteral("This coil has %1 tubes per row; tubes must be from %2 to %3.")
                   .arg(quoted(tubes, stored.tubes))
                   .arg(kMinTubes)
                   .arg(kMaxTubes);
        break;
    case Field::Circuits:
        size = QStringLiteral("This coil has %1 circuits; circuits must be from %2 to %3 (rows x tubes).")
                   .arg(quoted(circuits, stored.circuits))
                   .arg(kMinCircuits)
                   .arg(static_cast<long long>(rows) * tubes);
        break;
    // GridOutOfRange returns only None or a grid field, so this empty text means the coil opens
    // with nothing to say.
    default:
        return QString();
    }
    // Circuits fail only after rows and tubes have passed, so the grid can still be drawn and the
    // "without its grid" sentence is left out.
    if (field == Field::Circuits)
        return size + QStringLiteral("\nCorrect it with Coil information, or delete it with Delete coil.");
    return size
        + QStringLiteral("\nIt is opened without its grid. Correct its sizes with Coil information, "
                         "or delete it with Delete coil.");
}
