// The Qt backend's file dialog for the document commands.
#include <QFile>
#include <QFileDialog>

#include "framework/gui/CommandIds.h"
#include "framework/gui/FileNamePrompt.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

// Qt would take the "*.*" of "All Files (*.*)" as a pattern that
// hides names without a dot, which is what documents have: the pattern given is "*" and the
// text shown stays the standard one.
BOOL PromptForFileName(CWnd* pOwner, CString& rName, const CString& strTitle, BOOL bOpen) {
    QWidget* pParent = pOwner ? QtWidget(*pOwner) : nullptr;
    CString strFilter;
    strFilter.LoadString(AFX_IDS_ALLFILTER);
    QFileDialog dialog(pParent, ToQString(strTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(ToQString(strFilter) + QStringLiteral(" (*)"));
    dialog.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!rName.IsEmpty()) dialog.selectFile(QFile::decodeName(QByteArray(rName.GetString())));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
    const QByteArray path = QFile::encodeName(dialog.selectedFiles().constFirst());
    rName = CString(path.constData(), static_cast<int>(path.size()));
    return TRUE;
}
