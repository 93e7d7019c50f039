/*
 * Main frame window: builds its menu bar and accelerators from module resources, holds views in a
 * client-area widget, and routes commands. Views made through a creation context become children
 * of the client area. RecalcLayout gives the AFX_IDW_PANE_FIRST view the whole client area and
 * shrinks every other child to zero size, and it runs again on each client-area resize. Commands
 * from menu items and shortcuts go to ExecuteCommand. OnCmdMsg offers each command to the active
 * view first, then to the frame's own maps, then to the application. Command state is asked
 * through CCmdUI when a popup is about to show, and for toolbars, status bar and title whenever
 * the event loop is about to block.
 */
#include "platform/framework/CFrameWnd.h"

#include "platform/framework/CCreateContext.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/Document.h"
#include "platform/framework/ModuleResources.h"
#include "platform/framework/View.h"
#include "res/Resource.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

namespace {
// Holds an action's command id; OnInitMenuPopup skips actions without it, such as separators and
// submenu entries.
constexpr const char* kCommandId = "spirencoCommandId";
// Holds a child window's control id; GetDlgCtrlID reads 0 from a window that never had one set.
constexpr const char* kControlId = "spirencoControlId";
}

CFrameWnd::CFrameWnd()
{
    m_clientArea = new QWidget(this);
    // The filter reruns RecalcLayout on every resize of the client area.
    m_clientArea->installEventFilter(this);
    setCentralWidget(m_clientArea);

    // View-menu commands toggle the bar whose control id equals the command id, and their menu
    // checks follow its visibility.
    MapCommandRange(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck);
    MapUpdateCommandRange(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    MapUpdateCommandRange(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator);

    // The idle update runs whenever the event loop has nothing left to do.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CFrameWnd::OnIdleUpdateCmdUI);
}

CFrameWnd::~CFrameWnd()
{
    // The views go while the frame is still whole, so none of them reaches a
    // half-destroyed frame.
    m_pActiveView = nullptr;
    m_activeViewWindow = nullptr;
    // Deleting the client area deletes the view windows parented to it. The pointers are cleared
    // first, and the null lets RecalcLayout return early if it is reached later.
    delete m_clientArea;
    m_clientArea = nullptr;
}

// Menu and accelerators exist before OnCreate runs. With the base OnCreate a null context fails:
// OnCreateClient answers false, OnCreate -1, LoadFrame false.
bool CFrameWnd::LoadFrame(unsigned resourceId, CCreateContext* context)
{
    BuildMenu(resourceId);
    BuildAccelerators(resourceId);
    const QIcon icon = ModuleResources::LoadIcon(resourceId);
    if (!icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(AfxGetAppName());
    return OnCreate(context) != -1;
}

int CFrameWnd::OnCreate(CCreateContext* context)
{
    return OnCreateClient(context) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CCreateContext* context)
{
    return context && CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, unsigned id)
{
    if (!context || !context->m_pNewViewClass)
        return nullptr;
    // The factory's object must also be a QWidget; a view that is not one is deleted and null
    // returned. setParent repeats the parenting in case the factory ignored its parent.
    CView* view = context->m_pNewViewClass(m_clientArea);
    auto* window = dynamic_cast<QWidget*>(view);
    if (!view || !window) {
        delete view;
        return nullptr;
    }
    window->setParent(m_clientArea);
    SetDlgCtrlID(window, id);
    if (context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(view);
    window->show();
    // A view given an id other than AFX_IDW_PANE_FIRST ends up at zero size here.
    RecalcLayout();
    return view;
}

void CFrameWnd::SetDlgCtrlID(QWidget* window, unsigned id)
{
    window->setProperty(kControlId, id);
}

unsigned CFrameWnd::GetDlgCtrlID(const QWidget* window)
{
    return window ? window->property(kControlId).toUInt() : 0;
}

QWidget* CFrameWnd::GetDlgItem(unsigned id) const
{
    // findChildren searches all descendants, not only direct children; the first match in its
    // order wins.
    for (QWidget* child : findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == id)
            return child;
    return nullptr;
}

void CFrameWnd::RecalcLayout()
{
    if (!m_clientArea)
        return;
    // Only direct widget children of the client area that are not top-level windows are laid out.
    for (QObject* child : m_clientArea->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        if (!window || window->isWindow())
            continue;
        if (GetDlgCtrlID(window) == AFX_IDW_PANE_FIRST)
            window->setGeometry(m_clientArea->rect());
        else
            window->setGeometry(0, 0, 0, 0);
    }
}

bool CFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_clientArea && event->type() == QEvent::Resize)
        RecalcLayout();
    return QMainWindow::eventFilter(watched, event);
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    m_pActiveView = view;
    m_activeViewWindow = dynamic_cast<QWidget*>(view);
    if (notify && m_activeViewWindow)
        m_activeViewWindow->setFocus(Qt::OtherFocusReason);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    // With no active view yet, the first pane becomes active without taking the focus.
    if (!GetActiveView()) {
        if (auto* first = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)))
            SetActiveView(first, false);
    }
    if (document) {
        const std::vector<CView*> views = document->GetViews();
        for (CView* view : views) {
            auto* window = dynamic_cast<QWidget*>(view);
            // Views of the same document that live in other frames are not updated from here.
            if (window && isAncestorOf(window))
                view->OnInitialUpdate();
        }
    }
    if (makeVisible) {
        ActivateFrame();
        if (m_activeViewWindow)
            m_activeViewWindow->setFocus(Qt::OtherFocusReason);
    }
    OnUpdateFrameTitle(true);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    switch (nCmdShow) {
    case SW_HIDE:
        hide();
        return;
    // SW_HIDE and SW_SHOWMINIMIZED return before raise and activateWindow; the other cases bring
    // the frame to the front.
    case SW_SHOWMAXIMIZED:
        // Without a window manager a maximised state alone changes no size.
        if (QScreen* display = screen())
            setGeometry(display->availableGeometry());
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
        showMinimized();
        return;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        showNormal();
        break;
    default:
        show();
        break;
    }
    raise();
    activateWindow();
}

