#pragma once
// How a layout command says that it did nothing because the database no
// longer holds what was shown: the command's own opening ("The circuit was
// not copied"), then why. A command keeps its one wording whichever of its
// steps refused, and a reason reads the same whichever command gives it.

#include "data/CoilWrites.h"

#include <QPoint>
#include <QSize>
#include <QString>

class CircuitRefusalText {
public:
    // Drawing or pasting a circuit.
    static CircuitRefusalText Store();
    // Copy circuit and Add circuit to selection.
    static CircuitRefusalText Copy();
    // The (mirrored) symmetric image of the selected circuit.
    static CircuitRefusalText Image(bool mirrored);
    // The (mirrored) symmetric images of every circuit.
    static CircuitRefusalText ImagesOfAll(bool mirrored);
    // Remove circuit, Clear layout and Delete coil.
    static CircuitRefusalText Remove();
    static CircuitRefusalText ClearLayout();
    static CircuitRefusalText DeleteCoil();
    // Storing and removing a gas circuit of the selected set.
    static CircuitRefusalText StoreGasCircuit(int gasCircuit);
    static CircuitRefusalText RemoveGasCircuit(int gasCircuit);

    QString CoilGone() const;
    QString SetGone() const;
    QString CircuitsChanged() const;
    QString OutsideCoil(const QPoint& tube, const QSize& coil) const;
    // The coil gone or a tube outside it, as a store found them; empty for
    // any other refusal.
    QString CoilChanged(const CoilWrites::Result& refused) const;

private:
    explicit CircuitRefusalText(QString opening) : m_opening(std::move(opening)) {}

    QString m_opening;
};
