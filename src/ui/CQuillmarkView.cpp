/*
 * Moves the two header templates between the document's bytes and the form's edit boxes, and hands
 * them, with the window's class description, to generation, description files and printing.
 * DoDataExchange is the hub: it points m_pFileInfo at the document and runs ExchangeTemplate for
 * each box, so it must have run before the handlers that use m_pFileInfo. The encoding is a
 * decision shared by the document's views, and changing it rewrites the document's templates and
 * the bytes remembered by those views together.
 */
#include "ui/CQuillmarkView.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "document/CQuillmarkDoc.h"
#include "document/DefaultTemplates.h"
#include "framework/gui/CCmdUI.h"
#include "framework/gui/CDataExchange.h"
#include "framework/gui/CFileDialog.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/ResourceTables.h"
#include "generation/Generate.h"
#include "generation/GenerationSteps.h"
#include "resources/ResourceIds.h"
#include "ui/CClassDlg.h"
#include "ui/DescriptionFile.h"

namespace {

constexpr const char* kDescriptionExtension = ".json";
constexpr const char* kDescriptionFilter =
    "Class Descriptions (*.json)|*.json|All Files (*.*)|*.*||";

CString WindowText(const CWnd& wnd) {
    CString strText;
    wnd.GetWindowText(strText);
    return strText;
}

// A label's text as the form shows it: "&x" marks a mnemonic, "&&" stands for "&".
CString WithoutMnemonics(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the marker and keeps what follows it: "C&reate" gives "Create" and "A&&B" gives
        // "A&B". An "&" at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain.push_back(text[i]);
    }
    return CString(std::move(plain));
}

// The text of the label that names edit box nIDC: the static text before it in the form.
CString LabelOf(int nIDC) {
    const DialogTemplate* pForm = FindDialogTemplate(IDD_QUILLMARK_FORM);
    const char* pszLabel = "";
    // Relies on the order of the controls in the form: each static text replaces the one
    // remembered, so the box gets the nearest one before it. A missing form or an unknown nIDC
    // gives an empty label.
    for (const DialogControl& control :
         pForm ? pForm->controls : std::span<const DialogControl>()) {
        if (control.nID == nIDC) return WithoutMnemonics(pszLabel);
        if (control.kind == ControlKind::Static) pszLabel = control.pszText;
    }
    return CString();
}

}  // namespace

CQuillmarkView::CQuillmarkView(const CodeStyle& style) : CFormView(IDD_QUILLMARK_FORM) {
    m_desc.m_style = style;
}

CQuillmarkView::~CQuillmarkView() = default;

CQuillmarkDoc* CQuillmarkView::GetDocument() const {
    return static_cast<CQuillmarkDoc*>(CFormView::GetDocument());
}

BOOL CQuillmarkView::OnUpdateCmdUI(CCmdUI* pCmdUI) {
    // FALSE leaves other commands' state to the rest of the framework's routing.
    if (pCmdUI->GetID() != ID_FILE_SAVE) return FALSE;
    pCmdUI->Enable(GetDocument()->OnUpdateFileSave());
    return TRUE;
}

const MessageMap* CQuillmarkView::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_BN_CLICKED(IDC_GENERATE_CLASS, &CQuillmarkView::OnGenerateClass),
        ON_BN_CLICKED(IDC_DEFAULTS, &CQuillmarkView::OnDefaults),
        ON_EN_CHANGE(IDC_HFILE_HEADER, &CQuillmarkView::OnChangeHFileHeader),
        ON_EN_CHANGE(IDC_CPPFILE_HEADER, &CQuillmarkView::OnChangeCppFileHeader),
        ON_COMMAND(ID_OPEN_DESCRIPTION, &CQuillmarkView::OnOpenDescription),
        ON_COMMAND(ID_SAVE_DESCRIPTION, &CQuillmarkView::OnSaveDescription),
    };
    static const MessageMap kMap{CFormView::GetMessageMap(), kEntries};
    return &kMap;
}

void CQuillmarkView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    // Set before the two exchanges, which write through it, and renewed at each exchange.
    m_pFileInfo = &GetDocument()->m_fileInfo;
    ExchangeTemplate(pDX, IDC_HFILE_HEADER, m_pFileInfo->m_strHFileHeader, m_lastH);
    ExchangeTemplate(pDX, IDC_CPPFILE_HEADER, m_pFileInfo->m_strCppFileHeader, m_lastCpp);
    // Checked only once both boxes are out, because the encoding is judged on the two templates
    // together. If an exchange above has already switched to UTF-8, the check is false.
    if (pDX->m_bSaveAndValidate && WouldReadBackAsUtf8()) SwitchDocumentToUtf8();
}

