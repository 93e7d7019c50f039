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
    int circuitType = 1;

    // Adds the coil type, opens it and answers its id.
    int Open(const ScratchDatabase& db, CVumoDoc& doc) const
    {
        const int id =
            db.addCoil(rows, tubes, circuits, connectionPosition, staggered, 0, circuitType, headerPosition);
        Show(doc, id);
        return id;
    }
    // Opens coil `id`, added as this coil type, in the document: it holds
    // every column as stored, as after the search.
    void Show(CVumoDoc& doc, int id) const
    {
        doc.OpenCoil(id);
        doc.m_rowCount = rows;
        doc.m_tubeCount = tubes;
        doc.m_circuitCount = circuits;
        doc.m_headerPosition = headerPosition;
        doc.m_staggered = staggered;
        doc.m_connectionPosition = connectionPosition;
        doc.m_circuitType = circuitType;
        doc.m_description = QStringLiteral("Test coil");
        doc.m_tubeDistance = 25.0;
        doc.m_rowDistance = 21.65;
        doc.m_orientation = 2;
        doc.m_length = 1000;
        doc.m_finPitch = 2.1;
        doc.m_secondRowUp = 0;
        doc.UpdateStaggerSide();
        doc.LoadCircuits();
    }
};
