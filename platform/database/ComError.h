#pragma once
// Stand-in for the COM error exception: an HRESULT and, when the failing
// operation left one, error information with a source and a description.

#include "platform/database/HResult.h"

#include <QString>
#include <exception>
#include <string>

class ComError : public std::exception {
public:
    // An error without error information (no source, no description).
    explicit ComError(HRESULT hr);
    ComError(HRESULT hr, const QString& description, const QString& source);

    HRESULT Error() const { return m_hr; }
    bool HasErrorInfo() const { return m_hasErrorInfo; }
    QString Description() const { return m_description; }
    QString Source() const { return m_source; }

    const char* what() const noexcept override { return m_what.c_str(); }

    // Runs a call and answers S_OK, or the code of the ComError it raised:
    // for operations that report a result code instead of raising.
    template <typename Call>
    static HRESULT ResultOf(Call call)
    {
        try {
            call();
            return S_OK;
        } catch (const ComError& error) {
            return error.Error();
        }
    }

private:
    HRESULT m_hr;
    bool m_hasErrorInfo;
    QString m_description;
    QString m_source;
    std::string m_what;
};
