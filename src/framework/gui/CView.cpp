// The part of CView that is the same on every backend: the document, commands and the steps
// of printing. The print dialog and the printer are the backend's (qt/CViewQt.cpp,
// win32/CViewWin32.cpp).
#include "framework/gui/CView.h"

#include <algorithm>

#include "framework/core/CDocument.h"
#include "framework/gui/CDC.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CommandIds.h"

CView::CView() = default;

CView::~CView() {
    // A view that was never attached has no document to leave. Otherwise the document must still
    // exist here, and would keep a dangling pointer without this call.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::AttachToDocument(CDocument& document, CMDIChildWnd& frame) {
    m_pDocument = &document;
    m_pFrame = &frame;
    // As owner, the frame is where SendCommand goes next with a command this view does not handle.
    SetOwner(&frame);
    document.AddView(this);
}

void CView::OnInitialUpdate() { UpdateData(FALSE); }

BOOL CView::OnUpdateCmdUI(CCmdUI*) { return FALSE; }

BOOL CView::UpdateData(BOOL bSaveAndValidate) { return CWnd::UpdateData(bSaveAndValidate); }

const MessageMap* CView::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint),
        ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CView::PrintPages(CDC& dc, CPrintInfo& info) {
    OnBeginPrinting(&dc, &info);
    // Pages count from 1, so a range that starts at 0 begins at page 1.
    const UINT nFirst = std::max(1u, info.m_nFromPage);
    // The end is worked out again before each page, after OnBeginPrinting, so a page count set
    // there or in OnPrint takes effect. A range of 2 to 5 with 3 pages prints 2 and 3.
    for (info.m_nCurPage = nFirst; info.m_nCurPage <= std::min(info.m_nToPage, info.m_nNumPages);
         ++info.m_nCurPage) {
        // Only between pages: printing 2 and 3 calls NewPage once, before page 3.
        if (info.m_nCurPage > nFirst) dc.NewPage();
        OnPrint(&dc, &info);
    }
    OnEndPrinting(&dc, &info);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
