#pragma once
// Stand-in for the framework's frame window (and the UI kit's frame): the
// main window with its menu, accelerators, control bars, client views and the
// command route. Commands from menus, toolbar buttons and keys are offered to
// the active view, its document, the frame and the application, in that
// order, and run only while their update state is enabled.

#include "platform/framework/CommandTarget.h"

#include <QMainWindow>
#include <QPointer>

class CDocument;
class CStatusBar;
class CToolBar;
class CView;
class QMenu;
struct CCreateContext;

// Show commands of ActivateFrame.
enum ShowCommand : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOW = 5,
    SW_RESTORE = 9,
};

class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Builds the window from the resources with this id (menu, accelerators,
    // icon) and runs OnCreate. False when OnCreate failed; the caller then
    // deletes the frame.
    bool LoadFrame(unsigned resourceId, CCreateContext* context);

    CView* GetActiveView() const { return m_activeViewWindow ? m_pActiveView : nullptr; }
    // Makes view the one that commands reach first and gives it the focus.
    void SetActiveView(CView* view, bool notify = true);
    CDocument* GetActiveDocument() const;

    // Sends every view of the document inside this frame its initial update,
    // then activates the frame (when visible) and applies the title rule.
    void InitialUpdateFrame(CDocument* document, bool makeVisible);
    // Shows the window with the show command; -1 = as it is, or normal.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The title rule; the base shows the document's title and the application's.
    virtual void OnUpdateFrameTitle(bool addToTitle);

    // Tooltip of a toolbar command; false leaves it to the string table.
    virtual bool OnToolTipText(unsigned id, QString& text);
    // The message-pane prompt of a command: its string up to the first "\n".
    virtual QString GetMessageString(unsigned id) const;
    // The toolbar tooltip of a command from the string table: after "\n".
    static QString GetToolTipString(unsigned id);

    // Command route: active view (which passes on to its document), the
    // frame's own map, the application.
    bool OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI) override;

    // The idle update: toolbar buttons, status panes and title.
    void OnIdleUpdateCmdUI();
    // Updates the items of a menu that is about to open.
    void OnInitMenuPopup(QMenu* menu);

    // A private window message, handled at once (sent, not posted).
    long SendMessage(unsigned message, unsigned long wParam = 0, long lParam = 0)
    {
        return WindowProc(message, wParam, lParam);
    }
    // The frame a widget lives in, or null.
    static CFrameWnd* GetParentFrame(const QWidget* widget);

    // Client windows carry control ids; the one with AFX_IDW_PANE_FIRST gets
    // the whole client area, the others no size (RecalcLayout).
    static void SetDlgCtrlID(QWidget* window, unsigned id);
    static unsigned GetDlgCtrlID(const QWidget* window);
    QWidget* GetClientArea() const { return m_clientArea; }
    // A client window or control bar by its control id, or null.
    QWidget* GetDlgItem(unsigned id) const;
    void RecalcLayout();

    // Creates the context's view inside the client area with this control
    // id and attaches it to the context's document. Null on failure.
    CView* CreateView(CCreateContext* context, unsigned id);

    CStatusBar* GetStatusBar() const;

protected:
    // Window creation: 0, or -1 to abort. The base creates the client views.
    virtual int OnCreate(CCreateContext* context);
    // The base creates the template's view as the first pane.
    virtual bool OnCreateClient(CCreateContext* context);
    // Private messages; the base answers 0 (not handled).
    virtual long WindowProc(unsigned message, unsigned long wParam, long lParam) { return 0; }

    // Shows or hides the bar whose id is the command's, with a check mark
    // while shown (ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR).
    void OnBarCheck(unsigned id);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // Caps, num and scroll lock cannot be read portably: the panes stay blank.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // No menu of bars on a right click over the toolbar: the Show menu shows
    // and hides the bars.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void BuildMenu(unsigned resourceId);
    void BuildAccelerators(unsigned resourceId);
    void ApplyState(QAction* action, const CCmdUI& state);

    QWidget* m_clientArea = nullptr;
    CView* m_pActiveView = nullptr;
    QPointer<QWidget> m_activeViewWindow; // clears when the view is destroyed
    bool m_inIdleUpdate = false;
};
