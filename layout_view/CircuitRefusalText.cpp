#include "layout_view/CircuitRefusalText.h"

CircuitRefusalText CircuitRefusalText::Store()
{
    return CircuitRefusalText(QStringLiteral("The circuit was not stored"));
}

CircuitRefusalText CircuitRefusalText::Copy()
{
    return CircuitRefusalText(QStringLiteral("The circuit was not copied"));
}

CircuitRefusalText CircuitRefusalText::Image(bool mirrored)
{
    return CircuitRefusalText(mirrored ? QStringLiteral("The mirrored symmetric circuit was not created")
                                       : QStringLiteral("The symmetric circuit was not created"));
}

CircuitRefusalText CircuitRefusalText::ImagesOfAll(bool mirrored)
{
    return CircuitRefusalText(mirrored ? QStringLiteral("The mirrored symmetric circuits were not generated")
                                       : QStringLiteral("The symmetric circuits were not generated"));
}

CircuitRefusalText CircuitRefusalText::Remove()
{
    return CircuitRefusalText(QStringLiteral("The circuit was not removed"));
}

CircuitRefusalText CircuitRefusalText::ClearLayout()
{
    return CircuitRefusalText(QStringLiteral("The layout was not cleared"));
}

CircuitRefusalText CircuitRefusalText::DeleteCoil()
{
    return CircuitRefusalText(QStringLiteral("The coil was not deleted"));
}

CircuitRefusalText CircuitRefusalText::StoreGasCircuit(int gasCircuit)
{
    return CircuitRefusalText(QStringLiteral("Gas circuit %1 was not stored").arg(gasCircuit));
}

CircuitRefusalText CircuitRefusalText::RemoveGasCircuit(int gasCircuit)
{
    return CircuitRefusalText(QStringLiteral("Gas circuit %1 was not removed").arg(gasCircuit));
}

QString CircuitRefusalText::CoilGone() const
{
    return m_opening + QStringLiteral(": the coil is no longer in the database.");
}

QString CircuitRefusalText::SetGone() const
{
    return m_opening + QStringLiteral(": the set is no longer in the database.");
}

QString CircuitRefusalText::CircuitsChanged() const
{
    return m_opening + QStringLiteral(": the circuits of this coil have changed since they were shown.");
}

QString CircuitRefusalText::OutsideCoil(const QPoint& tube, const QSize& coil) const
{
    return m_opening
           + QStringLiteral(": row %1, tube %2 is outside the coil, which now has %3 rows of %4 tubes.")
                 .arg(tube.x())
                 .arg(tube.y())
                 .arg(coil.width())
                 .arg(coil.height());
}

QString CircuitRefusalText::CoilChanged(const CoilWrites::Result& refused) const
{
    if (refused.coilGone)
        return CoilGone();
    if (refused.outside)
        return OutsideCoil(*refused.outside, refused.coilSize);
    return {};
}
