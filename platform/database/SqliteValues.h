#pragma once
// Moving values between SQLite and Variants. A column read takes the type the
// column is declared with (integer columns read as VT_I4, real as VT_R8,
// dates as VT_DATE, texts as VT_BSTR), so readers find the member they
// expect; an expression without a declared type reads by its stored value.
// A value the declared type cannot hold reads as stored: an integer beyond
// 32 bits as VT_I8, a fraction in an integer column as VT_R8, a text as text,
// a BLOB as its bytes (VT_ARRAY | VT_UI1).

#include "platform/database/Variant.h"

struct sqlite3_stmt;

enum class ColumnKind { Untyped, Integer, Real, Text, Date, Boolean };

// The kind for a declared column type ("INTEGER", "REAL", "DATE", ...; null for none).
ColumnKind ColumnKindOf(const char* declaredType);

Variant ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind);
// The same, into an empty value (saves a copy for each of many cells).
void ReadColumnInto(Variant& out, sqlite3_stmt* statement, int column, ColumnKind kind);

// Binds a value to a parameter (1-based). DISP_E_TYPEMISMATCH for a type the
// database cannot hold, else the SQLite result code as S_OK / E_FAIL.
HRESULT BindVariant(sqlite3_stmt* statement, int parameter, const Variant& value);
