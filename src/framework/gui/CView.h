#pragma once

#include "framework/core/CDocumentView.h"
#include "framework/gui/CWnd.h"

class CCmdUI;
class CDC;
class CDocument;
class CMDIChildWnd;
struct CPrintInfo;

// A window that shows a document inside a document frame. The document template creates it,
// attaches it to its document and frame, and destroys it with the frame.
//
// Commands reach a view from its frame. A command the view's map does not handle goes back to
// the frame, which runs the document's commands (Save, Save As, Close).
class CView : public CWnd, public CDocumentView {
public:
    CView();
    ~CView() override;  // removes the view from its document

    CDocument* GetDocument() const { return m_pDocument; }
    CMDIChildWnd* GetParentFrame() const { return m_pFrame; }

    // Links the view to its document (which lists it among its views) and the frame it sits
    // in, its owner. Both must outlive the view. Called once, by the document template.
    void AttachToDocument(CDocument& document, CMDIChildWnd& frame);

    // Builds the view's window in its frame's window, which it fills. Returns FALSE on
    // failure.
    virtual BOOL Create(CMDIChildWnd& frame) = 0;

    // Called once when the view's frame is shown for the first time.
    virtual void OnInitialUpdate();

    // Decides the state of commands the view knows about; returns FALSE for the others.
    virtual BOOL OnUpdateCmdUI(CCmdUI* pCmdUI);

    // The document's view of the data exchange (CDocumentView).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE) override;

    // Printing (the print command, ID_FILE_PRINT): OnPreparePrinting, then OnBeginPrinting
    // once, OnPrint for each page of the range chosen, and OnEndPrinting once. The print
    // preview (ID_FILE_PRINT_PREVIEW) runs the same steps for the pages it shows, without the
    // print dialog. The defaults print nothing.
    void OnFilePrint();
    void OnFilePrintPreview();
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    // Shows the print dialog (not for the preview), which sets pInfo's page range. TRUE when
    // the user chose to print.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // The pages of info's range onto dc, as OnFilePrint describes.
    void PrintPages(CDC& dc, CPrintInfo& info);

    // The backend's printer, which the print dialog sets up and the pages go to (the Qt
    // backend's QPrinter, the Win32 backend's printer DC); while a print command runs.
    struct Printer;
    Printer* m_pPrinter = nullptr;

    CDocument* m_pDocument = nullptr;
    CMDIChildWnd* m_pFrame = nullptr;
};
