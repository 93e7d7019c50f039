#pragma once
// One action of the user: from the input event that starts it (a click, a
// key, a menu choice) until the event loop that delivered that event has
// control again. The message boxes and dialogs an action opens run event
// loops of their own inside it, so what happens while they are up belongs to
// the same action.

#include <functional>

class QObject;

class UserAction {
public:
    // Starts watching the application's input events; once is enough. The
    // application's message loop does it.
    static void Watch();
    // Runs `ended` once, when the action under way is over. With none under
    // way (start-up, or work no input started) it runs at the next turn of
    // the event loop. Nothing runs once `context` is gone.
    static void WhenOver(QObject* context, std::function<void()> ended);
};
