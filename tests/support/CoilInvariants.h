#pragma once
// What the readers of the coil database rely on, checked on the file itself:
// for every coil the circuit numbers run 1..n without a gap or a repeat,
// each circuit's rows follow one another in IDCOORDINATA order, no tube is in
// two circuits, every tube of a circuit lies inside its coil's rows and tubes,
// no circuit row is left without its coil, no tube of a multi-circuit set is
// in two of its gas circuits, and SQLite finds the file sound.

#include <QString>

class CoilInvariants {
public:
    // Every broken rule, one a line; empty when the database is sound.
    static QString Problems(const QString& databasePath);
};
