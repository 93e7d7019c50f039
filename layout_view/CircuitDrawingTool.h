#pragma once
// The rules of drawing a circuit with the mouse, with no widget: the layout
// view turns its mouse buttons and keys into the events below, and repaints
// when an event answers true. The tool works on the view's own drawing
// fields (tubes still to place, tube count, the tubes clicked so far and the
// repaint request), so the view's painting and commands see one state.
//
// In normal mode the clicked tubes are counted down from the tube count of
// the circuit and stored as a circuit when the last one is clicked (or on Esc
// or the right button). In multi-circuit mode each click adds a tube of the
// current gas circuit to the set tube list, and a gas circuit is stored when
// it holds as many tubes as the set's head gives it.
//
// A drawing belongs to the coil (and the mode) it was started on: once the
// document has another coil open, or none, the tubes clicked so far are
// dropped and never stored.

#include <QPoint>
#include <vector>

class CVumoDoc;

class CircuitDrawingTool {
public:
    struct Fields {
        // Tubes still to click; 0 = not drawing. In multi-circuit mode any
        // other value only marks drawing.
        int& tubesToPlace;
        int& tubesPerCircuit;
        // The tubes clicked so far in normal mode, as (X + 1, Y + 1).
        std::vector<QPoint>& currentCircuit;
        // Set when a tube is added or taken back; the store clears it.
        int& redrawCurrentCircuit;
    };
    explicit CircuitDrawingTool(Fields fields);

    // "Add circuit": starts a circuit of the tube count (none when it is 0).
    void OnAddCircuit(CVumoDoc& doc);
    // A left-button release on `tube` (the hit test's one-higher form, or
    // (-1, -1) for none). Starts a circuit on a free tube while circuits are
    // missing, adds the tube and stores what is complete.
    bool OnTubeClicked(CVumoDoc& doc, const QPoint& tube);
    // Esc. Normal mode: stores the tubes clicked so far and stops drawing.
    // Multi-circuit mode: drops the current gas circuit's tubes and goes on.
    bool OnFinishCircuit(CVumoDoc& doc);
    // Key C: takes back the last clicked tube; taking back the only one
    // stops drawing.
    bool OnRemoveLastTube(CVumoDoc& doc);
    // Right button: ends the circuit being drawn, as Esc does. False while
    // not drawing: the button is then the context menu's.
    bool OnRightButton(CVumoDoc& doc);
    // Stores the tubes clicked so far as a circuit of the coil they were
    // clicked on (normal mode); nothing when there are none.
    void FinishCircuit(CVumoDoc& doc);
    // Stops drawing and drops the tubes clicked so far.
    void Discard();
    // Drops a drawing that was started on another coil or mode than the
    // document's now; true when it did.
    bool DiscardIfStale(const CVumoDoc& doc);

    // Update rules of "Add circuit" and key C.
    bool CanAddCircuit(const CVumoDoc& doc) const;
    bool CanRemoveLastTube(const CVumoDoc& doc) const;
    bool IsDrawing(const CVumoDoc& doc) const;
    // True when a click on `tube` would land on a tube already clicked for
    // the circuit being drawn: such a click adds nothing and changes nothing.
    bool IsClickedAlready(const CVumoDoc& doc, const QPoint& tube) const;

private:
    bool IsStale(const CVumoDoc& doc) const;
    bool PlaceTube(CVumoDoc& doc, const QPoint& tube);
    // Multi-circuit mode: when the current gas circuit has all its tubes,
    // moves on to the next one and answers the completed gas circuit (0 when
    // none is complete).
    int CompleteGasCircuit(CVumoDoc& doc);

    Fields m_fields;
    // What the drawing was started on.
    int m_coilId = -1;
    bool m_multiCircuitMode = false;
};
