#pragma once
// The folder chooser: a file dialog that lets the user confirm only a folder
// of the file system. Made on the stack for each use.

#include <QString>

class QWidget;

class CChooseDirDlg {
public:
    // Asks for a folder, opening on `folder` when it is not empty. True when
    // the user chose an existing folder, whose full path (native separators)
    // then replaces `folder`; false when cancelled, leaving it as it was.
    bool GetDirectory(QString& folder, QWidget* parent, const QString& title);
};