void CQuillmarkView::OnGenerateClass() {
    // Takes the boxes' current texts into the document first; generation reads the templates from
    // there, not from the controls.
    UpdateData(TRUE);
    RunCreateClassDialog();
}

void CQuillmarkView::RunCreateClassDialog() {
    CClassDlg dlg(m_desc, this);
    if (dlg.DoModal() != IDOK) return;
    // Only these three parts come back from the dialog; the window's m_style stays as it was.
    m_desc.m_spec = dlg.m_desc.m_spec;
    m_desc.m_options = dlg.m_desc.m_options;
    m_desc.m_members = dlg.m_desc.m_members;
    // The run reports its own failures; the view has nothing to add.
    Generate(m_desc, m_pFileInfo->m_strHFileHeader, m_pFileInfo->m_strCppFileHeader);
}

void CQuillmarkView::OnDefaults() {
    m_pFileInfo->m_strHFileHeader = CString(DefaultTemplates::kHFileHeader);
    m_pFileInfo->m_strCppFileHeader = CString(DefaultTemplates::kCppFileHeader);
    // Refills both boxes, replacing typing not yet taken in, and renews the remembered texts and
    // bytes. Filling does not mark the document, hence the explicit flag below.
    UpdateData(FALSE);
    GetDocument()->SetModifiedFlag(TRUE);
}

void CQuillmarkView::OnOpenDescription() {
    CFileDialog dlg(TRUE, kDescriptionExtension, m_strDescriptionPath,
                    OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kDescriptionFilter, this);
    if (dlg.DoModal() != IDOK) return;
    std::optional<DescriptionFile> file = DescriptionFile::Open(dlg.GetPathName());
    // The description, project and path change only after a successful read, so they always belong
    // to the same file.
    if (!file) return;
    m_desc = std::move(file->desc);
    m_descriptionProject = std::move(file->project);
    m_strDescriptionPath = dlg.GetPathName();
}

void CQuillmarkView::OnSaveDescription() {
    CFileDialog dlg(FALSE, kDescriptionExtension, OfferedDescriptionPath(),
                    OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST, kDescriptionFilter, this);
    if (dlg.DoModal() != IDOK) return;
    const CString strPath = dlg.GetPathName();
    if (!MayReplace(strPath)) return;
    // The path is remembered only after a successful save, so a failed one does not change what
    // the next dialog offers.
    if (DescriptionFile{m_desc, m_descriptionProject}.Save(strPath)) m_strDescriptionPath = strPath;
}

// The last description file of the window, else one beside the class's files, if named.
CString CQuillmarkView::OfferedDescriptionPath() const {
    if (!m_strDescriptionPath.IsEmpty()) return m_strDescriptionPath;
    const CString& strFileName = m_desc.m_spec.m_strFileName;
    // A class file name "Widget" offers "Widget.json".
    return strFileName.IsEmpty() ? CString() : strFileName + kDescriptionExtension;
}

void CQuillmarkView::OnChangeHFileHeader() { GetDocument()->SetModifiedFlag(TRUE); }

void CQuillmarkView::OnChangeCppFileHeader() { GetDocument()->SetModifiedFlag(TRUE); }

void CQuillmarkView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    const CDocument& document = *GetDocument();
    const CString& strName =
        document.GetPathName().IsEmpty() ? document.GetTitle() : document.GetPathName();
    // The sections are read from the boxes here, without a data exchange, so printing includes
    // typing not yet taken in and leaves the document alone. The pages drawn later come from this
    // printout until OnEndPrinting drops it.
    m_pPrintout = std::make_unique<TemplatePrintout>(
        strName, std::vector<TemplatePrintout::Section>{PrintSection(IDC_HFILE_HEADER),
                                                        PrintSection(IDC_CPPFILE_HEADER)});
    pInfo->m_nNumPages = static_cast<UINT>(m_pPrintout->Paginate(*pDC));
}

void CQuillmarkView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (m_pPrintout) m_pPrintout->DrawPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
}

void CQuillmarkView::OnEndPrinting(CDC*, CPrintInfo*) { m_pPrintout.reset(); }

TemplatePrintout::Section CQuillmarkView::PrintSection(int nIDC) const {
    const CWnd* pEdit = GetDlgItem(nIDC);
    if (!pEdit) return {};
    return {LabelOf(nIDC), WindowText(*pEdit)};
}

