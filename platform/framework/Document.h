#pragma once
// Stand-in for the framework's document: a command target that knows its
// views and tells them when it changes. Holds no widget.

#include "platform/framework/CommandTarget.h"

#include <QObject>
#include <QString>
#include <vector>

class CView;

class CDocument : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    explicit CDocument(QObject* parent = nullptr);
    // Detaches the views still attached; it does not delete them.
    ~CDocument() override;

    // Attaches a view (detaching it from any other document first).
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }

    // Calls OnUpdate(sender, hint) on every attached view but the sender.
    void UpdateAllViews(CView* sender, int hint = 0);

    const QString& GetTitle() const { return m_title; }
    // Sets the title and emits titleChanged, on which the frame re-applies its
    // title rule.
    virtual void SetTitle(const QString& title);

    // The new-document step of start-up; false makes start-up fail.
    virtual bool OnNewDocument();

signals:
    void titleChanged();

private:
    std::vector<CView*> m_views;
    QString m_title;
};