// A document titled T gives "T - " followed by the application name. An empty document title, or
// addToTitle false, gives the application name alone.
void CFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    const QString application = AfxGetAppName();
    CDocument* document = GetActiveDocument();
    const QString title = addToTitle && document && !document->GetTitle().isEmpty()
                              ? document->GetTitle() + " - " + application
                              : application;
    // This runs on every idle pass, so the title is set only when it differs.
    if (windowTitle() != title)
        setWindowTitle(title);
}

bool CFrameWnd::OnToolTipText(unsigned, QString&)
{
    return false;
}

// The first line of the resource string is the status prompt: "Open a file\nOpen" gives "Open a
// file".
QString CFrameWnd::GetMessageString(unsigned id) const
{
    return ModuleResources::LoadString(id).section('\n', 0, 0);
}

// The tip is the second line, "Open" in the example above; a string with no newline gives no tip.
QString CFrameWnd::GetToolTipString(unsigned id)
{
    const QString prompt = ModuleResources::LoadString(id);
    return prompt.contains('\n') ? prompt.section('\n', 1, 1) : QString();
}

// The first target that handles the command ends the search, so a view handler hides a frame or
// application handler for the same id.
bool CFrameWnd::OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI)
{
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, pCmdUI))
        return true;
    if (CCmdTarget::OnCmdMsg(id, code, pCmdUI))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, pCmdUI);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // An update handler that shows a box would start a nested loop, which
    // blocks and would come back here.
    if (m_inIdleUpdate || !isVisible())
        return;
    // The flag is set before any update handler runs, so a nested loop's aboutToBlock returns at
    // the guard above.
    m_inIdleUpdate = true;
    for (CToolBar* bar : findChildren<CToolBar*>())
        if (bar->isVisible())
            bar->OnUpdateCmdUI(this);
    if (CStatusBar* bar = GetStatusBar(); bar && bar->isVisible())
        bar->OnUpdateCmdUI(this);
    OnUpdateFrameTitle(true);
    m_inIdleUpdate = false;
}

