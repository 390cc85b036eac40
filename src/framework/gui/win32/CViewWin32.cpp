// The Win32 backend's printing: the system's print dialog and the printer's GDI device
// context.
#include "framework/core/MessageBoxService.h"
#include "framework/gui/CPrintInfo.h"
#include "framework/gui/CView.h"
#include "framework/gui/win32/CommonDialogs.h"
#include "framework/gui/win32/GdiDC.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

struct CView::Printer {
    HDC hDC = nullptr;  // the one the print dialog returned

    ~Printer() {
        if (hDC) DeleteDC(hDC);
    }
};

void CView::OnFilePrint() {
    Printer printer;
    m_pPrinter = &printer;
    CPrintInfo info;
    if (OnPreparePrinting(&info) && printer.hDC) {
        DOCINFOW document{};
        document.cbSize = sizeof document;
        document.lpszDocName = L"Quillmark";
        if (StartDocW(printer.hDC, &document) > 0) {
            {
                GdiDC dc(printer.hDC, GdiDC::Surface::PrinterPage);
                PrintPages(dc, info);
            }
            EndDoc(printer.hDC);
        } else {
            AfxMessageBox("The document could not be printed.");
        }
    }
    m_pPrinter = nullptr;
}

// The system has no print preview of its own; nothing of the program sends the command.
void CView::OnFilePrintPreview() {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo->m_bPreview || !m_pPrinter) return pInfo->m_bPreview;
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = IsWindow() ? GetAncestor(HwndOf(*this), GA_ROOT) : nullptr;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nMinPage = 1;
    dialog.nMaxPage = 0xFFFF;
    dialog.nFromPage = 1;
    dialog.nToPage = 0xFFFF;
    if (!CommonDialogs::PrintDialog(&dialog)) return FALSE;
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    m_pPrinter->hDC = dialog.hDC;
    if (dialog.Flags & PD_PAGENUMS) {
        pInfo->m_nFromPage = dialog.nFromPage;
        pInfo->m_nToPage = dialog.nToPage;
    }
    return TRUE;
}
