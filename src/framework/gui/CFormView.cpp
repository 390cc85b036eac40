#include "framework/gui/CFormView.h"

#include <QScrollArea>
#include <QWidget>

#include "framework/gui/DialogColors.h"
#include "framework/gui/DialogControls.h"
#include "framework/gui/ResourceTables.h"

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(QWidget* pParent) {
    const DialogTemplate* pTemplate = FindDialogTemplate(m_nIDTemplate);
    if (!pTemplate) return FALSE;
    auto* pScrollArea = new QScrollArea(pParent);
    auto* pForm = new QWidget;
    Attach(pForm);
    SetControls(DialogControls::Build(*pTemplate, *this));
    pScrollArea->setWidget(pForm);  // takes the form; the form keeps the template's size
    // The whole window takes the dialog colours, also where it is larger than the form.
    ApplyDialogColors(pScrollArea);
    pScrollArea->setBackgroundRole(pForm->backgroundRole());
    pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea = pScrollArea;
    return TRUE;
}

QWidget* CFormView::GetFrameContent() const { return m_pScrollArea; }

void CFormView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (QWidget* pFirst = GetControls() ? GetControls()->FirstTabStop() : nullptr) {
        pFirst->setFocus(Qt::OtherFocusReason);
    }
}
