#pragma once
// Stand-in for the framework's status bar: a message pane followed by
// indicator panes, each sized by its string and filled by the idle update
// through the frame's route. A disabled pane shows no text.

#include <QStatusBar>
#include <vector>

class CCmdTarget;
class CFrameWnd;
class QLabel;

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    CStatusBar(CFrameWnd* owner, unsigned id);

    // One pane per id; ID_SEPARATOR (0) is the stretching message pane. An
    // indicator pane is as wide as its string's text. False when ids is empty.
    bool SetIndicators(const unsigned* ids, int count);

    int CommandToIndex(unsigned id) const;
    // The text the pane shows now.
    QString GetPaneText(int index) const;
    void SetPaneText(int index, const QString& text);
    // The message pane (pane 0).
    void SetMessageText(const QString& text);

    void OnUpdateCmdUI(CCmdTarget* target);

private:
    struct Pane {
        unsigned id;
        QLabel* label;
        QString text;
        bool enabled;
    };
    void Show(Pane& pane);

    std::vector<Pane> m_panes;
};
