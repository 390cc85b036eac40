// The Qt backend's file dialog: Qt's own, with the checks its options ask for.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "framework/gui/CFileDialog.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/qt/NameFilterProxy.h"
#include "framework/gui/qt/QtDialogColors.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtText.h"

namespace {

// Qt takes the patterns of a filter from the parentheses at its end; the description is shown
// without them (HideNameFilterDetails). "*.*" takes every name, as on Windows, where Qt's
// would want a dot.
QString QtNameFilter(const CFileDialog::FilterEntry& entry) {
    QStringList patterns;
    for (const CString& strPattern : entry.Patterns()) {
        patterns.append(strPattern == "*.*" ? QStringLiteral("*") : ToQString(strPattern));
    }
    return ToQString(entry.strDescription) + QStringLiteral(" (") + patterns.join(u' ') +
           QStringLiteral(")");
}

// Qt's file dialog with the checks the options ask for before a name is accepted, and a list
// that shows what its filter takes.
class FileDialogWindow final : public QFileDialog {
public:
    FileDialogWindow(QWidget* pParent, DWORD dwFlags)
        : QFileDialog(pParent), m_dwFlags(dwFlags), m_pFiles(new NameFilterProxy(this)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setProxyModel(m_pFiles);
    }

    void accept() override {
        if (FilterByTypedPattern()) return;
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !Acceptable(QFileInfo(files.first()))) return;
        QFileDialog::accept();
    }

private:
    // A name with wildcards typed into the file name box ("*.txt", "src/*.h") lists what it
    // takes, as in the classic dialog, instead of naming a file.
    bool FilterByTypedPattern() {
        const auto* pName = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!pName) return false;
        const QFileInfo typed(directory(), pName->text());
        const QString strPattern = typed.fileName();
        if (!strPattern.contains(u'*') && !strPattern.contains(u'?')) return false;
        if (!typed.absoluteDir().exists()) return false;  // refused as a missing folder
        setDirectory(typed.absoluteDir());
        m_pFiles->SetNameFilters(strPattern.split(u';', Qt::SkipEmptyParts));
        return true;
    }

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
    NameFilterProxy* m_pFiles;
};

}  // namespace

INT_PTR CFileDialog::DoModal() { return CDialog::DoModal(); }

BOOL CFileDialog::CreateDialogWindow(CWnd* pOwner) {
    QWidget* pOwnerWidget = pOwner ? QtWidget(*pOwner) : nullptr;
    auto* pDialog =
        new FileDialogWindow(pOwnerWidget ? pOwnerWidget->window() : nullptr, m_dwFlags);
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
    QtAttach(*this, pDialog);
    return TRUE;
}
