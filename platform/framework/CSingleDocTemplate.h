#pragma once
// Stand-in for the framework's single-document template: it ties one
// document class, one frame class and one view class together and runs the
// new-document step that creates them.

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;
class QWidget;

class CSingleDocTemplate {
public:
    using DocumentFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*(QWidget* parent)>;

    CSingleDocTemplate(unsigned resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    // Destroys the frame with its views, then the document.
    ~CSingleDocTemplate();

    // The new-document step, in this order: construct the document, create
    // the frame from the resource id (its views inside), run the document's
    // OnNewDocument, make the frame the main window, send the initial
    // updates, activate the frame, apply the title rule. With a document
    // already open only OnNewDocument and the initial updates run again.
    // Null when a step failed; a failed start leaves no frame or document.
    CDocument* OpenDocumentFile();

    CDocument* GetDocument() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame; }
    unsigned GetResourceId() const { return m_resourceId; }

private:
    void OnFrameDestroyed();

    unsigned m_resourceId;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::unique_ptr<CDocument> m_document;
    QPointer<CFrameWnd> m_frame;
    QMetaObject::Connection m_frameDestroyed;
};
