#pragma once
// The main window: menu, keys, toolbar and status bar, the coil's rows, tubes
// and circuits in three status panes, the open coil's description in the
// title, and the layout view as its client.

#include "platform/framework/CFrameWnd.h"

class CSplitterWnd;
class CStatusBar;
class CToolBar;
class CView;
class CVumoDoc;

class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    CMainFrame();

    // The route of the framework; the split view's panes go in front of it.
    // A command that ends multi-circuit mode brings the single view back.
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

    // The arrangements of the client area.
    enum Arrangement : int { kSingleView = 2, kSplitView = 3 };
    // UWM_SWITCH_VIEW: shows the split view while the document is in
    // multi-circuit mode, the single view otherwise. Answers 1.
    long OnSwitchView(unsigned long wParam, long lParam);
    // Shows one arrangement (any other value does nothing); the one already
    // shown stays as it is.
    void SwitchView(int arrangement);
    bool IsSplitViewShown() const;
    CSplitterWnd* Splitter() const { return m_wndSplitter; }
    CToolBar* ToolBar() const { return m_wndToolBar; }
    CStatusBar* StatusBar() const { return m_wndStatusBar; }

protected:
    int OnCreate(CCreateContext* context) override;
    bool OnCreateClient(CCreateContext* context) override;
    long WindowProc(unsigned message, unsigned long wParam, long lParam) override;

private:
    // The route before the check below: the split view's panes in
    // multi-circuit mode, then the framework's route.
    bool RouteCommand(unsigned id, int code, CCmdUI* pCmdUI);
    // After a command: back to the single view when the split view is shown
    // and the document is no longer in multi-circuit mode.
    void ShowSingleViewWhenModeEnded();

    CStatusBar* m_wndStatusBar = nullptr;
    CToolBar* m_wndToolBar = nullptr;
    bool m_bActivated = false;
    // The template's layout view, remembered at the first switch; not owned.
    CView* m_pSingleView = nullptr;
    // The split view: the multi-circuit panel and a second layout view. A
    // child of the client area, so it goes with the frame.
    CSplitterWnd* m_wndSplitter = nullptr;
};
