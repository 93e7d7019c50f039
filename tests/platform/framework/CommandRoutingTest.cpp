// The enabling rule of commands and the order in which the route offers a
// command to the active view, its document, the frame and the application.

#include "ShellTestTargets.h"

#include <gtest/gtest.h>

namespace {

// The same id is mapped in whichever targets a case picks, so every routing case runs the same
// command.
constexpr unsigned kCommand = 32772;

// One view of one document in one frame, under one application; each target
// maps the command when the case says so.
struct Route {
    // The view is made with the frame's client area and made active so the frame routes through
    // it. Handle then maps the command in each target whose flag is set.
    explicit Route(bool view, bool document, bool frame, bool app)
        : application(&log), doc(&log), frameWindow("frame", &log)
    {
        auto* window = new TestView("view", &log, frameWindow.GetClientArea());
        doc.AddView(window);
        frameWindow.SetActiveView(window, false);
        if (view)
            window->Handle(kCommand);
        if (document)
            doc.Handle(kCommand);
        if (frame)
            frameWindow.Handle(kCommand);
        if (app)
            application.Handle(kCommand);
        viewWindow = window;
    }

    // log is declared first, so it is built before the targets that receive its address and
    // destroyed after them.
    CallLog log;
    TestApp application;
    TestDocument doc;
    TestFrame frameWindow;
    TestView* viewWindow = nullptr;
};

struct RoutingCase {
    bool view, document, frame, app;
    const char* expected; // who runs it; null when nothing maps it
};

class CommandRouteOrder : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(CommandRouteOrder, FirstTargetThatMapsTheCommandRunsIt)
{
    const RoutingCase c = GetParam();
    Route route(c.view, c.document, c.frame, c.app);
    // Clearing drops any entries made while the route was built, so only the command's run is
    // compared.
    route.log.clear();

    const bool ran = route.frameWindow.ExecuteCommand(kCommand);

