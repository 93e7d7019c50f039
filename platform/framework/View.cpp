/*
 * Removes a view from its document when the view is destroyed, and passes commands the view does
 * not handle on to its document.
 */
#include "platform/framework/View.h"

#include "platform/framework/Document.h"

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

bool CView::OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI)
{
    if (CCmdTarget::OnCmdMsg(id, code, pCmdUI))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, pCmdUI);
}
