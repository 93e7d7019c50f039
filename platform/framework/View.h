#pragma once
// Stand-in for the framework's view as its document and frame see it. The
// widget side (scrolling, painting) lives in the scroll-view stand-in, which
// derives from a Qt widget and from this class.

#include "platform/framework/CommandTarget.h"

class CDocument;

class CView : public CCmdTarget {
public:
    CView() = default;
    // Leaves its document, so the document never calls a destroyed view.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called once, after the document is ready and before the frame is shown.
    // The default treats it as a plain update.
    virtual void OnInitialUpdate();
    // The document changed; sender is the view that caused it (or null) and
    // hint says what changed (0 = anything). An unknown hint is a plain update.
    virtual void OnUpdate(CView* sender, int hint) = 0;

    // The view's own map first, then its document's.
    bool OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI) override;

    // Private window messages sent to the view (by the frame); the answer of
    // WindowProc is returned. The default answers 0: not handled.
    long SendMessage(unsigned message, unsigned long wParam = 0, long lParam = 0)
    {
        return WindowProc(message, wParam, lParam);
    }

protected:
    virtual long WindowProc(unsigned message, unsigned long wParam, long lParam) { return 0; }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