    // A null expected value means no target maps the command: ExecuteCommand must return false and
    // log nothing.
    if (!c.expected) {
        EXPECT_FALSE(ran);
        EXPECT_TRUE(route.log.empty());
    } else {
        EXPECT_TRUE(ran);
        // The single entry is the running target's name, a space and the id, such as "view 32772".
        EXPECT_EQ(route.log, CallLog{std::string(c.expected) + " " + std::to_string(kCommand)});
    }
}

// Targets are dropped from the front of the route: view, document, frame, application. The fifth
// case skips only the frame, which shows that the document still comes before the application.
INSTANTIATE_TEST_SUITE_P(Shell, CommandRouteOrder,
                         ::testing::Values(RoutingCase{true, true, true, true, "view"},
                                           RoutingCase{false, true, true, true, "document"},
                                           RoutingCase{false, false, true, true, "frame"},
                                           RoutingCase{false, false, false, true, "app"},
                                           RoutingCase{false, true, false, true, "document"},
                                           RoutingCase{false, false, false, false, nullptr}));

TEST(CommandEnabling, FollowsTheUpdateHandlerElseWhetherSomethingHandlesIt)
{
    Route route(true, false, false, false);
    TestView& view = *route.viewWindow;
    // Four more ids: one handled and set checked, one handled but disabled, one with only an
    // update handler, and one mapped nowhere.
    constexpr unsigned checkedOnly = 32779, disabled = 32792, updateOnly = 32799, unmapped = 32805;
    view.Handle(checkedOnly);
    view.Update(checkedOnly, [](CCmdUI* ui) { ui->SetCheck(1); });
    view.Handle(disabled);
    view.Update(disabled, [](CCmdUI* ui) { ui->Enable(false); });
    view.Update(updateOnly, [](CCmdUI*) {});

    struct Expect {
        unsigned id;
        bool enabled;
    };
    // An update handler decides when there is one; otherwise a mapped handler means enabled.
    // checkedOnly never calls Enable yet stays enabled. updateOnly has no handler and is reported
    // disabled.
    for (const Expect e : {Expect{kCommand, true}, Expect{checkedOnly, true}, Expect{disabled, false},
                           Expect{updateOnly, false}, Expect{unmapped, false}}) {
        CCmdUI state(e.id);
        EXPECT_EQ(state.DoUpdate(&route.frameWindow), e.enabled) << e.id;
    }
    // SetCheck is recorded apart from enabling, so it can be read back after DoUpdate.
    CCmdUI checked(checkedOnly);
    checked.DoUpdate(&route.frameWindow);
    EXPECT_TRUE(checked.IsCheckSet());
    EXPECT_EQ(checked.GetCheck(), 1);
}

TEST(CommandEnabling, DisabledCommandDoesNotRun)
{
    Route route(true, false, false, false);
    bool enabled = false;
    // enabled is captured by reference, so each ExecuteCommand asks the update handler afresh.
    route.viewWindow->Update(kCommand, [&](CCmdUI* ui) { ui->Enable(enabled); });
    route.log.clear();

    EXPECT_FALSE(route.frameWindow.ExecuteCommand(kCommand));
    EXPECT_TRUE(route.log.empty());

    enabled = true;
    EXPECT_TRUE(route.frameWindow.ExecuteCommand(kCommand));
    EXPECT_EQ(route.log.size(), 1u);
}

TEST(CommandEnabling, UpdateHandlerEarlierInTheRouteDecidesForALaterHandler)
{
    // The view disables a command that the document handles: it must not run.
    Route route(false, true, false, false);
    // The view's update handler is asked before the document's command handler runs, and its false
    // stops the run.
    route.viewWindow->Update(kCommand, [](CCmdUI* ui) { ui->Enable(false); });
    route.log.clear();
    EXPECT_FALSE(route.frameWindow.ExecuteCommand(kCommand));
    EXPECT_TRUE(route.log.empty());
}

TEST(CommandEnabling, StatusPaneNothingMapsKeepsItsState)
{
    Route route(false, false, false, false);
    CCmdUI pane(59142);
    // Passing false makes DoUpdate report an id that nothing maps as enabled, and it sets no text
    // on it.
    EXPECT_TRUE(pane.DoUpdate(&route.frameWindow, false));
    EXPECT_FALSE(pane.IsTextSet());
}

// Entries mapped later (a derived class's) shadow earlier ones; ranges cover
// every id between their ends.
class BaseTarget : public CCmdTarget {
public:
    BaseTarget()
    {
        // Id 1 is mapped singly, and the range covers 10, 11 and 12, passing the id to the
        // handler.
        MapCommand(1, &BaseTarget::OnOne);
        MapCommandRange(10, 12, &BaseTarget::OnRange);
    }
    std::vector<std::string> ran;
    void OnOne() { ran.push_back("base 1"); }
    void OnRange(unsigned id) { ran.push_back("range " + std::to_string(id)); }
};

class DerivedTarget : public BaseTarget {
public:
    // Mapping id 1 again in the derived constructor, after the base's, shadows the base entry.
    DerivedTarget() { MapCommand(1, &DerivedTarget::OnOneAgain); }
    void OnOneAgain() { ran.push_back("derived 1"); }
};

TEST(CommandMap, DerivedEntriesShadowTheBaseAndRangesCoverTheirIds)
{
    DerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(1, CN_COMMAND, nullptr));
    // 9 and 13 fall outside the range and run nothing; 10 and 12 are its two ends and both run.
    for (unsigned id : {9u, 10u, 12u, 13u})
        target.OnCmdMsg(id, CN_COMMAND, nullptr);
    EXPECT_EQ(target.ran, (std::vector<std::string>{"derived 1", "range 10", "range 12"}));
    // CN_QUERY_HANDLER only asks whether an id is mapped: 11 lies inside the range and 13 does
    // not.
    EXPECT_TRUE(target.OnCmdMsg(11, CN_QUERY_HANDLER, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(13, CN_QUERY_HANDLER, nullptr));
}

} // namespace
