#pragma once
// The values the data-access layer and its callers pass to the database
// engine (cursor, lock, command kind, state, cursor location, search).

enum CursorTypeEnum : int {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum : int {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};

enum CommandTypeEnum : int {
    adCmdUnspecified = -1,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4,
    adCmdUnknown = 8,
};

enum ObjectStateEnum : long { adStateClosed = 0, adStateOpen = 1 };

enum CursorLocationEnum : long { adUseServer = 2, adUseClient = 3 };

enum SearchDirectionEnum : int { adSearchBackward = -1, adSearchForward = 1 };

enum FilterGroupEnum : long { adFilterNone = 0 };

enum ExecuteOptionEnum : long { adOptionUnspecified = -1 };

// Bookmark of the current record, the start of a Find.
constexpr long adBookmarkCurrent = 0;
