#pragma once
// Stand-in for the framework's command targets and their message maps.
//
// A target fills its command map in its constructor:
//     MapCommand(ID_DATABASE_SETTINGS, &CVumoDoc::OnDatabaseSettings);
//     MapUpdateCommand(ID_BEND_VIEW, &CQuamboroView::OnUpdateBendView);
// Entries mapped later win over earlier ones for the same id, so a derived
// class's constructor overrides the entries of its base.
//
// A command travels along a route of targets (view, document, frame,
// application); OnCmdMsg is overridden by the targets that pass it on.

#include "platform/framework/CmdUI.h"

#include <functional>
#include <vector>

// What OnCmdMsg is asked to do with a command id.
enum CommandCode : int {
    CN_COMMAND = 0,            // run the handler
    CN_UPDATE_COMMAND_UI = -1, // run the update handler on the CCmdUI
    CN_QUERY_HANDLER = -2,     // only answer whether some target handles the id
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Offers the command to this target and, in overrides, to the targets it
    // routes to, in order. True when a target took it (ran the handler, ran
    // the update handler, or has a handler for CN_QUERY_HANDLER).
    virtual bool OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI);

    // Runs a command chosen from a menu, toolbar button or key through this
    // target's route. The update state is asked first: a disabled command, or
    // one nothing maps, does not run. True when the command ran.
    bool ExecuteCommand(unsigned id);

protected:
    template <class T>
    void MapCommand(unsigned id, void (T::*handler)())
    {
        T* self = static_cast<T*>(this);
        AddEntry(id, id, false, [self, handler](unsigned, CCmdUI*) { (self->*handler)(); });
    }
    template <class T>
    void MapCommandRange(unsigned first, unsigned last, void (T::*handler)(unsigned))
    {
        T* self = static_cast<T*>(this);
        AddEntry(first, last, false, [self, handler](unsigned id, CCmdUI*) { (self->*handler)(id); });
    }
    template <class T>
    void MapUpdateCommand(unsigned id, void (T::*update)(CCmdUI*))
    {
        T* self = static_cast<T*>(this);
        AddEntry(id, id, true, [self, update](unsigned, CCmdUI* ui) { (self->*update)(ui); });
    }
    template <class T>
    void MapUpdateCommandRange(unsigned first, unsigned last, void (T::*update)(CCmdUI*))
    {
        T* self = static_cast<T*>(this);
        AddEntry(first, last, true, [self, update](unsigned, CCmdUI* ui) { (self->*update)(ui); });
    }

    // Looks in this target's own map only (what the base OnCmdMsg does).
    bool DispatchOwnCommand(unsigned id, int code, CCmdUI* pCmdUI);

private:
    struct Entry {
        unsigned first;
        unsigned last;
        bool update;
        std::function<void(unsigned, CCmdUI*)> call;
    };
    void AddEntry(unsigned first, unsigned last, bool update, std::function<void(unsigned, CCmdUI*)> call);
    const Entry* Find(unsigned id, bool update) const;

    std::vector<Entry> m_commandMap;
};
