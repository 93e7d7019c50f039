/*
 * Owns at most one document and tracks its frame through a guarded pointer. OpenDocumentFile
 * either reruns OnNewDocument and the initial update on the open pair, or builds a document, then
 * a frame whose views come from the creation context, then runs OnNewDocument. It deletes whatever
 * it made when a step fails. The frame deletes itself on close, and its destroyed signal clears
 * both the frame and the document.
 */
#include "platform/framework/CSingleDocTemplate.h"

#include "platform/framework/CCreateContext.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/Document.h"
#include "platform/framework/MessageBoxPresenter.h"

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, DocumentFactory document, FrameFactory frame,
                                       ViewFactory view)
    : m_resourceId(resourceId), m_makeDocument(std::move(document)), m_makeFrame(std::move(frame)),
      m_makeView(std::move(view))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // Disconnecting first stops the frame's deletion from calling back into this template while it
    // is being destroyed.
    QObject::disconnect(m_frameDestroyed);
    delete m_frame.data();
    m_document.reset();
}

CDocument* CSingleDocTemplate::OpenDocumentFile()
{
    if (m_document && m_frame) {
        if (!m_document->OnNewDocument())
            return nullptr;
        m_frame->InitialUpdateFrame(m_document.get(), true);
        return m_document.get();
    }

    // An absent factory, or one that returns null, fails quietly; only a frame that cannot be made
    // or loaded shows the message.
    std::unique_ptr<CDocument> document(m_makeDocument ? m_makeDocument() : nullptr);
    if (!document)
        return nullptr;
    CFrameWnd* frame = m_makeFrame ? m_makeFrame() : nullptr;
    CCreateContext context{document.get(), m_makeView};
    if (!frame || !frame->LoadFrame(m_resourceId, &context)) {
        delete frame;
        AfxMessageBox(QStringLiteral("Failed to create empty document."), MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // On this failure the document is freed when the unique_ptr goes out of scope.
    if (!document->OnNewDocument()) {
        delete frame;
        return nullptr;
    }

    // The template keeps the pair only after every step has succeeded, so a failure never replaces
    // an open document.
    m_document = std::move(document);
    m_frame = frame;
    // Closing the main window ends the document too.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_frameDestroyed = QObject::connect(frame, &QObject::destroyed, [this] { OnFrameDestroyed(); });
    if (CWinApp* app = AfxGetApp())
        app->SetMainWnd(frame);
    frame->InitialUpdateFrame(m_document.get(), true);
    return m_document.get();
}

void CSingleDocTemplate::OnFrameDestroyed()
{
    m_frame = nullptr;
    m_document.reset();
}
