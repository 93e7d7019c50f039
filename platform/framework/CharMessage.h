#pragma once
// Stand-in for the character message an edit control receives for a key
// press (WM_CHAR): which character code a key event types, if any. Keys that
// type nothing (arrows, Delete, function keys) and the keys the dialog itself
// takes (Enter, Escape, Tab) give -1, so filters leave them alone.

class QKeyEvent;

class CharMessage {
public:
    static constexpr int kBackspace = 8;
    static constexpr int kMinus = 45;
    static constexpr int kComma = 44;
    static constexpr int kPoint = 46;

    // The character code the key event types, or -1 when it types none.
    static int CodeOf(const QKeyEvent& event);
};
