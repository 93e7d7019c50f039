/*
 * Builds the warnings that commands show when a change is refused or stopped. Each static factory
 * fixes one command's opening, and the member texts add a single reason to it through Opened, so
 * one object serves every reason its command can meet. ReasonOf and NotAsShown turn database
 * outcomes into a Reason for Say and read no wording.
 */
#include "layout_view/CircuitRefusalText.h"

#include "data/StoredCircuitNumber.h"

std::optional<CircuitRefusalText::Reason> CircuitRefusalText::ReasonOf(const CoilWrites::Result& refused)
{
    // The flags are tested in this order, so a result with the coil gone and a tube outside
    // reports only the coil gone; a result with none of the three flags set yields no reason.
    if (refused.coilGone)
        return Reason::Of(Reason::Kind::CoilGone);
    // outside holds the refused tube and coilSize the coil's size as stored, both of which Say
    // prints.
    if (refused.outside)
        return Reason{Reason::Kind::OutsideCoil, *refused.outside, refused.coilSize};
    if (refused.noNumberLeft)
        return Reason::Of(Reason::Kind::NoNumberLeft);
    return std::nullopt;
}

std::optional<CircuitRefusalText::Reason> CircuitRefusalText::NotAsShown(CDbConnection& connection, int coilId)
{
    // Circuits that are not those shown may have gone with their coil.
    bool coilStored = false;
    // When the existence check itself fails, no reason is returned, and the caller treats that as
    // a database failure, as CircuitPaste::CopyUntold does by returning Failed.
    if (!CoilWrites::CoilExists(connection, coilId, coilStored))
        return std::nullopt;
    return Reason::Of(coilStored ? Reason::Kind::CircuitsChanged : Reason::Kind::CoilGone);
}

CircuitRefusalText CircuitRefusalText::Store()
{
    return CircuitRefusalText(QStringLiteral("The circuit was not stored"));
}

// Serves as an opening that Say follows with the reason: 3 of 10 gives "3 of 10 circuits were
// pasted, then the command stopped", then why.
CircuitRefusalText CircuitRefusalText::PasteStopped(int pasted, int circuits)
{
    return CircuitRefusalText(
        QStringLiteral("%1 of %2 circuits were pasted, then the command stopped").arg(pasted).arg(circuits));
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

// circuits is the number of circuits the command set out to image, and generated is the number of
// images stored before the stop.
CircuitRefusalText CircuitRefusalText::ImagesOfAllStopped(bool mirrored, int generated, int circuits)
{
    return CircuitRefusalText(
        (mirrored ? QStringLiteral("Mirrored symmetric circuits were generated for %1 of %2 circuits, then the "
                                   "command stopped")
                  : QStringLiteral("Symmetric circuits were generated for %1 of %2 circuits, then the command "
                                   "stopped"))
            .arg(generated)
            .arg(circuits));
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

QString CircuitRefusalText::Say(const Reason& reason) const
{
    switch (reason.kind) {
    case Reason::Kind::CoilGone:
        return Opened(QStringLiteral("the coil is no longer in the database."));
    case Reason::Kind::CircuitsChanged:
        return Opened(QStringLiteral("the circuits of this coil have changed since they were shown."));
    case Reason::Kind::OutsideCoil:
        // The coil size's width is printed as rows and its height as tubes per row: a coil of 8
        // rows of 20 tubes that refuses row 9, tube 3 reads "row 9, tube 3 is outside the coil,
        // which now has 8 rows of 20 tubes."
        return Opened(QStringLiteral("row %1, tube %2 is outside the coil, which now has %3 rows of %4 tubes.")
                          .arg(reason.tube.x())
                          .arg(reason.tube.y())
                          .arg(reason.coil.width())
                          .arg(reason.coil.height()));
    case Reason::Kind::NoNumberLeft:
        return Opened(QStringLiteral("this coil already has a circuit numbered %1, the highest circuit number.")
                          .arg(StoredCircuitNumber::kHighest));
    case Reason::Kind::DatabaseFailed:
        return Opened(QStringLiteral("the database reported an error."));
    }
    // This is reached only for a kind value that no case names, and the opening then stands alone.
    return m_opening;
}

// Unlike Say, these texts take no Reason; their callers pick the one that fits.
QString CircuitRefusalText::SetGone() const { return Opened(QStringLiteral("the set is no longer in the database.")); }

QString CircuitRefusalText::TubeTaken(const QPoint& tube) const
{
    return Opened(QStringLiteral("row %1, tube %2 is already in a circuit of this coil.").arg(tube.x()).arg(tube.y()));
}

QString CircuitRefusalText::GasTubeTaken(const QPoint& tube) const
{
    return Opened(
        QStringLiteral("row %1, tube %2 is already in a gas circuit of this set.").arg(tube.x()).arg(tube.y()));
}

QString CircuitRefusalText::GasCircuitStored() const
{
    return Opened(QStringLiteral("it is already stored in this set."));
}

QString CircuitRefusalText::SetNumbersChanged() const
{
    return Opened(
        QStringLiteral("the numbers of gas circuits and tubes of this set have changed since they were shown."));
}

QString CircuitRefusalText::GasCircuitsChanged() const
{
    return Opened(QStringLiteral("the gas circuits of this set have changed since they were shown."));
}

// Unlike the circuit texts, this one points the user to opening the coil again.
QString CircuitRefusalText::CoilRowChanged() const
{
    return Opened(QStringLiteral("it was changed by another program after it was opened. Open it again to see its "
                                 "values."));
}
