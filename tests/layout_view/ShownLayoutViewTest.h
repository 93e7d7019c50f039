#pragma once
// A layout view shown offscreen on a document started in a scratch database
// folder, as the program starts it: the base of the view tests.

#include "data/CVumoDoc.h"
#include "layout_view/CQuamboroView.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <QSize>
#include <gtest/gtest.h>

class ShownLayoutViewTest : public testing::Test {
protected:
    explicit ShownLayoutViewTest(QSize clientSize) : m_clientSize(clientSize) {}

    void SetUp() override
    {
        db.enter();
        ASSERT_TRUE(doc.OnNewDocument());
        doc.AddView(&view);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(m_clientSize);
        view.show();
        view.OnInitialUpdate();
    }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CVumoDoc doc;
    CQuamboroView view;

private:
    QSize m_clientSize;
};
