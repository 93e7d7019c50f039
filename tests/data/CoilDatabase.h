#pragma once
// A scratch coil database entered as the current folder, with the layer's
// connection opened through its Quambori.udl and a recorder for the boxes.

#include "data/CDbConnection.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>

class CoilDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.enter();
        ASSERT_TRUE(connection.Open(QStringLiteral("Quambori.udl"), QString(), QString(), QString()));
        ASSERT_TRUE(boxes.shown.empty());
    }

    // Tubes of a coil's circuits: (circuit, x, y), stored in the order given.
    void addTubes(int coil, std::initializer_list<std::tuple<int, int, int>> tubes) const
    {
        for (const auto& [circuit, x, y] : tubes)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coil).arg(circuit).arg(x).arg(y));
    }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CDbConnection connection;
};
