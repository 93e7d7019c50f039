/*
 * Routes every box through a presenter chosen at call time: an installed one if there is one,
 * otherwise the QMessageBox default. MessageBoxW and AfxMessageBox only pick the caption. The
 * default turns the MB_ type bits into an icon and a button set, and turns the pressed button back
 * into an ID result.
 */
#include "platform/framework/MessageBoxPresenter.h"

#include "platform/framework/DialogFrame.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class QtMessageBoxPresenter final : public MessageBoxPresenter {
public:
    int Show(const QString& text, const QString& caption, unsigned type) override
    {
        QMessageBox box(IconFor(type), caption, text, ButtonsFor(type), QApplication::activeWindow());
        DialogFrame::Apply(box);
        switch (box.exec()) {
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        // Any other answer, Ok included, reads as IDOK.
        default: return IDOK;
        }
    }

private:
    static QMessageBox::Icon IconFor(unsigned type)
    {
        // The low four bits choose the buttons and the next four the icon, so MB_YESNO |
        // MB_ICONQUESTION (0x24) gives the Question icon with Yes and No.
        switch (type & MB_ICONMASK) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
        }
    }
    static QMessageBox::StandardButtons ButtonsFor(unsigned type)
    {
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        default: return QMessageBox::Ok;
        }
    }
};

QtMessageBoxPresenter g_qtPresenter;
MessageBoxPresenter* g_presenter = nullptr;

} // namespace

MessageBoxPresenter& MessageBoxPresenter::Current()
{
    // This is looked up on every call, so Install takes effect from the next box on.
    return g_presenter ? *g_presenter : g_qtPresenter;
}

void MessageBoxPresenter::Install(MessageBoxPresenter* presenter)
{
    g_presenter = presenter;
}

int MessageBoxW(const QString& text, const QString* caption, unsigned type)
{
    return MessageBoxPresenter::Current().Show(
        text, caption ? *caption : QString::fromLatin1(kDefaultMessageBoxCaption), type);
}

int AfxMessageBox(const QString& text, unsigned type)
{
    return MessageBoxPresenter::Current().Show(text, QString::fromLatin1(kApplicationTitle), type);
}
