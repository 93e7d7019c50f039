#pragma once
// Command targets for the shell tests: a view window, a document, a frame and
// an application whose command maps a test fills at run time, and which log
// what ran in one shared list.

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"

#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using CallLog = std::vector<std::string>;

// Adds run-time command map entries to a command target; each handler that
// runs writes "<name> <id>" to the log.
template <class Base>
class Recording : public Base {
public:
    template <class... Args>
    explicit Recording(std::string name, CallLog* log, Args&&... args)
        : Base(std::forward<Args>(args)...), m_name(std::move(name)), m_log(log)
    {
    }

    void Handle(unsigned id) { this->MapCommandRange(id, id, &Recording::OnCommand); }
    void Update(unsigned id, std::function<void(CCmdUI*)> rule)
    {
        m_rules[id] = std::move(rule);
        this->MapUpdateCommandRange(id, id, &Recording::OnUpdate);
    }

protected:
    void Log(const std::string& text)
    {
        if (m_log)
            m_log->push_back(m_name + " " + text);
    }

private:
    void OnCommand(unsigned id) { Log(std::to_string(id)); }
    void OnUpdate(CCmdUI* ui) { m_rules.at(ui->m_nID)(ui); }

    std::string m_name;
    CallLog* m_log;
    std::map<unsigned, std::function<void(CCmdUI*)>> m_rules;
};

// A plain view window: logs its updates and the keys that reach it.
class ViewWindow : public QWidget, public CView {
public:
    explicit ViewWindow(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

    void OnUpdate(CView* sender, int hint) override { updates.emplace_back(sender, hint); }
    void OnInitialUpdate() override
    {
        initialUpdates++;
        CView::OnInitialUpdate();
    }

    std::vector<std::pair<CView*, int>> updates;
    int initialUpdates = 0;
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

using TestView = Recording<ViewWindow>;

class TestDocument : public Recording<CDocument> {
public:
    explicit TestDocument(CallLog* log) : Recording<CDocument>("document", log) { Log("constructed"); }
    bool failNew = false;

    bool OnNewDocument() override
    {
        Log("new");
        return !failNew && CDocument::OnNewDocument();
    }
};

class TestFrame : public Recording<CFrameWnd> {
public:
    using Recording<CFrameWnd>::Recording;
    bool failCreate = false;

    void ActivateFrame(int nCmdShow = -1) override
    {
        Log("activate");
        CFrameWnd::ActivateFrame(nCmdShow);
    }
    void OnUpdateFrameTitle(bool addToTitle) override
    {
        Log("title");
        CFrameWnd::OnUpdateFrameTitle(addToTitle);
    }

protected:
    int OnCreate(CCreateContext* context) override
    {
        Log("create");
        return failCreate ? -1 : CFrameWnd::OnCreate(context);
    }
};

class TestApp : public Recording<CWinApp> {
public:
    TestApp(CallLog* log) : Recording<CWinApp>("app", log, QStringLiteral("SPIRENCO-tests")) {}
};
