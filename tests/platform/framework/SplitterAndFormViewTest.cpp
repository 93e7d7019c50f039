// The static splitter (panes in grid order, an initial width kept as the
// splitter grows, views of the context's document) and the form view (a
// dialog template inside a view whose keys and buttons never end it).

#include "ShellTestTargets.h"

#include "controls/KeyTyping.h"
#include "platform/framework/CCreateContext.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CFormView.h"
#include "platform/framework/CSplitterWnd.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

CView* MakeViewWindow(QWidget* parent)
{
    return new ViewWindow(parent);
}

TEST(Splitter, PanesStandInGridOrderAndAFixedWidthPaneKeepsItsWidth)
{
    TestDocument document(nullptr);
    CCreateContext context{&document, nullptr};
    QWidget parent;
    {
        CSplitterWnd grid;
        EXPECT_FALSE(grid.CreateStatic(&parent, 2, 2, 100));
    }
    auto* splitter = new CSplitterWnd;
    ASSERT_TRUE(splitter->CreateStatic(&parent, 1, 3, 100));
    EXPECT_EQ(CFrameWnd::GetDlgCtrlID(splitter), 100u);
    EXPECT_TRUE(splitter->geometry().isEmpty());

    ASSERT_TRUE(splitter->CreateView(0, 2, &MakeViewWindow, QSize(-1, -1), &context));
    ASSERT_TRUE(splitter->CreateView(0, 0, &MakeViewWindow, QSize(120, -1), &context));
    ASSERT_TRUE(splitter->CreateView(0, 1, &MakeViewWindow, QSize(80, -1), &context));
    EXPECT_FALSE(splitter->CreateView(0, 1, &MakeViewWindow, QSize(80, -1), &context));
    EXPECT_FALSE(splitter->CreateView(1, 0, &MakeViewWindow, QSize(80, -1), &context));
    EXPECT_EQ(document.GetViews().size(), 3u);
    parent.show();

    for (int width : {600, 900}) {
        splitter->setGeometry(0, 0, width, 300);
        auto pane = [&](int col) { return dynamic_cast<QWidget*>(splitter->GetPane(0, col)); };
        EXPECT_EQ(splitter->indexOf(pane(0)), 0);
        EXPECT_EQ(splitter->indexOf(pane(2)), 2);
        EXPECT_EQ(pane(0)->width(), 120) << width;
        EXPECT_EQ(pane(1)->width(), 80) << width;
        EXPECT_EQ(pane(0)->width() + pane(1)->width() + pane(2)->width() + 2 * splitter->handleWidth(), width);
    }
}

// A form with one number field and one button.
class NumberForm : public CFormView {
public:
    NumberForm() : CFormView(QSize(100, 400))
    {
        AddControl(1, new QLineEdit, QRect(10, 10, 40, 12));
        AddButton(5, QStringLiteral("Go"), QRect(10, 30, 40, 14));
    }
    void OnUpdate(CView*, int) override {}
    void OnCommand(int id) override { commands.push_back(id); }

    int value = 7;
    std::vector<int> commands;

protected:
    void DoDataExchange(CDataExchange& dx) override { dx.Text(1, value); }
};

TEST(FormView, ExchangesLikeADialogAndNeverEndsOnItsKeys)
{
    NumberForm form;
    form.resize(200, 100);
    form.show();
    form.OnInitialUpdate();
    auto* field = static_cast<QLineEdit*>(form.GetDlgItem(1));
    EXPECT_EQ(field->text(), "7");
    field->setText("12");
    EXPECT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.value, 12);

    static_cast<QPushButton*>(form.GetDlgItem(5))->click();
    PressKey(field, Qt::Key_Escape);
    PressKey(field, Qt::Key_Return);
    // The button, then Escape and Enter as the cancel and OK commands.
    EXPECT_EQ(form.commands, (std::vector<int>{5, IDCANCEL, IDOK}));
    EXPECT_TRUE(form.Form()->isVisible());

    // Taller than the view: the form scrolls with the bar.
    form.ScrollToPosition(QPoint(0, 50));
    EXPECT_EQ(form.Form()->pos(), QPoint(0, -50));
}

} // namespace
