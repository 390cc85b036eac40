#include "framework/gui/CView.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <climits>

#include "framework/core/CDocument.h"
#include "framework/core/MessageBoxService.h"
#include "framework/gui/CMDIChildWnd.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/GuardedCall.h"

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
        ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
    };
    static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
    return &kMap;
}

void CView::OnFilePrint() {
    QPrinter printer;
    CPrintInfo info;
    info.m_pPrinter = &printer;
    if (!OnPreparePrinting(&info)) return;
    if (!PrintPages(printer, info)) AfxMessageBox("The document could not be printed.");
}

void CView::OnFilePrintPreview() {
    QPrinter printer;
    CPrintInfo info;
    info.m_pPrinter = &printer;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info)) return;
    QPrintPreviewDialog preview(&printer, GetWidget() ? GetWidget()->window() : nullptr);
    // The preview's own Print button prints through the same request.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this, &info](QPrinter* pPrinter) {
                         GuardedCall([&] {
                             info.m_pPrinter = pPrinter;
                             PrintPages(*pPrinter, info);
                         });
                     });
    preview.exec();
}

BOOL CView::PrintPages(QPrinter& printer, CPrintInfo& info) {
    QPainter painter;
    if (!painter.begin(&printer)) return FALSE;
    OnBeginPrinting(&painter, &info);
    const UINT nFirst = static_cast<UINT>(std::max(1, printer.fromPage()));
    const UINT nLast = printer.toPage() > 0 ? static_cast<UINT>(printer.toPage()) : UINT_MAX;
    for (info.m_nCurPage = nFirst; info.m_nCurPage <= std::min(nLast, info.m_nNumPages);
         ++info.m_nCurPage) {
        if (info.m_nCurPage > nFirst) printer.newPage();
        OnPrint(&painter, &info);
    }
    OnEndPrinting(&painter, &info);
    painter.end();
    return TRUE;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(QPainter*, CPrintInfo*) {}

void CView::OnPrint(QPainter*, CPrintInfo*) {}

void CView::OnEndPrinting(QPainter*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview) return TRUE;
    QPrintDialog dialog(pInfo->m_pPrinter, GetWidget() ? GetWidget()->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}
