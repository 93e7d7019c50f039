#pragma once
// A large coil database for the benchmarks, built once into a cached file
// and reused by later runs: coils of the same grid with every tube in a
// circuit. The file is built under a temporary name and renamed when
// complete, so a cut-short build is never taken for a finished one.

#include <QPoint>
#include <QString>
#include <vector>

class CVumoDoc;
struct sqlite3;

class BenchDatabase {
public:
    struct Shape {
        int coils = 10000;
        int rows = 12;
        int tubes = 60;
        int circuits = 60; // each circuit takes rows * tubes / circuits tubes
    };

    // The database file for the shape, built at `path` when absent. Coil ids
    // run 1..coils; circuit c of a coil holds the tubes (x, c) for x = 1..rows,
    // rows ≥ 1 and tubes == circuits (one tube column per circuit).
    static QString Ensure(const Shape& shape, const QString& path);
    // The standard shape (10,000 coils of 12 x 60 tubes in 60 circuits) at
    // /tmp/spirenco-bench-<schema digest>.db, built anew when the schema changes.
    static QString Ensure();

    // The coil query of the document for a coil.
    static QString CoilQuery(int coil);

    // Opens coil 1 of the shape's file in the document, as loading it from
    // the search does: staggered, connections at 1A on the same side.
    static void OpenFirstCoil(CVumoDoc& doc, const QString& path, const Shape& shape);
    // The circuits of a coil built straight from a prepared statement: the
    // bare SQLite twin of opening a coil with its circuits.
    static void ReadCircuitsBare(sqlite3* db, const QByteArray& coilQuery, std::vector<std::vector<QPoint>>& circuits);
};
