/*
 * Holds a NUMCIRC value exactly as read. It sorts the program's numbers (32-bit integers from 1
 * up) before every other value, and orders the others by kind and then by value.
 */
#include "data/StoredCircuitNumber.h"

StoredCircuitNumber::StoredCircuitNumber(const Variant& stored) : m_stored(stored) {}

StoredCircuitNumber StoredCircuitNumber::Of(int number)
{
    // 0 gives the default, empty value, so IsNone holds for it.
    return number == 0 ? StoredCircuitNumber() : StoredCircuitNumber(Variant(static_cast<std::int32_t>(number)));
}

bool StoredCircuitNumber::IsProgramNumber() const { return m_stored.vt == VT_I4 && m_stored.lVal >= 1; }

int StoredCircuitNumber::ProgramNumber() const { return IsProgramNumber() ? m_stored.lVal : 0; }

bool StoredCircuitNumber::operator<(const StoredCircuitNumber& other) const
{
    // When only one side is a program number, that side sorts first: 3 is less than a text or than
    // a stored 0.
    if (IsProgramNumber() != other.IsProgramNumber())
        return IsProgramNumber();
    if (IsProgramNumber())
        return ProgramNumber() < other.ProgramNumber();
    // Any order, as long as it is one in which only equal values tie: by
    // kind, then by value.
    const Variant& mine = m_stored;
    const Variant& theirs = other.m_stored;
    // Different kinds order by their type code alone, so a VT_I4 holding 0 and a text never
    // compare their contents.
    if (mine.vt != theirs.vt)
        return mine.vt < theirs.vt;
    switch (mine.vt) {
    case VT_BSTR:
    case VT_ARRAY | VT_UI1:
        return mine.bstrVal < theirs.bstrVal;
    case VT_R8:
        return mine.dblVal < theirs.dblVal;
    case VT_I4:
        return mine.lVal < theirs.lVal;
    default:
        return mine.llVal < theirs.llVal;
    }
}
