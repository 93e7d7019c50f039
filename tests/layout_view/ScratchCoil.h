#pragma once
// Opens a new coil type of a scratch database in the document, as loading a
// coil does: its rows, its geometry and its circuits.

#include "data/CVumoDoc.h"
#include "support/ScratchDatabase.h"

struct ScratchCoil {
    int rows;
    int tubes;
    int circuits;
    int headerPosition = 2;
    int staggered = 2;
    int connectionPosition = 1;

    // Adds the coil type, opens it and answers its id.
    int Open(const ScratchDatabase& db, CVumoDoc& doc) const
    {
        const int id = db.addCoil(rows, tubes, circuits, connectionPosition, staggered, 0, 1, headerPosition);
        doc.OpenCoil(id);
        doc.m_rowCount = rows;
        doc.m_tubeCount = tubes;
        doc.m_circuitCount = circuits;
        doc.m_headerPosition = headerPosition;
        doc.m_staggered = staggered;
        doc.m_connectionPosition = connectionPosition;
        doc.m_secondRowUp = 0;
        doc.UpdateStaggerSide();
        doc.LoadCircuits();
        return id;
    }
};
