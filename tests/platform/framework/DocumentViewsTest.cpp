// The document's views: updates reach every view but the sender, and neither
// side is left pointing at the other once one of them is gone.

#include "ShellTestTargets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// UpdateAllViews hands its sender and hint to every other view's OnUpdate. A null sender excludes
// no one, so the second view sees only the second call while the first and third see both.
TEST(DocumentViews, UpdateAllViewsSkipsTheSenderOnly)
{
    TestDocument document(nullptr);
    ViewWindow first, second, third;
    for (ViewWindow* view : {&first, &second, &third})
        document.AddView(view);

    document.UpdateAllViews(&second, 1025);
    document.UpdateAllViews(nullptr, 1026);

    using Updates = std::vector<std::pair<CView*, int>>;
    EXPECT_EQ(first.updates, (Updates{{&second, 1025}, {nullptr, 1026}}));
    EXPECT_EQ(second.updates, (Updates{{nullptr, 1026}}));
    EXPECT_EQ(third.updates, (Updates{{&second, 1025}, {nullptr, 1026}}));
    EXPECT_EQ(first.GetDocument(), &document);
}

// Destroying a view must drop it from the document's list, or the UpdateAllViews below would reach
// freed memory. Destroying the document must then clear the document pointer of the view that is
// still alive.
TEST(DocumentViews, DestroyedViewLeavesAndDestroyedDocumentLetsGo)
{
    auto document = std::make_unique<TestDocument>(nullptr);
    auto leaving = std::make_unique<ViewWindow>();
    ViewWindow staying;
    document->AddView(leaving.get());
    document->AddView(&staying);

    leaving.reset();
    ASSERT_EQ(document->GetViews().size(), 1u);
    document->UpdateAllViews(nullptr);
    EXPECT_EQ(staying.updates.size(), 1u);

    document.reset();
    EXPECT_EQ(staying.GetDocument(), nullptr);
}

// AddView to a second document takes the view out of the first document's list, so a view belongs
// to at most one document.
TEST(DocumentViews, ViewMovesToTheDocumentItIsAddedTo)
{
    TestDocument first(nullptr), second(nullptr);
    ViewWindow view;
    first.AddView(&view);
    second.AddView(&view);
    EXPECT_TRUE(first.GetViews().empty());
    EXPECT_EQ(view.GetDocument(), &second);
}

// Each SetTitle call emits titleChanged once and keeps the text for GetTitle.
TEST(DocumentViews, SettingTheTitleTellsTheFrame)
{
    TestDocument document(nullptr);
    int changed = 0;
    QObject::connect(&document, &CDocument::titleChanged, [&] { ++changed; });
    document.SetTitle(QStringLiteral("Batteria 4x12"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(document.GetTitle(), QStringLiteral("Batteria 4x12"));
}

} // namespace
