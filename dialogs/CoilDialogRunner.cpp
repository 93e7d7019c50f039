/*
 * Install stores two static functions in the layout view's hooks; each builds a coil dialog on the
 * given document and returns its modal result.
 */
#include "dialogs/CoilDialogRunner.h"

#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"

void CoilDialogRunner::Install()
{
    CQuamboroView::s_runCoilDataDialog = &CoilDialogRunner::RunCoilData;
    CQuamboroView::s_runCoilSearchDialog = &CoilDialogRunner::RunCoilSearch;
}

int CoilDialogRunner::RunCoilData(CVumoDoc& document)
{
    CDlgBatinfo dialog(document);
    return dialog.DoModal();
}

int CoilDialogRunner::RunCoilSearch(CVumoDoc& document)
{
    CDlgRicercaBat dialog(document);
    return dialog.DoModal();
}
