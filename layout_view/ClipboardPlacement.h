#pragma once
// Where the circuits of the circuit clipboard land when pasted, with no
// database: moved so that the first copied tube lies on the target tube, or
// as their symmetric image (tube Y becomes T - Y + 1), or their mirrored
// symmetric image (row X also becomes R - X + 1). The clipboard holds stored
// positions, one circuit after the other, separated by (-1, -1).

#include <QPoint>
#include <optional>
#include <vector>

class ClipboardPlacement {
public:
    struct Mode {
        bool symmetric = false;
        bool mirrored = false; // only together with symmetric
    };
    // One copied circuit: where its run starts in the clipboard and its tubes.
    struct Segment {
        std::size_t start = 0;
        std::vector<QPoint> tubes;
    };

    static constexpr QPoint kSeparator{-1, -1};

    // The copied circuits in clipboard order; empty runs are left out.
    static std::vector<Segment> Segments(const std::vector<QPoint>& clipboard);

    // Each copied circuit (as Segments gives them) as pasted on a coil of
    // `rows` x `tubes`: moved by the one offset that brings the first copied
    // tube onto `target` (a stored position; none for no tube), or imaged as
    // the mode says. None for a circuit with a tube that would leave the
    // coil, and for every circuit of a plain paste without a target.
    static std::vector<std::optional<std::vector<QPoint>>> Place(const std::vector<QPoint>& clipboard,
                                                                 const std::optional<QPoint>& target, Mode mode,
                                                                 int rows, int tubes);

private:
    static std::optional<std::vector<QPoint>> PlaceTubes(const std::vector<QPoint>& copied, const QPoint& offset,
                                                         Mode mode, int rows, int tubes);
};
