#include "framework/gui/CView.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "framework/core/CDocument.h"
#include "framework/core/MessageBoxService.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CommandIds.h"

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::AttachToDocument(CDocument& document, CMDIChildWnd& frame) {
    m_pDocument = &document;
    m_pFrame = &frame;
    SetOwner(&frame);
    document.AddView(this);
}

void CView::OnInitialUpdate() { UpdateData(FALSE); }

BOOL CView::OnUpdateCmdUI(CCmdUI*) { return FALSE; }

BOOL CView::UpdateData(BOOL bSaveAndValidate) { return CWnd::UpdateData(bSaveAndValidate); }

const MessageMap* CView::GetMessageMap() const {
    static const MessageMapEntry kEntries[] = {
        ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CView::OnFilePrint() {
    QPrinter printer;
    CPrintInfo info;
    info.m_pPrinter = &printer;
    if (!OnPreparePrinting(&info)) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        AfxMessageBox("The document could not be printed.");
        return;
    }
    OnBeginPrinting(&painter, &info);
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.m_nNumPages; ++info.m_nCurPage) {
        if (info.m_nCurPage > 1) printer.newPage();
        OnPrint(&painter, &info);
    }
    OnEndPrinting(&painter, &info);
    painter.end();
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(QPainter*, CPrintInfo*) {}

void CView::OnPrint(QPainter*, CPrintInfo*) {}

void CView::OnEndPrinting(QPainter*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    QPrintDialog dialog(pInfo->m_pPrinter, GetWidget() ? GetWidget()->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}
