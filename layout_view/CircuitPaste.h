#pragma once
// Copying stored circuits of the open coil into the layout view's circuit
// clipboard, and pasting the clipboard back as new circuits: moved to another
// tube, or as symmetric or mirrored symmetric images, one circuit or every
// circuit of the coil at once. No widget; the view's commands call it.
//
// Each pasted circuit is stored in a transaction of its own, numbered after
// the circuits the database holds. A circuit whose tube would leave the coil
// or fall on a stored tube (one of the same paste included) is refused with a
// message and ends the paste; the circuits stored before it stay stored. A
// coil that is no longer in the database, or whose rows and tubes as stored
// no longer hold a pasted tube, takes no circuit, and says so. Only a circuit
// stored as the view shows it is copied.

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "layout_view/CircuitRefusalText.h"
#include "layout_view/ClipboardPlacement.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class CVumoDoc;

class CircuitPaste {
public:
    // Stored: every copied circuit (none when the clipboard was empty);
    // Refused: a circuit did not fit, the message was shown; Failed: the
    // database failed and its error was shown.
    using Outcome = CoilWrites::Outcome;

    // `wording` is the command's: its refusals open with it.
    CircuitPaste(CVumoDoc& doc, std::vector<QPoint>& clipboard, CircuitRefusalText wording);

    // Copies the tubes stored under `circuit` (the value as stored) for the
    // open coil, in their stored order, into the clipboard: after what it
    // holds and a separator when appending, in place of it otherwise.
    // Nothing happens for no circuit. False, with the clipboard unchanged,
    // when the tubes cannot be read (shown) or are not those the view shows
    // (told, and the circuits as stored shown).
    bool Copy(const StoredCircuitNumber& circuit, bool append);

    // Pastes the clipboard onto the tube under the context menu (view form,
    // (-1, -1) for none), or as its images when the mode says so. The coil's
    // circuits are then read again and multi-circuit mode ends; the
    // clipboard holds the pasted positions after a stored paste and what it
    // held before otherwise. A paste stopped by the coil or the database
    // after storing some circuits says how many.
    Outcome Paste(const QPoint& menuTube, ClipboardPlacement::Mode mode);

    // Copies each circuit the coil has now, once for each value its rows
    // are stored under, and pastes its symmetric (or mirrored symmetric)
    // image, made from those rows alone; a circuit whose image does not fit
    // is refused and the others go on, and one message after the command
    // says how many did not fit. Circuits stored otherwise than shown make
    // no image at all (told, and shown as stored). A database failure or a
    // coil no longer stored as shown ends the command; the images stored
    // before it stay, and the message says how many there are and why the
    // command stopped. Nothing is selected afterwards.
    void PasteImagesOfAll(bool mirrored);

    // The message of a paste that does not fit.
    static QString RefusalText();

private:
    // Copy and Paste without the message of a refusal; `pasted` counts the
    // circuits stored.
    Outcome CopyUntold(const StoredCircuitNumber& circuit, bool append);
    Outcome PasteUntold(const QPoint& menuTube, ClipboardPlacement::Mode mode, int& pasted);
    // The message of a refusal: what changed in the coil, else `notFitting`.
    void TellRefusal(const QString& notFitting);
    // What changed in the coil, when a refusal found it changed.
    void TellCoilChanged();
    // Why a command stopped after storing some of its circuits, after
    // `stopped`'s opening that says how many.
    void TellStop(const CircuitRefusalText& stopped);
    // Whether the coil is stored with the circuits shown; otherwise says so
    // and shows them as stored (a failure has been shown).
    bool CircuitsAreAsShown();
    // Places and stores the copied circuits one after the other; `stored`
    // counts those stored before the outcome.
    Outcome StoreSegments(const std::optional<QPoint>& target, ClipboardPlacement::Mode mode, int& stored);
    // Whether no tube of the segment, placed at its new positions starting
    // at clipboard index `start`, lies on a stored tube of the coil; fails
    // when the check cannot run.
    Outcome CheckStoredTubes(std::size_t start, const std::vector<QPoint>& tubes);
    bool QueryFindsRow(const QString& sql, bool& found);
    void Reload(CVumoDoc::ReadFailure failure);

    CVumoDoc& m_doc;
    std::vector<QPoint>& m_clipboard;
    CircuitRefusalText m_wording;
    // Why the last copy or paste was refused when the coil is no longer
    // stored as shown (gone, changed, too small for a tube, or out of circuit
    // numbers); none otherwise.
    std::optional<CircuitRefusalText::Reason> m_coilChanged;
};