void CFrameWnd::OnInitMenuPopup(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const QVariant id = action->property(kCommandId);
        // Submenus are skipped here; fill connected their own aboutToShow.
        if (!id.isValid() || action->menu())
            continue;
        // Each item gets a fresh CCmdUI, so a state that no handler sets falls back to what CCmdUI
        // holds by default.
        CCmdUI state(id.toUInt());
        state.DoUpdate(this);
        ApplyState(action, state);
    }
}

// Enable is always applied. Check and text change only when a handler set them, and an action once
// made checkable stays checkable.
void CFrameWnd::ApplyState(QAction* action, const CCmdUI& state)
{
    action->setEnabled(state.IsEnabled());
    if (state.IsCheckSet()) {
        action->setCheckable(true);
        action->setChecked(state.GetCheck() != 0);
    }
    if (state.IsTextSet())
        action->setText(state.GetText());
}

void CFrameWnd::BuildMenu(unsigned resourceId)
{
    const auto* popups = ModuleResources::FindMenu(resourceId);
    if (!popups)
        return;
    // Adds the items of one popup, submenus included.
    std::function<void(QMenu*, const std::vector<ModuleResources::MenuItem>&)> fill =
        [&](QMenu* menu, const std::vector<ModuleResources::MenuItem>& items) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnInitMenuPopup(menu); });
            for (const auto& item : items) {
                if (item.IsSeparator()) {
                    menu->addSeparator();
                } else if (!item.items.empty()) {
                    fill(menu->addMenu(item.text), item.items);
                } else {
                    QAction* action = menu->addAction(item.text);
                    const unsigned id = item.id;
                    action->setProperty(kCommandId, id);
                    action->setStatusTip(GetMessageString(id));
                    if (item.checked) {
                        action->setCheckable(true);
                        action->setChecked(true);
                    }
                    connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
                }
            }
        };
    for (const auto& popup : *popups)
        fill(menuBar()->addMenu(popup.text), popup.items);
}

void CFrameWnd::BuildAccelerators(unsigned resourceId)
{
    const auto* keys = ModuleResources::FindAccelerators(resourceId);
    if (!keys)
        return;
    // Window shortcuts of the frame act before the focused child sees the key;
    // whether the command may run is asked when the key is pressed.
    for (const auto& key : *keys) {
        // The actions are owned by the frame and added to it, so their shortcuts work wherever the
        // focus is in this window.
        auto* action = new QAction(this);
        action->setShortcut(key.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setProperty(kCommandId, key.id);
        const unsigned id = key.id;
        connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        addAction(action);
    }
}

CStatusBar* CFrameWnd::GetStatusBar() const
{
    return findChild<CStatusBar*>();
}

void CFrameWnd::OnBarCheck(unsigned id)
{
    if (QWidget* bar = GetDlgItem(id))
        bar->setVisible(!bar->isVisible());
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    QWidget* bar = GetDlgItem(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    // isVisibleTo(this) keeps the check right even while the frame itself is hidden.
    pCmdUI->SetCheck(bar && bar->isVisibleTo(this) ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // The key indicators are always shown disabled.
    pCmdUI->Enable(false);
}

bool CFrameWnd::event(QEvent* event)
{
    // Prompts go to the message pane; with none it shows the idle message.
    if (event->type() == QEvent::StatusTip) {
        if (CStatusBar* bar = GetStatusBar()) {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            bar->SetMessageText(tip.isEmpty() ? ModuleResources::LoadString(AFX_IDS_IDLEMESSAGE) : tip);
        }
        // Answering true even without a status bar keeps QMainWindow from handling the tip with
        // its own status bar.
        return true;
    }
    return QMainWindow::event(event);
}

CFrameWnd* CFrameWnd::GetParentFrame(const QWidget* widget)
{
    // The search starts at the parent, so passing a frame finds its enclosing frame, not the frame
    // itself; a null widget gives null.
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (auto* frame = qobject_cast<CFrameWnd*>(parent))
            return frame;
    return nullptr;
}
