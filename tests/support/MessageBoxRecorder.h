#pragma once
// Records every message box the code under test shows and answers it as a
// user would. Installed for the recorder's lifetime.

#include "platform/framework/MessageBoxPresenter.h"

#include <deque>
#include <functional>
#include <vector>

struct ShownMessageBox {
    QString text;
    QString caption;
    unsigned type;
};

class MessageBoxRecorder final : public MessageBoxPresenter {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder() override;

    int Show(const QString& text, const QString& caption, unsigned type) override;

    // Answers for the next boxes, in order. Without one a box answers IDOK,
    // or IDYES when it asks a question.
    void AnswerNext(int answer) { answers.push_back(answer); }

    std::vector<ShownMessageBox> shown;
    std::deque<int> answers;
    // Runs while each box is up, before it is answered.
    std::function<void(const ShownMessageBox&)> whileShown;
};
