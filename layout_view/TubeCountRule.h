#pragma once
// How many tubes a new circuit of the open coil has.

class CVumoDoc;

class TubeCountRule {
public:
    // Multi-circuit mode: the coil's circuit count. Otherwise rows x tubes /
    // circuits rounded up, except that a quotient less than 0.05 above a whole
    // number is rounded down to it; with the header on the same side (1) the
    // count is always even. 0 (no circuit can be drawn) when the coil declares
    // no circuits.
    static int TubesPerCircuit(const CVumoDoc& doc);
    static int TubesPerCircuit(int rows, int tubes, int circuits, int headerPosition);
};