// Into the box: the bytes decoded (only the user's typing marks the document). Out of it: the
// bytes the box was filled from when its text is still what it showed then, else the text
// encoded.
void CQuillmarkView::ExchangeTemplate(CDataExchange* pDX, int nIDC, CString& rBytes,
                                      BoxText& last) {
    CWnd* pEdit = GetDlgItem(nIDC);
    if (!pEdit) return;
    if (!pDX->m_bSaveAndValidate) {
        // A multi-line edit tells of the user's changes only: filling it marks nothing.
        pEdit->SetWindowText(TemplateTextCodec::Decode(rBytes, DocumentEncoding()));
        // Read back from the box instead of keeping the decoded text, so that the later comparison
        // sets two readings of the same control side by side.
        last = {WindowText(*pEdit), rBytes};
        return;
    }
    const CString strText = WindowText(*pEdit);
    // An unchanged text skips encoding altogether; decoding and encoding again need not give the
    // same bytes.
    if (strText != last.strShown) {
        std::optional<CString> bytes = TemplateTextCodec::Encode(strText, DocumentEncoding());
        if (!bytes) {
            // Typing "Ω" in a Windows-1252 document leads here. The switch comes before the new
            // bytes are stored, since it converts the stored ones from Windows-1252 and would
            // encode UTF-8 bytes a second time.
            SwitchDocumentToUtf8();
            bytes = TemplateTextCodec::Encode(strText, TemplateTextCodec::Encoding::Utf8);
        }
        last = {strText, *bytes};
    }
    rBytes = last.strBytes;
}

// Decided once per document: a later view of it takes the encoding of the views before it.
TemplateTextCodec::Encoding CQuillmarkView::DocumentEncoding() {
    if (m_encoding) return *m_encoding;
    // Another view's decision goes before a look at the bytes, which may have changed since it was
    // made.
    for (CDocumentView* pView : GetDocument()->GetViews()) {
        const auto* pSibling = dynamic_cast<const CQuillmarkView*>(pView);
        if (pSibling && pSibling->m_encoding) return *(m_encoding = pSibling->m_encoding);
    }
    const CQuillmarkFileInfo& fileInfo = GetDocument()->m_fileInfo;
    m_encoding =
        TemplateTextCodec::EncodingOf(fileInfo.m_strHFileHeader, fileInfo.m_strCppFileHeader);
    return *m_encoding;
}

// Windows-1252 templates whose bytes all happen to make UTF-8 ("ß€" is DF 80) would open as
// UTF-8, showing other characters; only ASCII reads the same either way.
bool CQuillmarkView::WouldReadBackAsUtf8() {
    const CString& strH = m_pFileInfo->m_strHFileHeader;
    const CString& strCpp = m_pFileInfo->m_strCppFileHeader;
    const auto isAscii = [](const CString& str) {
        const std::string_view bytes = str.view();
        return std::all_of(bytes.begin(), bytes.end(),
                           [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    };
    // A pure ASCII pair needs no switch, its bytes being the same in both encodings; one non-ASCII
    // template is enough to require it.
    return DocumentEncoding() == TemplateTextCodec::Encoding::Windows1252 &&
           TemplateTextCodec::EncodingOf(strH, strCpp) == TemplateTextCodec::Encoding::Utf8 &&
           !(isAscii(strH) && isAscii(strCpp));
}

// Both templates, and the bytes every view of the document remembers, are re-encoded, so
// that the document never mixes encodings.
void CQuillmarkView::SwitchDocumentToUtf8() {
    const auto toUtf8 = [](CString& rBytes) {
        // Bytes DF 80 ("ß€") become C3 9F E2 82 AC. This may run only while the document is
        // Windows-1252: a second run would take C3 and 9F for two characters.
        rBytes = *TemplateTextCodec::Encode(
            TemplateTextCodec::Decode(rBytes, TemplateTextCodec::Encoding::Windows1252),
            TemplateTextCodec::Encoding::Utf8);
    };
    CQuillmarkFileInfo& fileInfo = GetDocument()->m_fileInfo;
    toUtf8(fileInfo.m_strHFileHeader);
    toUtf8(fileInfo.m_strCppFileHeader);
    for (CDocumentView* pView : GetDocument()->GetViews()) {
        if (auto* pSibling = dynamic_cast<CQuillmarkView*>(pView)) {
            pSibling->m_encoding = TemplateTextCodec::Encoding::Utf8;
            // Without this, a view whose text is unchanged would write its old Windows-1252 bytes
            // back into a UTF-8 document. The text shown stays the same, so strShown needs no
            // change.
            toUtf8(pSibling->m_lastH.strBytes);
            toUtf8(pSibling->m_lastCpp.strBytes);
        }
    }
}
