#pragma once
// Stand-in for the Windows message box calls (MessageBoxW, AfxMessageBox).
// Every box of the program goes through one presenter so that tests can read
// the texts shown and give the answers a user would.

#include <QString>

enum MessageBoxType : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
constexpr unsigned MB_TYPEMASK = 0x0F;
constexpr unsigned MB_ICONMASK = 0xF0;

enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The application's title, the caption of AfxMessageBox.
inline constexpr const char* kApplicationTitle = "SPIRENCO";
// The caption the system shows for a box whose caption is null.
inline constexpr const char* kDefaultMessageBoxCaption = "Error";

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows one modal box and answers with the button pressed (IDOK, IDYES, ...).
    virtual int Show(const QString& text, const QString& caption, unsigned type) = 0;

    // The presenter in use; a QMessageBox one unless a test installed another.
    static MessageBoxPresenter& Current();
    // Installs a presenter (not owned); nullptr restores the QMessageBox one.
    static void Install(MessageBoxPresenter* presenter);
};

// A box with no owner; a null caption shows the system's default caption.
int MessageBoxW(const QString& text, const QString* caption, unsigned type);
// A box captioned with the application's title.
int AfxMessageBox(const QString& text, unsigned type = MB_OK);
