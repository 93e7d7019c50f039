#pragma once
// Stand-in for the framework's creation context: what a frame (or a splitter
// inside it) needs to create views of a document.

#include <functional>

class CDocument;
class CView;
class QWidget;

struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    // Creates the template's view as a child of parent; null on failure.
    std::function<CView*(QWidget* parent)> m_pNewViewClass;
};
