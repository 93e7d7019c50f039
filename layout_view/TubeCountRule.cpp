#include "layout_view/TubeCountRule.h"

#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"

#include <cmath>

int TubeCountRule::TubesPerCircuit(const CVumoDoc& doc)
{
    if (doc.m_multiCircuitMode)
        return doc.m_circuitCount;
    return TubesPerCircuit(doc.m_rowCount, doc.m_tubeCount, doc.m_circuitCount, doc.m_headerPosition);
}

int TubeCountRule::TubesPerCircuit(int rows, int tubes, int circuits, int headerPosition)
{
    // A coil that declares no circuits has nothing to divide its tubes into,
    // and one open without its grid has no tube to click (nor a quotient
    // that fits an int).
    if (circuits <= 0 || !CoilSizeLimits::GridInRange(rows, tubes))
        return 0;
    const double quotient = static_cast<double>(rows) * tubes / circuits;
    const int whole = static_cast<int>(std::trunc(quotient));
    const bool sameSideHeader = headerPosition == 1;
    if (quotient - whole >= 0.05 || (sameSideHeader && std::fmod(quotient, 2.0) != 0.0)) {
        const int count = whole + 1;
        return sameSideHeader && count % 2 != 0 ? count + 1 : count;
    }
    return whole;
}
