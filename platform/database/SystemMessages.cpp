#include "platform/database/SystemMessages.h"

QString FormatSystemMessage(HRESULT hr)
{
    // The texts of the codes the engine raises that the system words itself.
    // The provider's and the data-access objects' own codes (0x8004xxxx,
    // 0x800Axxxx) are not in the system's table: they fall back to the
    // caller's wording ("IDispatch error #3092" for a refused command).
    switch (hr) {
    case S_OK: return QStringLiteral("The operation completed successfully.");
    case E_NOTIMPL: return QStringLiteral("Not implemented");
    case E_POINTER: return QStringLiteral("Invalid pointer");
    case E_FAIL: return QStringLiteral("Unspecified error");
    case E_UNEXPECTED: return QStringLiteral("Catastrophic failure");
    case E_OUTOFMEMORY: return QStringLiteral("Not enough memory resources are available to complete this operation.");
    case E_INVALIDARG: return QStringLiteral("The parameter is incorrect.");
    case DISP_E_PARAMNOTFOUND: return QStringLiteral("Parameter not found.");
    case DISP_E_TYPEMISMATCH: return QStringLiteral("Type mismatch.");
    default: return {};
    }
}
