#pragma once

#include <memory>
#include <optional>

#include "framework/gui/CFormView.h"
#include "model/ClassDescription.h"
#include "ui/TemplatePrintout.h"
#include "ui/TemplateTextCodec.h"

class CQuillmarkDoc;
class CQuillmarkFileInfo;

// The template editor: the form (template 101) that fills each document window, with the
// document's two header templates in edit boxes IDC_HFILE_HEADER and IDC_CPPFILE_HEADER,
// "C&reate Class" and "&Defaults". Each view owns the class description its Create Class
// starts from.
//
// Typing in either box and "&Defaults" set the document's modified flag; filling the boxes
// from the document does not. The boxes' texts reach the document at the next exchange out of
// the controls (Create Class, or saving).
//
// The texts move with the document's encoding (TemplateTextCodec), decided when the first
// view of the document is filled and shared by all its views. A text the user left unchanged
// goes back with its bytes exactly; a character that Windows-1252 cannot take turns the whole
// document into UTF-8, so that nothing typed is lost, and so do Windows-1252 bytes that would
// read back as UTF-8.
class CQuillmarkView : public CFormView {
public:
    CQuillmarkView();
    ~CQuillmarkView() override;

    CQuillmarkDoc* GetDocument() const;

    // "&Save" is enabled exactly when the document is modified.
    BOOL OnUpdateCmdUI(CCmdUI* pCmdUI) override;

    // The m_fileInfo of the view's document; null until the first data exchange.
    CQuillmarkFileInfo* m_pFileInfo = nullptr;
    // The class description of this window, from the defaults; never saved.
    ClassDescription m_desc;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

    void OnGenerateClass();
    void OnDefaults();
    void OnChangeHFileHeader();
    void OnChangeCppFileHeader();

    // Printing and its preview: the templates as the boxes show them, each under its label.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

private:
    // Create Class after the templates are taken in: runs the Create Class dialog on a copy
    // of m_desc and, when it ends with IDOK, assigns the copy's m_spec, m_options and
    // members to m_desc and generates with the document's templates. Cancel leaves m_desc.
    void RunCreateClassDialog();

    // What an edit box was last filled with, or last gave: its text and the bytes behind it.
    struct BoxText {
        CString strShown;
        CString strBytes;
    };

    TemplatePrintout::Section PrintSection(int nIDC) const;
    void ExchangeTemplate(CDataExchange* pDX, int nIDC, CString& rBytes, BoxText& last);
    TemplateTextCodec::Encoding DocumentEncoding();
    bool WouldReadBackAsUtf8();
    void SwitchDocumentToUtf8();

    std::optional<TemplateTextCodec::Encoding> m_encoding;
    BoxText m_lastH;
    BoxText m_lastCpp;
    std::unique_ptr<TemplatePrintout> m_pPrintout;  // while printing
};
