/*
 * Keeps the panes in a row-major vector, index row * cols + col, with null entries for panes not
 * yet made. QSplitter holds only the made panes, in the same order, so a pane's splitter position
 * is the count of made panes before its index. Initial sizes are kept per index and turned into
 * stretch factors and sizes each time a pane is made or a size is set. An application-wide focus
 * watch makes a focused pane the frame's active view, and ActivateNext walks the same vector.
 */
#include "platform/framework/CSplitterWnd.h"

#include "platform/framework/CCreateContext.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"

#include <QApplication>
#include <algorithm>

CSplitterWnd::CSplitterWnd()
{
    // Dragging a bar can never shrink a pane to nothing.
    setChildrenCollapsible(false);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

CSplitterWnd::~CSplitterWnd()
{
    // The panes go after this part of the splitter: their focus changes must
    // not reach it.
    disconnect(m_focusWatch);
    m_panes.clear();
}

bool CSplitterWnd::CreateStatic(QWidget* parent, int rows, int cols, unsigned id)
{
    // Grids of 1 x 1, 1 x N and N x 1 pass; 2 x 2 is refused.
    if (rows < 1 || cols < 1 || (rows > 1 && cols > 1))
        return false;
    m_rows = rows;
    m_cols = cols;
    m_panes.assign(rows * cols, nullptr);
    m_initialSize.assign(rows * cols, -1);
    // One row lays the panes side by side, and one column stacks them.
    setOrientation(rows == 1 ? Qt::Horizontal : Qt::Vertical);
    setParent(parent);
    CFrameWnd::SetDlgCtrlID(this, id);
    setGeometry(0, 0, 0, 0);
    show();
    return true;
}

bool CSplitterWnd::CreateView(int row, int col, const ViewFactory& makeView, QSize initialSize, CCreateContext* context)
{
    // An empty factory, a pane outside the grid or one already made all fail before any view
    // exists.
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols || m_panes[Index(row, col)] || !makeView)
        return false;
    CView* view = makeView(this);
    // A view that is not a widget is deleted and its pane stays empty.
    auto* window = dynamic_cast<QWidget*>(view);
    if (!window) {
        delete view;
        return false;
    }
    // Panes stand in grid order whatever order they are made in.
    const int index = Index(row, col);
    // In a 1 x 3 grid with panes 0 and 2 made, creating pane 1 counts one made pane before it and
    // inserts it at position 1.
    int position = 0;
    for (int before = 0; before < index; ++before)
        position += m_panes[before] ? 1 : 0;
    insertWidget(position, window);
    m_panes[index] = view;
    // Only the width counts for one row, and only the height for one column; -1 there leaves the
    // pane to stretch.
    m_initialSize[index] = m_rows == 1 ? initialSize.width() : initialSize.height();
    // Without a context or document, the view is made but attached to no document.
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(view);
    window->show();
    ApplyInitialSizes();
    return true;
}

void CSplitterWnd::SetColumnInfo(int col, int width)
{
    // col is used directly as a pane index, so it also picks a row in a one-column splitter.
    if (col < 0 || col >= static_cast<int>(m_initialSize.size()))
        return;
    m_initialSize[col] = width;
    ApplyInitialSizes();
}

CView* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return nullptr;
    return m_panes[Index(row, col)];
}

CView* CSplitterWnd::GetActivePane() const
{
    const CFrameWnd* frame = CFrameWnd::GetParentFrame(this);
    CView* active = frame ? frame->GetActiveView() : nullptr;
    // An active view outside this splitter, or none at all, gives null.
    return active && std::find(m_panes.begin(), m_panes.end(), active) != m_panes.end() ? active : nullptr;
}

void CSplitterWnd::ActivateNext(bool previous)
{
    CFrameWnd* frame = CFrameWnd::GetParentFrame(this);
    const int count = static_cast<int>(m_panes.size());
    if (!frame || count == 0)
        return;
    const auto found = std::find(m_panes.begin(), m_panes.end(), GetActivePane());
    // With no active pane the walk starts from index 0, so going forward it tries index 1 first.
    int index = found == m_panes.end() ? 0 : static_cast<int>(found - m_panes.begin());
    // A step of count - 1 is one step back modulo count without a negative remainder: with 3
    // panes, index 0 goes back to 2.
    const int step = previous ? count - 1 : 1;
    // Empty slots are skipped within count tries; when the active pane is the only one made, the
    // walk comes back to it.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step) % count;
        if (m_panes[index]) {
            frame->SetActiveView(m_panes[index]);
            return;
        }
    }
}

void CSplitterWnd::ApplyInitialSizes()
{
    // Panes with a size keep it as the splitter grows; the others share the
    // rest.
    QList<int> sizes;
    for (int index = 0; index < static_cast<int>(m_panes.size()); ++index) {
        if (!m_panes[index])
            continue;
        const int size = m_initialSize[index];
        // The stretch index is the splitter position, not the grid index, because empty slots add
        // nothing. Sizes {200, -1} give stretch factors 0 and 1 and sizes {200, 0}, so the second
        // pane takes whatever room is left.
        setStretchFactor(static_cast<int>(sizes.size()), size < 0 ? 1 : 0);
        sizes.append(size < 0 ? 0 : size);
    }
    setSizes(sizes);
}

void CSplitterWnd::OnFocusChanged(QWidget* now)
{
    // Focus leaving the application gives null; a hidden splitter ignores focus changes.
    if (!now || !isVisible())
        return;
    CFrameWnd* frame = CFrameWnd::GetParentFrame(this);
    if (!frame)
        return;
    for (CView* pane : m_panes) {
        auto* window = dynamic_cast<QWidget*>(pane);
        // Focus on a pane or on any widget inside it counts, and the frame is changed only when
        // the pane is not already active.
        if (window && (window == now || window->isAncestorOf(now))) {
            if (frame->GetActiveView() != pane)
                frame->SetActiveView(pane, false);
            return;
        }
    }
}
