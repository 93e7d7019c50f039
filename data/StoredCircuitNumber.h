#pragma once
// The value a circuit's rows are stored under in NUMCIRC, exactly as stored.
// The program writes whole numbers from 1 to 2147483647, but another program
// may have left a text, a BLOB, a NULL, 0, a fraction or a number beyond 32
// bits; a circuit is found and changed by the value itself, bound into the
// SQL that looks for it, never by a reading of it that another value shares.

#include "platform/database/Variant.h"

class StoredCircuitNumber {
public:
    // No circuit.
    StoredCircuitNumber() = default;
    // The value read from NUMCIRC (or NCOLLETTORE), as the engine read it.
    explicit StoredCircuitNumber(const Variant& stored);
    // A number the program writes; 0 is no circuit.
    static StoredCircuitNumber Of(int number);

    bool IsNone() const { return m_stored.vt == VT_EMPTY; }
    // Whether it is one of the numbers the program writes: stored as a whole
    // number from 1 to 2147483647.
    bool IsProgramNumber() const;
    // That number; 0 for any other value.
    int ProgramNumber() const;
    // The value to bind where the rows stored under it are looked for; a
    // NULL is found with "IS".
    const Variant& Stored() const { return m_stored; }
    // Whether a value read from the database is this one, exactly.
    bool Is(const Variant& stored) const { return m_stored == stored; }

    bool operator==(const StoredCircuitNumber& other) const { return m_stored == other.m_stored; }
    // The program's numbers first, ascending; then the other values, by
    // kind and value.
    bool operator<(const StoredCircuitNumber& other) const;

    static constexpr int kHighest = 2147483647;

private:
    Variant m_stored;
};
