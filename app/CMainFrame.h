#pragma once
// The main window: menu, keys, toolbar and status bar, the coil's rows, tubes
// and circuits in three status panes, the open coil's description in the
// title, and the layout view as its client.

#include "platform/CFrameWnd.h"

class CStatusBar;
class CToolBar;
class CVumoDoc;

class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    CMainFrame();

    // The route of the framework; the split view's panes go in front of it.
    bool OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI) override;
    // The first activation shows the window maximised, whatever was asked.
    void ActivateFrame(int nCmdShow = -1) override;
    // "Quambori" for a coil without description, else "Batteria " and the
    // description; the application's title while there is no document.
    void OnUpdateFrameTitle(bool addToTitle) override;
    bool OnToolTipText(unsigned id, QString& text) override;

    void OnUpdateRowsPane(CCmdUI* pCmdUI);
    void OnUpdateTubesPane(CCmdUI* pCmdUI);
    void OnUpdateCircuitsPane(CCmdUI* pCmdUI);

    CVumoDoc* GetActiveCoilDocument() const;
    CToolBar* ToolBar() const { return m_wndToolBar; }
    CStatusBar* StatusBar() const { return m_wndStatusBar; }

protected:
    int OnCreate(CCreateContext* context) override;
    bool OnCreateClient(CCreateContext* context) override;

private:
    CStatusBar* m_wndStatusBar = nullptr;
    CToolBar* m_wndToolBar = nullptr;
    bool m_bActivated = false;
};
