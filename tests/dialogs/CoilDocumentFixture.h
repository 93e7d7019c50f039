#pragma once
// A scratch coil database entered as the current folder, with the document
// opened on it (so g_pConnection is set) and a recorder for the boxes.

#include "data/CVumoDoc.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <QLineEdit>
#include <gtest/gtest.h>

class CoilDocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.enter();
        db.exec("DELETE FROM TIPI_BATTERIE");
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_EQ(g_pConnection, &doc.m_connection);
    }

    static void SetText(QWidget* edit, const QString& text) { static_cast<QLineEdit*>(edit)->setText(text); }
    static QString TextOf(QWidget* edit) { return static_cast<QLineEdit*>(edit)->text(); }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CVumoDoc doc;
};
