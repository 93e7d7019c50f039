/*
 * Builds one fixed set of window flags and replaces a dialog's own flags with it.
 */
#include "platform/framework/DialogFrame.h"

#include <QWidget>

Qt::WindowFlags DialogFrame::Flags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

void DialogFrame::Apply(QWidget& dialog)
{
    dialog.setWindowFlags(Flags());
}
