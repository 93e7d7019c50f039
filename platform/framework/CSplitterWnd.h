#pragma once
// Stand-in for the framework's static splitter: a fixed row (or column) of
// panes, each a view of the frame's document created with its creation
// context, with bars the user can drag between them. A pane given an initial
// width keeps it when the splitter grows; the last pane takes the rest. A
// pane that takes the focus becomes its frame's active view, as a click in a
// view activates it.

#include <QSize>
#include <QSplitter>
#include <functional>
#include <vector>

class CView;
class QWidget;
struct CCreateContext;

class CSplitterWnd : public QSplitter {
    Q_OBJECT
public:
    using ViewFactory = std::function<CView*(QWidget* parent)>;

    CSplitterWnd();
    ~CSplitterWnd() override;

    // Makes the splitter a child of parent with the control id, rows x cols
    // panes still to create, and no size. One row or one column only; false
    // for any other grid.
    bool CreateStatic(QWidget* parent, int rows, int cols, unsigned id);
    // Creates the view of one pane and attaches it to the context's document.
    // The pane's initial width (one row) or height (one column) is taken from
    // initialSize; -1 leaves it to the layout. False when the pane is outside
    // the grid, already made, or the view could not be created.
    bool CreateView(int row, int col, const ViewFactory& makeView, QSize initialSize, CCreateContext* context);

    // Sets the width of a column of a one-row splitter (or the height of a
    // row of a one-column one), kept as the splitter grows.
    void SetColumnInfo(int col, int width);
    // The view of a pane, or null.
    CView* GetPane(int row, int col) const;
    // The frame's active view when it is one of the panes, else null.
    CView* GetActivePane() const;
    // Makes the pane after (or before) the active pane, round the grid, the
    // frame's active view, as F6 and Shift+F6 do.
    void ActivateNext(bool previous = false);
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_cols; }

    // The splitter handles no private message: it answers 0.
    long SendMessage(unsigned message, unsigned long wParam = 0, long lParam = 0) { return 0; }

private:
    int Index(int row, int col) const { return row * m_cols + col; }
    void ApplyInitialSizes();
    void OnFocusChanged(QWidget* now);

    int m_rows = 0;
    int m_cols = 0;
    std::vector<CView*> m_panes;    // by index, null until created
    std::vector<int> m_initialSize; // by index, -1 for "the rest"
    QMetaObject::Connection m_focusWatch;
};
