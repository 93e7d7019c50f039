#pragma once
// How a layout command says that it did nothing, or stopped, because the
// database no longer holds what was shown: the command's own opening ("The
// circuit was not copied"), then why. A command keeps its one wording
// whichever of its steps refused, and a reason reads the same whichever
// command gives it. Every refusal text of the layout commands is made here.

#include "data/CoilWrites.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class CDbConnection;

class CircuitRefusalText {
public:
    // Why a command that works on the coil's circuits refused or stopped.
    struct Reason {
        enum class Kind {
            CoilGone,        // the coil is no longer stored
            CircuitsChanged, // the circuits are not those shown
            OutsideCoil,     // `tube` lies outside the coil as stored (`coil`)
            NoNumberLeft,    // the coil holds the highest circuit number
            DatabaseFailed,  // the database failed (its error was shown)
        };
        Kind kind;
        QPoint tube;
        QSize coil;

        // A reason that names no tube.
        static Reason Of(Kind kind) { return {kind, {}, {}}; }
    };
    // The reason a store found, when it was the coil or its numbering; none
    // for any other refusal.
    static std::optional<Reason> ReasonOf(const CoilWrites::Result& refused);
    // Why circuits read inside a change are not those shown: the coil gone
    // or its circuits changed. None when that could not be read (shown).
    static std::optional<Reason> NotAsShown(CDbConnection& connection, int coilId);

    // Drawing or pasting a circuit.
    static CircuitRefusalText Store();
    // A paste of several circuits that stopped after `pasted` of them.
    static CircuitRefusalText PasteStopped(int pasted, int circuits);
    // Copy circuit and Add circuit to selection.
    static CircuitRefusalText Copy();
    // The (mirrored) symmetric image of the selected circuit.
    static CircuitRefusalText Image(bool mirrored);
    // The (mirrored) symmetric images of every circuit: none made, or
    // `generated` of the `circuits` made before the command stopped.
    static CircuitRefusalText ImagesOfAll(bool mirrored);
    static CircuitRefusalText ImagesOfAllStopped(bool mirrored, int generated, int circuits);
    // Remove circuit, Clear layout and Delete coil.
    static CircuitRefusalText Remove();
    static CircuitRefusalText ClearLayout();
    static CircuitRefusalText DeleteCoil();
    // Storing and removing a gas circuit of the selected set.
    static CircuitRefusalText StoreGasCircuit(int gasCircuit);
    static CircuitRefusalText RemoveGasCircuit(int gasCircuit);

    QString Say(const Reason& reason) const;
    QString CoilGone() const { return Say(Reason::Of(Reason::Kind::CoilGone)); }
    QString CircuitsChanged() const { return Say(Reason::Of(Reason::Kind::CircuitsChanged)); }
    QString OutsideCoil(const QPoint& tube, const QSize& coil) const
    {
        return Say({Reason::Kind::OutsideCoil, tube, coil});
    }
    QString SetGone() const;
    // A tube of the circuit, or of the gas circuit, is taken.
    QString TubeTaken(const QPoint& tube) const;
    QString GasTubeTaken(const QPoint& tube) const;
    // The gas circuit is stored already; the set's numbers, or its gas
    // circuits, are not those shown.
    QString GasCircuitStored() const;
    QString SetNumbersChanged() const;
    QString GasCircuitsChanged() const;
    // The coil's own row is not the one shown.
    QString CoilRowChanged() const;

private:
    explicit CircuitRefusalText(QString opening) : m_opening(std::move(opening)) {}
    QString Opened(const QString& why) const { return m_opening + QStringLiteral(": ") + why; }

    QString m_opening;
};
