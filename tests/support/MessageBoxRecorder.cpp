/*
 * Installs itself as the message box presenter for its lifetime, logging each box and returning
 * queued answers before the defaults.
 */
#include "support/MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder() { MessageBoxPresenter::Install(this); }

MessageBoxRecorder::~MessageBoxRecorder() { MessageBoxPresenter::Install(nullptr); }

int MessageBoxRecorder::Show(const QString& text, const QString& caption, unsigned type)
{
    const ShownMessageBox box{text, caption, type};
    shown.push_back(box);
    if (whileShown)
        whileShown(box);
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Only the button bits decide the default: a Yes/No or Yes/No/Cancel box gets IDYES, any other
    // box IDOK.
    const unsigned buttons = type & MB_TYPEMASK;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}
