// The Qt backend's printing: Qt's print dialog and preview, and a QPainter on the printer.
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "framework/core/MessageBoxService.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CView.h"
#include "framework/gui/GuardedCall.h"
#include "framework/gui/qt/QtNative.h"
#include "framework/gui/qt/QtPaintDC.h"

struct CView::Printer {
    // Sets the same margin on all four sides before a dialog or painter uses the printer, for
    // printing and preview alike.
    Printer() {
        constexpr double kMargin = kPrintMarginMillimetres;
        printer.setPageMargins(QMarginsF(kMargin, kMargin, kMargin, kMargin),
                               QPageLayout::Millimeter);
    }

    QPrinter printer;
};

namespace {

QWidget* WindowOf(const CWnd& wnd) { return QtWidget(wnd) ? QtWidget(wnd)->window() : nullptr; }

// The printer's pages, onto which the view prints; FALSE when the printer cannot start.
template <class PrintPages>
BOOL PaintOn(QPrinter& printer, PrintPages printPages) {
    QPainter painter;
    if (!painter.begin(&printer)) return FALSE;
    QtPaintDC dc(painter, &printer);
    printPages(dc);
    painter.end();
    return TRUE;
}

}  // namespace

void CView::OnFilePrint() {
    Printer printer;
    // Lets DoPreparePrinting reach the printer. It is a local object, so the pointer is cleared
    // again before the method returns.
    m_pPrinter = &printer;
    CPrintInfo info;
    const BOOL bPrint = OnPreparePrinting(&info);
    // A FALSE from OnPreparePrinting, as after a cancelled dialog, ends quietly; the message
    // appears only when the printer cannot start.
    if (bPrint && !PaintOn(printer.printer, [&](CDC& dc) { PrintPages(dc, info); })) {
        AfxMessageBox("The document could not be printed.");
    }
    m_pPrinter = nullptr;
}

void CView::OnFilePrintPreview() {
    Printer printer;
    m_pPrinter = &printer;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (OnPreparePrinting(&info)) {
        QPrintPreviewDialog preview(&printer.printer, WindowOf(*this));
        // The preview's own Print button prints through the same request.
        QObject::connect(
            &preview, &QPrintPreviewDialog::paintRequested, &preview,
            [this, &info](QPrinter* pPrinter) {
                // The preview may ask for the pages more than once, and each request paints them
                // all anew. The captured info stays valid because exec returns before it goes out
                // of scope.
                GuardedCall([&] { PaintOn(*pPrinter, [&](CDC& dc) { PrintPages(dc, info); }); });
            });
        preview.exec();
    }
    m_pPrinter = nullptr;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    // A preview needs no print dialog and goes ahead with TRUE; without a printer the result is
    // FALSE.
    if (pInfo->m_bPreview || !m_pPrinter) return pInfo->m_bPreview;
    QPrinter& printer = m_pPrinter->printer;
    QPrintDialog dialog(&printer, WindowOf(*this));
    if (dialog.exec() != QDialog::Accepted) return FALSE;
    // Qt reports page 0 when no range was chosen: the first page then becomes 1 and m_nToPage
    // keeps its value. A range of 3 to 5 is taken over as it is.
    pInfo->m_nFromPage = static_cast<UINT>(std::max(1, printer.fromPage()));
    if (printer.toPage() > 0) pInfo->m_nToPage = static_cast<UINT>(printer.toPage());
    return TRUE;
}
