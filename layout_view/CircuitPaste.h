#pragma once
// Copying stored circuits of the open coil into the layout view's circuit
// clipboard, and pasting the clipboard back as new circuits: moved to another
// tube, or as symmetric or mirrored symmetric images, one circuit or every
// circuit of the coil at once. No widget; the view's commands call it.
//
// A paste is kept whole or not at all: it is refused with a message, and
// stores nothing, when a pasted tube would leave the coil or fall on a stored
// tube (or on another circuit of the same paste); the circuits it stores are
// written in one transaction and numbered after the existing ones.

#include "layout_view/ClipboardPlacement.h"

#include <QPoint>
#include <QString>
#include <vector>

class CVumoDoc;

class CircuitPaste {
public:
    enum class Outcome {
        Stored,  // every copied circuit stored (none when the clipboard was empty)
        Refused, // did not fit; the message was shown and nothing stored
        Failed,  // the database failed; its error was shown and nothing kept
    };

    CircuitPaste(CVumoDoc& doc, std::vector<QPoint>& clipboard);

    // Copies the tubes of circuit `circuit` of the open coil, in their stored
    // order, into the clipboard: after what it holds and a separator when
    // appending, in place of it otherwise. Nothing happens for 0. False, with
    // the clipboard unchanged, when the tubes cannot be read.
    bool Copy(int circuit, bool append);

    // Pastes the clipboard onto the tube under the context menu (view form,
    // (-1, -1) for none), or as its images when the mode says so. In every
    // case the coil's circuits are then read again and multi-circuit mode
    // ends; the clipboard holds the pasted positions after a stored paste
    // and what it held before otherwise. Inside a transaction already open
    // the paste joins it.
    Outcome Paste(const QPoint& menuTube, ClipboardPlacement::Mode mode);

    // Copies each circuit the coil has now and pastes its symmetric (or
    // mirrored symmetric) image; a circuit whose image does not fit is
    // refused with its message and the others go on. All in one transaction:
    // a database failure keeps none of them. Nothing is selected afterwards.
    void PasteImagesOfAll(bool mirrored);

    // The message of a refused paste.
    static QString RefusalText();

private:
    Outcome Store(const std::vector<QPoint>& placed);
    // Whether no tube of the segment, placed at its new positions starting
    // at clipboard index `start`, lies on a stored tube of the coil; fails
    // when the check cannot run.
    Outcome CheckStoredTubes(std::size_t start, const std::vector<QPoint>& tubes);
    bool QueryFindsRow(const QString& sql, bool& found);
    void WriteCircuit(const std::vector<QPoint>& tubes);
    void Reload();

    CVumoDoc& m_doc;
    std::vector<QPoint>& m_clipboard;
};
