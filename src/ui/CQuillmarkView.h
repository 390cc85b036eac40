#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/gui/CFormView.h"
#include "model/ClassDescription.h"
#include "ui/TemplatePrintout.h"
#include "ui/TemplateTextCodec.h"

class CQuillmarkDoc;
class CQuillmarkFileInfo;

// The template editor: the form (template 101) that fills each document window, with the
// document's two header templates in edit boxes IDC_HFILE_HEADER and IDC_CPPFILE_HEADER,
// "C&reate Class" and "&Defaults". Each view owns the class description its Create Class
// starts from, which "&Open Description..." reads from a description file and "Save
// Description &As..." writes to one, in quillmark-gen's format.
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
    // The class description starts from the defaults, in style (the profile's).
    explicit CQuillmarkView(const CodeStyle& style);
    ~CQuillmarkView() override;

    CQuillmarkDoc* GetDocument() const;

    // "&Save" is enabled exactly when the document is modified.
    BOOL OnUpdateCmdUI(CCmdUI* pCmdUI) override;

    // The m_fileInfo of the view's document; null until the first data exchange.
    CQuillmarkFileInfo* m_pFileInfo = nullptr;
    // The class description of this window, from the defaults; saved only as a description
    // file, on the user's command.
    ClassDescription m_desc;
    // The description file last opened or saved in this window, which the next Save
    // Description offers, and the project it names, which is written back with it.
    CString m_strDescriptionPath;
    std::optional<std::string> m_descriptionProject;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

    void OnGenerateClass();
    void OnDefaults();
    // ID_OPEN_DESCRIPTION: a description file chosen in the file dialog becomes the window's
    // class description, its style included; one that cannot be read changes nothing.
    void OnOpenDescription();
    // ID_SAVE_DESCRIPTION: the window's class description, as the next Create Class starts
    // from it, into a file chosen in the file dialog; an existing one is asked about.
    void OnSaveDescription();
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
    CString OfferedDescriptionPath() const;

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
