#pragma once
// Stand-in for the system's message table: the text of a result code, for the
// codes this program's database engine raises. Empty for a code it has no
// text for (the caller then words its own fall-back).

#include "platform/database/HResult.h"

#include <QString>

QString FormatSystemMessage(HRESULT hr);
