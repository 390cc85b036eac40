/*
 * Edits a copy of a class description, so the caller's own stays as it was. The fields travel
 * between m_desc and the controls through DoDataExchange. A handler that opens another dialog
 * first reads the controls with UpdateData(TRUE), changes m_desc only after IDOK, then shows the
 * result with UpdateData(FALSE). Without the first step, the last would overwrite what the user
 * had typed.
 */
#include "ui/CClassDlg.h"

#include "framework/core/SplitPath.h"
#include "framework/gui/CDataExchange.h"
#include "framework/gui/CFileDialog.h"
#include "framework/gui/CommandIds.h"
#include "resources/ResourceIds.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CMembersDlg.h"

namespace {

// Pairs of a shown name and its pattern, separated by bars; the double bar ends the list.
constexpr char kSourceFilter[] =
    "C++ sources (*.cpp) | *.cpp |C++ headers (*.h) | *.h |All Files (*.*) | *.* ||";

// The property boxes in the order of m_apPropertyBoxes, with the field each one edits.
struct PropertyBox {
    int nID;
    BOOL ClassSpec::*pField;
};

// Entry i must describe the same box as pointer i in the constructor: index 2 is the private data
// box in both. Out of step, a member such as m_chkDefaultConstructor would be attached to another
// box, and OnInitDialog would grey the wrong one.
constexpr std::array<PropertyBox, 11> kPropertyBoxes = {{
    {IDC_DEFAULT_CONSTRUCTOR, &ClassSpec::m_bDefaultConstructor},
    {IDC_IMPL_FUNCTIONS, &ClassSpec::m_bImplFunctions},
    {IDC_PRIVATE_DATA, &ClassSpec::m_bPrivateData},
    {IDC_PROTECTED_DATA, &ClassSpec::m_bProtectedData},
    {IDC_PUBLIC_DATA, &ClassSpec::m_bPublicData},
    {IDC_PUBLIC_FUNCTIONS, &ClassSpec::m_bPublicFunctions},
    {IDC_VIRTUAL_DESTRUCTOR, &ClassSpec::m_bVirtualDestructor},
    {IDC_VIRTUAL_IMPL_FUNCTIONS, &ClassSpec::m_bVirtualImplFunctions},
    {IDC_VIRTUAL_PUBLIC_FUNCTIONS, &ClassSpec::m_bVirtualPublicFunctions},
    {IDC_COPY_CONSTRUCTOR, &ClassSpec::m_bCopyConstructor},
    {IDC_ASSIGN_OPERATOR, &ClassSpec::m_bAssignOperator},
}};

// The chosen path without the extension of the file's own name: a dot in a folder name is
// part of the folder ("/src/my.proj/shape.cpp" gives "/src/my.proj/shape").
CString WithoutExtension(const CString& strPath) {
    const PathParts parts = SplitPath(strPath);
    return parts.strDrive + parts.strDir + parts.strFName;
}

}  // namespace

CClassDlg::CClassDlg(const ClassDescription& desc, CWnd* pParentWnd)
    : CDialog(IDD_CREATE_CLASS, pParentWnd),
      m_desc(desc),
      m_apPropertyBoxes{
          &m_chkDefaultConstructor, &m_chkImplFunctions,        &m_chkPrivateData,
          &m_chkProtectedData,      &m_chkPublicData,           &m_chkPublicFunctions,
          &m_chkVirtualDestructor,  &m_chkVirtualImplFunctions, &m_chkVirtualPublicFunctions,
          &m_chkCopyConstructor,    &m_chkAssignOperator} {}

void CClassDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILE_NAME, m_editFileName);
    DDX_Control(pDX, IDC_CLASS_NAME, m_editClassName);
    DDX_Control(pDX, IDOK, m_btnCreateFiles);
    // Here the two tables meet by index; the checks below go by control number and field alone.
    for (size_t i = 0; i < kPropertyBoxes.size(); ++i) {
        DDX_Control(pDX, kPropertyBoxes[i].nID, *m_apPropertyBoxes[i]);
    }
    ClassSpec& spec = m_desc.m_spec;
    DDX_Text(pDX, IDC_CLASS_NAME, spec.m_strClassName);
    DDX_Text(pDX, IDC_BASE_CLASS_NAME, spec.m_strBaseClassName);
    DDX_Text(pDX, IDC_FILE_NAME, spec.m_strFileName);
    for (const PropertyBox& box : kPropertyBoxes) DDX_Check(pDX, box.nID, spec.*box.pField);
}

