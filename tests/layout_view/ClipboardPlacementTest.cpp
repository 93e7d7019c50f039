// Where pasted circuits land: one offset for every copied circuit, the
// symmetric and mirrored symmetric images, and the range of the coil.
#include "layout_view/ClipboardPlacement.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
using Points = std::vector<QPoint>;
using Mode = ClipboardPlacement::Mode;
// The point that stands between circuits in a clipboard; Segments splits on it and Joined puts it
// back between placed circuits.
const QPoint kSep = ClipboardPlacement::kSeparator;
// An empty target means no tube under the menu, which the plain placement refuses.
const std::optional<QPoint> kNoTarget;

// One clipboard, target, mode and coil size with the joined result; an empty expected means at
// least one circuit was refused.
struct PlacementCase {
    const char* name;
    Points clipboard;
    std::optional<QPoint> target;
    Mode mode;
    int rows;
    int tubes;
    std::optional<Points> expected;
};

// The placed circuits back in one clipboard; none when one does not fit.
std::optional<Points> Joined(const std::vector<std::optional<Points>>& placed)
{
    Points joined;
    for (const std::optional<Points>& circuit : placed) {
        // One refused circuit refuses the whole clipboard, whatever the others give.
        if (!circuit)
            return std::nullopt;
        // A separator goes only between circuits, so an empty list of circuits joins to an empty
        // clipboard.
        if (!joined.empty())
            joined.push_back(kSep);
        joined.insert(joined.end(), circuit->begin(), circuit->end());
    }
    return joined;
}

} // namespace

TEST(ClipboardPlacementTest, PlacesEveryCopiedTubeOrRefuses)
{
    // The offset comes from the first copied tube: (2, 3) minus (1, 1) is (1, 2), so (2, 2) lands
    // on (3, 4); in the symmetric cases tube t of 10 becomes 11 - t and, mirrored, row r of 4
    // becomes 5 - r.
    const PlacementCase cases[] = {
        {"first tube onto the target, the rest by the same offset", {{1, 1}, {1, 2}, {2, 2}}, QPoint(2, 3), {}, 3, 10,
         Points{{2, 3}, {2, 4}, {3, 4}}},
        {"two circuits keep their places relative to each other", {{1, 1}, {1, 2}, kSep, {3, 5}}, QPoint(1, 3), {}, 3,
         10, Points{{1, 3}, {1, 4}, kSep, {3, 7}}},
        {"beyond the last row", {{1, 1}, {2, 1}}, QPoint(3, 1), {}, 3, 10, std::nullopt},
        {"beyond the last tube", {{1, 1}, {1, 2}}, QPoint(1, 10), {}, 3, 10, std::nullopt},
        {"below tube 1", {{1, 5}, {1, 4}}, QPoint(1, 1), {}, 3, 10, std::nullopt},
        {"a later circuit out of range", {{1, 1}, kSep, {3, 1}}, QPoint(2, 1), {}, 3, 10, std::nullopt},
        {"no tube under the menu", {{1, 1}}, kNoTarget, {}, 3, 10, std::nullopt},
        {"symmetric: tube 3 of 10 becomes tube 8", {{2, 3}, {2, 4}}, kNoTarget, {true, false}, 3, 10,
         Points{{2, 8}, {2, 7}}},
        {"mirrored symmetric: (1, 3) of 4 x 10 becomes (4, 8)", {{1, 3}, {2, 3}}, kNoTarget, {true, true}, 4, 10,
         Points{{4, 8}, {3, 8}}},
        {"a symmetric image ignores the menu's tube", {{1, 1}}, QPoint(3, 3), {true, false}, 3, 10, Points{{1, 10}}},
        {"symmetric on a smaller coil than copied from", {{5, 1}}, kNoTarget, {true, false}, 3, 10, std::nullopt},
        {"an empty clipboard places nothing", {}, kNoTarget, {}, 3, 10, Points{}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(Joined(ClipboardPlacement::Place(c.clipboard, c.target, c.mode, c.rows, c.tubes)), c.expected) << c.name;
}

TEST(ClipboardPlacementTest, EachCircuitFitsOrNotOnItsOwn)
{
    // The offset (1, 0) from the clipboard's first tube applies to every circuit: (3, 1) would
    // land on row 4 of 3, so only that circuit is refused.
    const auto placed = ClipboardPlacement::Place({{1, 1}, kSep, {3, 1}, kSep, {1, 2}}, QPoint(2, 1), {}, 3, 10);
    EXPECT_EQ(placed, (std::vector<std::optional<Points>>{Points{{2, 1}}, std::nullopt, Points{{2, 2}}}));
}

TEST(ClipboardPlacementTest, SegmentsSkipEmptyRuns)
{
    // Leading, doubled and trailing separators give no segment; start is the index in the
    // clipboard of a segment's first point, here 1 and 5.
    const auto segments = ClipboardPlacement::Segments({kSep, {1, 1}, {1, 2}, kSep, kSep, {2, 2}, kSep});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].start, 1u);
    EXPECT_EQ(segments[0].tubes, (Points{{1, 1}, {1, 2}}));
    EXPECT_EQ(segments[1].start, 5u);
    EXPECT_EQ(segments[1].tubes, (Points{{2, 2}}));
}
