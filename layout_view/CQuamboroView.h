#pragma once
// The circuit layout view: the open coil as a grid of tube circles with row
// and tube numbers, a rectangle around the grid, the ends of every circuit
// filled, the bends and end connections of the stored circuits, and the
// circuit the user is drawing. In multi-circuit mode it shows, instead of
// the grid and the lines, one end of each circuit coloured by the gas
// circuit of the selected multi-circuit set.

#include "layout_view/CZoomView.h"
#include "layout_view/CircuitDrawingTool.h"
#include "platform/drawing/CBrush.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/CPen.h"

#include <QPoint>
#include <vector>

class CVumoDoc;
class LayoutGeometry;
class CircuitLineRules;

class CQuamboroView : public CZoomView {
    Q_OBJECT
public:
    // Which line DrawConnection draws.
    enum ConnectionKind : int { kBend = 0, kEndConnection = 1 };

    explicit CQuamboroView(QWidget* parent = nullptr);
    ~CQuamboroView() override;

    CVumoDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // The rectangle around the grid.
    void DrawCoilOutline(CDC* pDC);
    // The bends and end connections of every stored circuit of the open
    // coil, as the document parted its COORDINATE rows into circuits.
    void DrawCircuitLines(CDC* pDC);
    // One bend (kind kBend) or end connection (kEndConnection) on a side,
    // with a bridge of height r when r is not 0. The pen of the side and
    // kind stays selected afterwards.
    void DrawConnection(double x1, double y1, double x2, double y2, bool side, CDC* pDC, int r, int kind);

    // The zoom commands.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomToFit();
    void OnStandardZoom();
    // The standard zoom again when the open coil is not the one the view
    // last laid out, or its size has changed since (another command, a coil
    // dialog or the other layout view changed it).
    void FollowOpenCoil();

    // Drawing circuits with the mouse.
    // The tube under a client point as (X + 1, Y + 1), or (-1, -1).
    QPoint HitTestTube(QPoint point);
    void OnAddCircuit();
    void OnUpdateAddCircuit(CCmdUI* pCmdUI);
    // Stores the tubes clicked so far as a circuit (callers then stop drawing).
    void FinishCircuit();
    // Esc.
    void OnFinishCircuit();
    // Key C.
    void OnRemoveLastTube();
    void OnUpdateRemoveLastTube(CCmdUI* pCmdUI);
    // The frame is about to show this view again: drawing stops unstored and
    // the zoom starts afresh. Answers 1.
    long OnViewShown();
    // A drawing left behind by a change of coil is dropped before the repaint.
    void OnUpdate(CView* sender, int hint) override;

    // Editing the layout and the coil; the context menu on a tube selects
    // the circuit the menu's commands act on.
    void OnRemoveCircuit();
    void OnUpdateRemoveCircuit(CCmdUI* pCmdUI);
    void OnClearLayout();
    void OnUpdateClearLayout(CCmdUI* pCmdUI);
    void OnDeleteCoil();
    void OnBendView();
    void OnUpdateBendView(CCmdUI* pCmdUI);
    void OnSecondRowUp();
    void OnUpdateSecondRowUp(CCmdUI* pCmdUI);
    // Sends the frame UWM_SWITCH_VIEW, then the hint to the other views.
    void OnMultiCircuitMode();
    void OnUpdateMultiCircuitMode(CCmdUI* pCmdUI);

    // Copying and pasting circuits through the circuit clipboard.
    void OnCopyCircuit();
    void OnUpdateCopyCircuit(CCmdUI* pCmdUI);
    void OnAddCircuitToSelection();
    void OnPasteCircuit();
    void OnUpdatePasteCircuit(CCmdUI* pCmdUI);
    void OnCreateSymmetricCircuit();
    void OnCreateMirroredSymmetricCircuit();
    void OnGenerateSymmetricForAll();
    void OnGenerateMirroredSymmetricForAll();

    // The coil dialogs: File New, Coil information, File Open.
    void OnNewCoil();
    void OnCoilInformation();
    void OnOpenCoil();
    // Enabled while a coil is open.
    void OnUpdateCoilOpen(CCmdUI* pCmdUI);