const MessageMap* CClassDlg::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_BN_CLICKED(IDC_BROWSE, &CClassDlg::OnBrowse),
        ON_EN_CHANGE(IDC_CLASS_NAME, &CClassDlg::OnChangeClassName),
        ON_EN_CHANGE(IDC_FILE_NAME, &CClassDlg::OnChangeFileName),
        ON_BN_CLICKED(IDC_MORE, &CClassDlg::OnMore),
        ON_BN_CLICKED(IDC_PROPERTIES_OFF, &CClassDlg::OnPropertiesOff),
        ON_BN_CLICKED(IDC_PROPERTIES_ON, &CClassDlg::OnPropertiesOn),
        ON_BN_CLICKED(IDC_MEMBERS, &CClassDlg::OnMembers),
        ON_COMMAND(ID_HELP, &CClassDlg::OnFileDialogHelp),
    };
    // Built on the first call and kept. The link to the base map lets CDialog handle what is not
    // listed here.
    static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
    return &kMap;
}

BOOL CClassDlg::OnInitDialog() {
    // Comes before the base call, whose transfer shows the fields in the boxes. The calls that
    // enable controls come after it, because that transfer attaches the control members.
    m_desc.ApplyMfcKindRule();
    CDialog::OnInitDialog();
    m_chkDefaultConstructor.EnableWindow(!m_desc.HasMfcKind());
    CenterWindow();
    UpdateCreateButton();
    return TRUE;
}

// The edits are read, not the fields: the user's typing reaches the fields only at the next
// transfer.
void CClassDlg::UpdateCreateButton() {
    // Only the lengths count, so a single space is enough; whether a name is valid is not checked
    // here.
    m_btnCreateFiles.EnableWindow(m_editClassName.GetWindowTextLength() > 0 &&
                                  m_editFileName.GetWindowTextLength() > 0);
}

void CClassDlg::OnChangeClassName() { UpdateCreateButton(); }

void CClassDlg::OnChangeFileName() { UpdateCreateButton(); }

void CClassDlg::OnBrowse() {
    UpdateData(TRUE);
    // FALSE makes it a Save dialog, so the file may be new, but OFN_PATHMUSTEXIST requires its
    // folder to exist.
    CFileDialog dlg(FALSE, ".h", m_desc.m_spec.m_strFileName,
                    OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST | OFN_SHOWHELP, kSourceFilter, this);
    if (dlg.DoModal() != IDOK) return;
    // The generation run appends ".h" and ".cpp" to the file name.
    m_desc.m_spec.m_strFileName = WithoutExtension(dlg.GetPathName());
    UpdateData(FALSE);
}

// The Help button of Browse's file dialog shows the program's help, as every Help button does.
void CClassDlg::OnFileDialogHelp() { SendCommand(ID_USAGE); }

void CClassDlg::OnMore() {
    UpdateData(TRUE);
    CClassOptionsDlg dlg(this);
    dlg.m_options = m_desc.m_options;
    // Set after the options are copied, which would overwrite it. It follows the base class name
    // just read from the edit.
    dlg.m_options.m_bHasBaseClass = !m_desc.m_spec.m_strBaseClassName.IsEmpty();
    if (dlg.DoModal() != IDOK) return;
    m_desc.m_options = dlg.m_options;
    // The new options may change the MFC kind, so the rule is applied again before
    // UpdateData(FALSE) shows the boxes, and the constructor box is enabled or greyed to match.
    m_desc.ApplyMfcKindRule();
    m_chkDefaultConstructor.EnableWindow(!m_desc.HasMfcKind());
    UpdateData(FALSE);
}

void CClassDlg::OnMembers() {
    UpdateData(TRUE);
    CMembersDlg dlg(m_desc.m_members, this);
    if (dlg.DoModal() != IDOK) return;
    ClassSpec& spec = m_desc.m_spec;
    m_desc.m_members = dlg.m_list;
    // The data boxes follow the accepted list; on Cancel the user's checks stay. The three
    // arguments have the same type, so the compiler would not catch a wrong order.
    m_desc.m_members.GetProtectionFlags(spec.m_bPublicData, spec.m_bProtectedData,
                                        spec.m_bPrivateData);
    UpdateData(FALSE);
}

void CClassDlg::SetPropertyChecks(int nCheck) {
    for (CButton* pBox : m_apPropertyBoxes) {
        // A greyed box keeps its state, so the On and Off buttons cannot change the default
        // constructor while the class has an MFC kind.
        if (pBox->IsWindowEnabled()) pBox->SetCheck(nCheck);
    }
}

void CClassDlg::OnPropertiesOn() { SetPropertyChecks(BST_CHECKED); }

void CClassDlg::OnPropertiesOff() { SetPropertyChecks(BST_UNCHECKED); }
