#pragma once
// Stand-in for the framework's command-update object: one menu item, toolbar
// button, key or status pane asks the command route what it should show.
// The object records what the update handler asked for; the shell applies it
// to the widget afterwards.

#include <QString>

class CCmdTarget;

class CCmdUI {
public:
    explicit CCmdUI(unsigned id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    unsigned m_nID;

    virtual void Enable(bool on = true);
    // 0 = no check mark, 1 = check mark.
    virtual void SetCheck(int check = 1);
    virtual void SetText(const QString& text);

    // Asks the route for the state of m_nID: its update handler first; with no
    // update handler (or one that does not decide) the command is enabled when
    // some target handles it and disabled when nothing maps it. Returns the
    // resulting enabled state. With disableIfNoHandler false an unmapped id
    // keeps its enabled state (status panes).
    bool DoUpdate(CCmdTarget* target, bool disableIfNoHandler = true);

    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }
    bool IsCheckSet() const { return m_checkSet; }
    const QString& GetText() const { return m_text; }
    bool IsTextSet() const { return m_textSet; }

private:
    bool m_enabled = true;
    bool m_enableChanged = false;
    int m_check = 0;
    bool m_checkSet = false;
    QString m_text;
    bool m_textSet = false;
};
