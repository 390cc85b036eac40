/*
 * Keeps the template number and, after CView's initial update, focuses the first tab stop if one
 * exists.
 */
#include "framework/gui/CFormView.h"

#include "framework/gui/ControlSet.h"

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

void CFormView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CWnd* pFirst = GetControls() ? GetControls()->FirstTabStop() : nullptr) pFirst->SetFocus();
}
