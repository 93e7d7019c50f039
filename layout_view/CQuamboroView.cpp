/*
 * Sets up the layout view's five pens and routes each menu command to its handler. For the
 * commands that have a second handler, that handler decides the command's state. The cached
 * drawing in m_drawing is discarded when the view is shown again through UWM_VIEW_SHOWN, and when
 * a document update finds it stale, so it is not reused for an outdated document.
 */
#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "res/Resource.h"

// The view's construction, its command map and its part in the frame's
// messages. Painting, the mouse, the editing commands, the coil dialogs and
// printing each have a file of their own beside this one.

namespace {
// Black to the eye, but not RGB(0, 0, 0).
const QColor kLineColour(1, 0, 0);
// The hidden side is drawn in red with the dashed pen; every other pen uses kLineColour.
const QColor kHiddenColour(255, 0, 0);
// The hidden side's dash: 8 units drawn, 4 skipped.
const std::vector<unsigned> kHiddenDash{8, 4};
}

// The bend pen is 8 units wide and the others are 2. Only the hidden bend pen is geometric, with
// round caps and joins and the 8-on, 4-off dash.
CQuamboroView::CQuamboroView(QWidget* parent)
    : CZoomView(parent),
      m_outlinePen(PS_SOLID, 2, kLineColour),
      m_gridPen(PS_SOLID, 2, kLineColour),
      m_hiddenBendPen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 2, kHiddenColour, kHiddenDash),
      m_bendPen(PS_SOLID, 8, kLineColour),
      m_connectionPen(PS_SOLID, 2, kLineColour)
{
    // The layout always starts at the top-left corner of the window.
    m_centring = false;

    // The zoom commands are mapped with no update handler of their own.
    MapCommand(ID_ZOOM_IN, &CQuamboroView::OnZoomIn);
    MapCommand(ID_ZOOM_OUT, &CQuamboroView::OnZoomOut);
    MapCommand(ID_ZOOM_TO_FIT, &CQuamboroView::OnZoomToFit);
    MapCommand(ID_STANDARD_ZOOM, &CQuamboroView::OnStandardZoom);

    // Where an id has both maps, the update handler decides the command's state and the other
    // handler runs the command.
    MapCommand(ID_ADD_CIRCUIT, &CQuamboroView::OnAddCircuit);
    MapUpdateCommand(ID_ADD_CIRCUIT, &CQuamboroView::OnUpdateAddCircuit);
    MapCommand(ID_FINISH_CIRCUIT, &CQuamboroView::OnFinishCircuit);
    MapCommand(ID_REMOVE_LAST_TUBE, &CQuamboroView::OnRemoveLastTube);
    MapUpdateCommand(ID_REMOVE_LAST_TUBE, &CQuamboroView::OnUpdateRemoveLastTube);

    MapCommand(ID_REMOVE_CIRCUIT, &CQuamboroView::OnRemoveCircuit);
    MapUpdateCommand(ID_REMOVE_CIRCUIT, &CQuamboroView::OnUpdateRemoveCircuit);
    MapCommand(ID_CLEAR_LAYOUT, &CQuamboroView::OnClearLayout);
    MapUpdateCommand(ID_CLEAR_LAYOUT, &CQuamboroView::OnUpdateClearLayout);
    MapCommand(ID_DELETE_COIL, &CQuamboroView::OnDeleteCoil);
    // Delete coil and Coil information share the same update handler, OnUpdateCoilOpen.
    MapUpdateCommand(ID_DELETE_COIL, &CQuamboroView::OnUpdateCoilOpen);
    MapCommand(ID_BEND_VIEW, &CQuamboroView::OnBendView);
    MapUpdateCommand(ID_BEND_VIEW, &CQuamboroView::OnUpdateBendView);
    MapCommand(ID_SECOND_ROW_UP, &CQuamboroView::OnSecondRowUp);
    MapUpdateCommand(ID_SECOND_ROW_UP, &CQuamboroView::OnUpdateSecondRowUp);
    MapCommand(ID_MULTI_CIRCUIT_MODE, &CQuamboroView::OnMultiCircuitMode);
    MapUpdateCommand(ID_MULTI_CIRCUIT_MODE, &CQuamboroView::OnUpdateMultiCircuitMode);

    MapCommand(ID_COPY_CIRCUIT, &CQuamboroView::OnCopyCircuit);
    MapUpdateCommand(ID_COPY_CIRCUIT, &CQuamboroView::OnUpdateCopyCircuit);
    MapCommand(ID_ADD_CIRCUIT_TO_SELECTION, &CQuamboroView::OnAddCircuitToSelection);
    MapCommand(ID_PASTE_CIRCUIT, &CQuamboroView::OnPasteCircuit);
    MapUpdateCommand(ID_PASTE_CIRCUIT, &CQuamboroView::OnUpdatePasteCircuit);
    MapCommand(ID_CREATE_SYMMETRIC_CIRCUIT, &CQuamboroView::OnCreateSymmetricCircuit);
    MapCommand(ID_CREATE_MIRRORED_SYMMETRIC_CIRCUIT, &CQuamboroView::OnCreateMirroredSymmetricCircuit);
    MapCommand(ID_GENERATE_SYMMETRIC_FOR_ALL, &CQuamboroView::OnGenerateSymmetricForAll);
    MapCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL, &CQuamboroView::OnGenerateMirroredSymmetricForAll);

    MapCommand(ID_FILE_NEW, &CQuamboroView::OnNewCoil);
    MapCommand(ID_FILE_OPEN, &CQuamboroView::OnOpenCoil);
    MapCommand(ID_COIL_INFORMATION, &CQuamboroView::OnCoilInformation);
    MapUpdateCommand(ID_COIL_INFORMATION, &CQuamboroView::OnUpdateCoilOpen);

    MapCommand(ID_FILE_PRINT, &CQuamboroView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_DIRECT, &CQuamboroView::OnFilePrintDirect);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CQuamboroView::OnFilePrintPreview);
}

CQuamboroView::~CQuamboroView() = default;

CVumoDoc* CQuamboroView::GetDocument() const
{
    // A null base document stays null through the static_cast, so callers can still test the
    // result for null.
    return static_cast<CVumoDoc*>(CView::GetDocument());
}

void CQuamboroView::OnInitialUpdate()
{
    // No coil is open yet: a small drawing at 1:1.
    SetZoomExtents(100, 100, QSize(0, 0), QSize(0, 0));
    CZoomView::OnInitialUpdate();
}

long CQuamboroView::OnViewShown()
{
    // Drops the cached drawing before rezooming; the 1 returned is the message's result.
    m_drawing.Discard();
    OnStandardZoom();
    // Zoom to fit runs after the standard zoom, so the fitted scale is the one the view is left
    // with.
    OnZoomToFit();
    return 1;
}

void CQuamboroView::OnUpdate(CView* sender, int hint)
{
    // The staleness check runs before the base update, so a stale drawing is not kept for whatever
    // the base update triggers.
    if (const CVumoDoc* doc = GetDocument())
        m_drawing.DiscardIfStale(*doc);
    CZoomView::OnUpdate(sender, hint);
}

long CQuamboroView::WindowProc(unsigned message, unsigned long wParam, long lParam)
{
    // The frame's view-shown message is handled here; every other message goes on to the zoom
    // view.
    if (message == UWM_VIEW_SHOWN)
        return OnViewShown();
    return CZoomView::WindowProc(message, wParam, lParam);
}
