#pragma once
// Stand-in for the framework's (and the UI kit's) toolbar: buttons loaded
// from a toolbar resource, each sending its command through the owner frame's
// route; enabled and checked by the frame's idle update.

#include <QToolBar>

class CCmdTarget;
class CFrameWnd;

class CToolBar : public QToolBar {
    Q_OBJECT
public:
    // A bar at the top of the frame that may dock on any side, with control id.
    CToolBar(CFrameWnd* owner, unsigned id);

    // Loads the buttons of the toolbar resource; false when there is none or
    // its image strip is missing.
    bool LoadToolBar(unsigned resourceId);

    // The button of a command, or null.
    QAction* FindButton(unsigned id) const;
    // Asks the route for each button's state and shows it.
    void OnUpdateCmdUI(CCmdTarget* target);

private:
    CFrameWnd* m_owner;
};