    // Printing: the print options dialog before every print and preview,
    // then one page with the drawing turned a quarter turn; the standard
    // zoom afterwards.
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // On a printing context the room is the coil height of the print
    // options by the page width; otherwise as the zoom view fits.
    void FitAspectRatio(CDC* pDC, const QSize& logical, QSize& device, QPoint& offset) override;
    // Centred across the page, the distance from the top below its top.
    void GetPrintOrigin(QPoint& origin, CDC* pDC) override;
    // Zoom to fit, then the print preview.
    virtual void OnFilePrintPreview();

    // Fields shared with the mouse drawing, editing, copying and printing.
    int m_printTopDistance = 0;
    int m_printHeight = 0;
    CPen m_outlinePen;
    CPen m_gridPen;
    CPen m_hiddenBendPen;
    CPen m_bendPen;
    CPen m_connectionPen;
    bool m_appendToClipboard = false;
    bool m_pasteSymmetric = false;
    bool m_pasteMirrored = false;
    // The tube under the last context menu as (X + 1, Y + 1), or (-1, -1).
    QPoint m_menuTube{0, 0};
    bool m_staggerSideCopy = false;
    // Bend view: lines of side 1 solid, those of side 0 dashed.
    bool m_showOtherBendSide = false;
    // A click or a removed tube asks for a repaint of the circuit being
    // drawn; the paint clears it. The circuit being drawn is painted on every
    // paint while it has tubes, so scrolling or zooming never hides it.
    int m_redrawCurrentCircuit = 0;
    // Tubes still to click; 0 = not drawing.
    int m_tubesToPlace = 0;
    int m_tubesPerCircuit = 0;
    // Tubes of the circuit being drawn in click order, as (X + 1, Y + 1).
    std::vector<QPoint> m_currentCircuit;
    // Copied circuits as tube positions, separated by (-1, -1).
    std::vector<QPoint> m_circuitClipboard;
    CFont m_numberFont;

protected:
    // White, over the whole client area.
    bool OnEraseBkgnd(CDC* pDC) override;
    // A view shown again, or for the first time, follows the open coil.
    void showEvent(QShowEvent* event) override;
    void OnLButtonUp(unsigned flags, QPoint point) override;
    // Ends the circuit being drawn; otherwise raises the context menu.
    void OnRButtonUp(unsigned flags, QPoint point) override;
    // A mouse-raised context menu comes with the right button's release.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Menu 102, or 129 in multi-circuit mode; (-1, -1) asks from the keyboard.
    void OnContextMenu(QPoint screenPoint) override;
    long WindowProc(unsigned message, unsigned long wParam, long lParam) override;

private:
    void DrawGridAndNumbers(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry);
    void DrawEndFills(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry);
    void DrawMultiCircuitEnds(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry);
    void DrawCurrentCircuit(CDC* pDC, const LayoutGeometry& geometry);
    // The two end lines of a circuit; a pen saved around a left-frame end
    // with the header on the opposite side is left in savedPen.
    void DrawEndConnections(CDC* pDC, const CircuitLineRules& rules, const QPoint& firstTube, bool firstShifted,
                            const QPoint& lastTube, bool lastShifted, int side, CPen*& savedPen);
    static void DrawTube(CDC* pDC, const LayoutGeometry& geometry, const QPoint& tube);

    // While a circuit of the open coil is being drawn.
    bool IsDrawing() const;
    // Copies the selected circuit and pastes its image.
    void PasteImageOfSelected(bool mirrored);

    // The extents of the open coil at the standard zoom.
    QSize StandardExtents() const;

    // What the last standard zoom laid out: the coil and its extents.
    int m_laidOutCoil = -1;
    QSize m_laidOutExtents;

    // The drawing rules, over the drawing fields above.
    CircuitDrawingTool m_drawing{{m_tubesToPlace, m_tubesPerCircuit, m_currentCircuit, m_redrawCurrentCircuit}};
};
