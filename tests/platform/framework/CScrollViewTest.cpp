// The scroll view stand-in: scroll ranges from the total device size, and
// centring on a point within the range.
#include "platform/framework/CScrollView.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
class PlainScrollView : public CScrollView {
public:
    PlainScrollView()
    {
        setFrameShape(QFrame::NoFrame);
        resize(200, 100);
        show();
    }
    void OnDraw(CDC*) override {}
    void SetTotal(QSize total, QSize page, QSize line)
    {
        m_totalLog = m_totalDev = total;
        m_pageDev = page;
        m_lineDev = line;
        UpdateBars();
    }
};
}

TEST(CScrollViewTest, ScrollsOverTheTotalSizeInItsSteps)
{
    PlainScrollView view;
    view.SetTotal({1000, 50}, {100, 5}, {10, 1});
    const QSize client = view.GetClientSize();
    EXPECT_EQ(client.width(), 200);          // no vertical bar: the height fits
    EXPECT_EQ(view.GetTrueClientSize(), QSize(200, 100));
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1000 - 200);
    EXPECT_EQ(view.horizontalScrollBar()->pageStep(), 100);
    EXPECT_EQ(view.horizontalScrollBar()->singleStep(), 10);

    view.CenterOnPoint({500, 25});
    EXPECT_EQ(view.GetScrollPosition(), QPoint(400, 0));
    view.CenterOnPoint({990, 25}); // as far as the range allows
    EXPECT_EQ(view.GetScrollPosition(), QPoint(800, 0));
    view.CenterOnPoint({-50, -50});
    EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
}
