#pragma once
// The sizes of a coil type that the program can lay out, in one place: the
// coil data dialog refuses values outside them, and a coil stored outside
// them (by another program) is opened with a word on what to correct, and
// without its grid when its rows or tubes are out of range. The ranges hold
// every real coil with a wide margin, and keep the drawing's arithmetic
// (65 logical units per tube) far from the limits of an int.

#include <QString>

class CoilSizeLimits {
public:
    static constexpr int kMinRows = 1;
    static constexpr int kMaxRows = 100;
    static constexpr int kMinTubes = 1;
    static constexpr int kMaxTubes = 1000;
    static constexpr int kMinCircuits = 1;
    // Circuits go up to rows x tubes: one tube each.

    // The fields of the coil data dialog, in the order they are checked.
    enum class Field { None, TubeDistance, RowDistance, Rows, Tubes, Circuits, Length, FinPitch };

    struct Sizes {
        int rows = 0;
        int tubes = 0;
        int circuits = 0;
        double tubeDistance = 0.0;
        double rowDistance = 0.0;
        int length = 0;
        double finPitch = 0.0;
    };

    static bool RowsInRange(int rows) { return rows >= kMinRows && rows <= kMaxRows; }
    static bool TubesInRange(int tubes) { return tubes >= kMinTubes && tubes <= kMaxTubes; }
    // Checked against the coil's own rows and tubes, in 64 bits.
    static bool CircuitsInRange(int circuits, int rows, int tubes)
    {
        return circuits >= kMinCircuits && static_cast<long long>(circuits) <= static_cast<long long>(rows) * tubes;
    }

    // The first grid size (rows, tubes, circuits) out of range, or None.
    static Field GridOutOfRange(int rows, int tubes, int circuits);
    // Whether the grid of tubes can be drawn and clicked.
    static bool GridInRange(int rows, int tubes) { return RowsInRange(rows) && TubesInRange(tubes); }
    // The first field of the dialog out of range, in the dialog's order, or None.
    static Field FirstOutOfRange(const Sizes& sizes);

    // What the coil data dialog says of a field out of range: its label and
    // its range.
    static QString RangeMessage(Field field, const Sizes& sizes);
    // The grid sizes as stored where they read as 0 without holding it (a
    // number beyond 32 bits, a text with no number); empty for a size that
    // reads as what it holds.
    struct StoredTexts {
        QString rows;
        QString tubes;
        QString circuits;
    };
    // What opening a coil stored outside the ranges says: the size, its range,
    // and how to correct it. A size that reads as 0 without holding it is
    // quoted as stored: a number beyond 32 bits by its digits, as the coil
    // data dialog shows it, a text in quotation marks.
    static QString OpenMessage(int rows, int tubes, int circuits, const StoredTexts& stored);
};
