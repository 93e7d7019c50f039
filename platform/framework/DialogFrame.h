#pragma once
// The title bar of a modal frame with caption and system menu, as the dialog
// templates and message boxes ask for it: the caption and the close box, and
// no minimise, maximise or help button. The hints are given as the whole set,
// so that the window system adds none of its own.

#include <Qt>

class QWidget;

class DialogFrame {
public:
    static Qt::WindowFlags Flags();
    // Gives a dialog window that title bar.
    static void Apply(QWidget& dialog);
};
