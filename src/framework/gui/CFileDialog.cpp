#include "framework/gui/CFileDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

#include "framework/gui/DialogColors.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/QtText.h"

namespace {

// Qt takes the patterns of a filter from the parentheses at its end; the description is shown
// without them (HideNameFilterDetails).
QString QtNameFilter(const CFileDialog::FilterEntry& entry) {
    QStringList patterns =
        ToQString(entry.strPattern)
            .split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    return ToQString(entry.strDescription) + QStringLiteral(" (") + patterns.join(u' ') +
           QStringLiteral(")");
}

}  // namespace

// Qt's file dialog with the checks the options ask for before a name is accepted.
class CFileDialog::Window final : public QFileDialog {
public:
    Window(QWidget* pParent, DWORD dwFlags) : QFileDialog(pParent), m_dwFlags(dwFlags) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !Acceptable(QFileInfo(files.first()))) return;
        QFileDialog::accept();
    }

private:
    bool Acceptable(const QFileInfo& file) const {
        if (file.isDir()) return true;  // Qt opens the folder
        const CString strPath = ToCString(file.filePath());
        if ((m_dwFlags & OFN_PATHMUSTEXIST) && !file.absoluteDir().exists()) {
            AfxMessageBox(strPath + "\nThe folder does not exist.\nCheck the path and try again.");
            return false;
        }
        if ((m_dwFlags & OFN_NOREADONLYRETURN) && file.exists() && !file.isWritable()) {
            AfxMessageBox(strPath + "\nThis file is read-only.\nChoose another name.");
            return false;
        }
        return true;
    }

    DWORD m_dwFlags;
};

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const CString& strDefExt, const CString& strFileName,
                         DWORD dwFlags, const CString& strFilter, CWnd* pParentWnd)
    : CDialog(),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(strDefExt),
      m_strFileName(strFileName),
      m_dwFlags(dwFlags),
      m_filter(ParseFilter(strFilter)) {
    SetParentWnd(pParentWnd);
}

std::vector<CFileDialog::FilterEntry> CFileDialog::ParseFilter(const CString& strFilter) {
    std::vector<FilterEntry> entries;
    std::vector<CString> parts;
    int nStart = 0;
    for (int nBar = strFilter.Find('|'); nBar >= 0; nBar = strFilter.Find('|', nStart)) {
        parts.push_back(strFilter.Mid(nStart, nBar - nStart));
        nStart = nBar + 1;
    }
    // An empty description ends the list (the final "||").
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].IsEmpty(); i += 2) {
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

QDialog* CFileDialog::CreateDialogWindow(QWidget* pQtParent) {
    auto* pDialog = new Window(pQtParent, m_dwFlags);
    pDialog->setOption(QFileDialog::DontUseNativeDialog);
    pDialog->setOption(QFileDialog::HideNameFilterDetails);
    pDialog->setOption(QFileDialog::DontConfirmOverwrite, !(m_dwFlags & OFN_OVERWRITEPROMPT));
    pDialog->setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    pDialog->setFileMode(m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST)
                             ? QFileDialog::ExistingFile
                             : QFileDialog::AnyFile);
    pDialog->setDefaultSuffix(ToQString(m_strDefExt));
    QStringList nameFilters;
    for (const FilterEntry& entry : m_filter) nameFilters.append(QtNameFilter(entry));
    if (!nameFilters.isEmpty()) {
        pDialog->setNameFilters(nameFilters);
        pDialog->selectNameFilter(nameFilters.first());
    }
    if (!m_strFileName.IsEmpty()) pDialog->selectFile(ToQString(m_strFileName));
    if (m_dwFlags & OFN_SHOWHELP) {
        if (auto* pButtons = pDialog->findChild<QDialogButtonBox*>()) {
            QPushButton* pHelp = pButtons->addButton(QDialogButtonBox::Help);
            pHelp->setText(QStringLiteral("&Help"));  // Qt's own text has no mnemonic
            QObject::connect(pHelp, &QPushButton::clicked, pDialog,
                             [this] { GuardedCall([this] { OnHelp(); }); });
        }
    }
    QObject::connect(pDialog, &QFileDialog::fileSelected, pDialog,
                     [this](const QString& path) { m_strPathName = ToCString(path); });
    ApplyDialogColors(pDialog);
    return pDialog;
}

void CFileDialog::OnHelp() { SendCommand(ID_HELP); }
