#include "layout_view/ClipboardPlacement.h"

std::vector<ClipboardPlacement::Segment> ClipboardPlacement::Segments(const std::vector<QPoint>& clipboard)
{
    std::vector<Segment> segments;
    Segment current;
    for (std::size_t i = 0; i <= clipboard.size(); ++i) {
        if (i == clipboard.size() || clipboard[i] == kSeparator) {
            if (!current.tubes.empty())
                segments.push_back(std::move(current));
            current = Segment{i + 1, {}};
            continue;
        }
        current.tubes.push_back(clipboard[i]);
    }
    return segments;
}

std::optional<std::vector<QPoint>> ClipboardPlacement::Place(const std::vector<QPoint>& clipboard,
                                                             const std::optional<QPoint>& target, Mode mode,
                                                             int rows, int tubes)
{
    const std::vector<Segment> segments = Segments(clipboard);
    if (segments.empty())
        return clipboard;
    if (!mode.symmetric && !target)
        return std::nullopt;

    // The circuits keep their places relative to one another: one offset
    // serves them all.
    const QPoint offset = mode.symmetric ? QPoint() : *target - segments.front().tubes.front();
    std::vector<QPoint> placed = clipboard;
    for (QPoint& tube : placed) {
        if (tube == kSeparator)
            continue;
        const int y = mode.symmetric ? tubes - tube.y() + 1 : tube.y() + offset.y();
        const int x = mode.mirrored ? rows - tube.x() + 1 : mode.symmetric ? tube.x() : tube.x() + offset.x();
        if (x < 1 || x > rows || y < 1 || y > tubes)
            return std::nullopt;
        tube = QPoint(x, y);
    }
    return placed;
}
