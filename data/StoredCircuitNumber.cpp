#include "data/StoredCircuitNumber.h"

#include <tuple>

StoredCircuitNumber::StoredCircuitNumber(const Variant& stored) : m_stored(stored) {}

StoredCircuitNumber StoredCircuitNumber::Of(int number)
{
    return number == 0 ? StoredCircuitNumber() : StoredCircuitNumber(Variant(static_cast<std::int32_t>(number)));
}

bool StoredCircuitNumber::IsProgramNumber() const { return m_stored.vt == VT_I4 && m_stored.lVal >= 1; }

int StoredCircuitNumber::ProgramNumber() const { return IsProgramNumber() ? m_stored.lVal : 0; }

bool StoredCircuitNumber::operator<(const StoredCircuitNumber& other) const
{
    if (IsProgramNumber() != other.IsProgramNumber())
        return IsProgramNumber();
    if (IsProgramNumber())
        return ProgramNumber() < other.ProgramNumber();
    // Any order, as long as it is one: by kind, then by value.
    const auto key = [](const Variant& v) {
        return std::make_tuple(v.vt, v.vt == VT_BSTR ? 0 : v.llVal, v.vt == VT_BSTR ? v.bstrVal : QString());
    };
    if (m_stored.vt == VT_R8 && other.m_stored.vt == VT_R8)
        return m_stored.dblVal < other.m_stored.dblVal;
    return key(m_stored) < key(other.m_stored);
}
