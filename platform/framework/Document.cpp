/*
 * Keeps a document's view list and each view's back pointer in step, so a view is in at most one
 * document's list; updates go out over a snapshot of that list.
 */
#include "platform/framework/Document.h"

#include "platform/framework/View.h"

#include <algorithm>

CDocument::CDocument(QObject* parent) : QObject(parent) {}

CDocument::~CDocument()
{
    // Clearing the back pointer stops a surviving view's destructor from calling RemoveView on
    // this destroyed document.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view)
{
    if (!view || view->m_pDocument == this)
        return;
    if (view->m_pDocument)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, int hint)
{
    // A copy: a view may leave or join while it updates.
    const std::vector<CView*> views = m_views;
    for (CView* view : views)
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint);
}

void CDocument::SetTitle(const QString& title)
{
    m_title = title;
    emit titleChanged();
}

bool CDocument::OnNewDocument()
{
    return true;
}
