/*
 * Shows a modal file dialog that accepts only folders and hands back the chosen one as an absolute
 * path with native separators.
 */
#include "dialogs/CChooseDirDlg.h"

#include "platform/framework/DialogFrame.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool CChooseDirDlg::GetDirectory(QString& folder, QWidget* parent, const QString& title)
{
    QFileDialog chooser(parent, title);
    DialogFrame::Apply(chooser);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // With an empty `folder`, the dialog opens where it would by itself.
    if (!folder.isEmpty())
        chooser.setDirectory(folder);
    if (chooser.exec() != QDialog::Accepted)
        return false;

    const QStringList chosen = chooser.selectedFiles();
    if (chosen.isEmpty())
        return false;
    const QFileInfo picked(chosen.first());
    // A selection that is not an existing folder answers false and leaves `folder` unchanged.
    if (!picked.isDir())
        return false;
    folder = QDir::toNativeSeparators(picked.absoluteFilePath());
    return true;
}
