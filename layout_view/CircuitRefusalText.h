#pragma once
// How a circuit command says that it stored or copied nothing because the
// coil in the database is no longer the coil shown: the command's own
// opening ("The circuit was not copied"), then why. A command keeps its one
// wording whichever of its steps refused.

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

    QString CoilGone() const;
    QString CircuitsChanged() const;
    QString OutsideCoil(const QPoint& tube, const QSize& coil) const;
    // The coil gone or a tube outside it, as a store found them; empty for
    // any other refusal.
    QString CoilChanged(const CoilWrites::Result& refused) const;

private:
    explicit CircuitRefusalText(QString opening) : m_opening(std::move(opening)) {}

    QString m_opening;
};
