/*
 * Splits the circuit clipboard into circuits at each (-1, -1) and places them on a coil of rows x
 * tubes. Place asks Segments for the runs, works out one offset from the first circuit's first
 * tube, then has PlaceTubes map each circuit, which drops a whole circuit when any of its tubes
 * leaves 1..rows or 1..tubes.
 */
#include "layout_view/ClipboardPlacement.h"

std::vector<ClipboardPlacement::Segment> ClipboardPlacement::Segments(const std::vector<QPoint>& clipboard)
{
    std::vector<Segment> segments;
    Segment current;
    // The loop runs one index past the end, so that the last run is kept as if a separator
    // followed it.
    for (std::size_t i = 0; i <= clipboard.size(); ++i) {
        if (i == clipboard.size() || clipboard[i] == kSeparator) {
            if (!current.tubes.empty())
                segments.push_back(std::move(current));
            // The next run starts after the separator: for {a, b, sep, c} the runs start at 0 and
            // 3.
            current = Segment{i + 1, {}};
            continue;
        }
        current.tubes.push_back(clipboard[i]);
    }
    return segments;
}

std::vector<std::optional<std::vector<QPoint>>> ClipboardPlacement::Place(const std::vector<QPoint>& clipboard,
                                                                          const std::optional<QPoint>& target,
                                                                          Mode mode, int rows, int tubes)
{
    const std::vector<Segment> segments = Segments(clipboard);
    std::vector<std::optional<std::vector<QPoint>>> placed(segments.size());
    if (segments.empty() || (!mode.symmetric && !target))
        return placed;
    // The circuits keep their places relative to one another: one offset
    // serves them all.
    const QPoint offset = mode.symmetric ? QPoint() : *target - segments.front().tubes.front();
    for (std::size_t i = 0; i < segments.size(); ++i)
        placed[i] = PlaceTubes(segments[i].tubes, offset, mode, rows, tubes);
    return placed;
}

std::optional<std::vector<QPoint>> ClipboardPlacement::PlaceTubes(const std::vector<QPoint>& copied,
                                                                  const QPoint& offset, Mode mode, int rows, int tubes)
{
    std::vector<QPoint> placed;
    placed.reserve(copied.size());
    for (const QPoint& tube : copied) {
        // With 10 tubes a symmetric image sends Y 3 to 10 - 3 + 1 = 8.
        const int y = mode.symmetric ? tubes - tube.y() + 1 : tube.y() + offset.y();
        const int x = mode.mirrored ? rows - tube.x() + 1 : mode.symmetric ? tube.x() : tube.x() + offset.x();
        if (x < 1 || x > rows || y < 1 || y > tubes)
            return std::nullopt;
        placed.emplace_back(x, y);
    }
    return placed;
}
