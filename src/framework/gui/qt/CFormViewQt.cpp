// The Qt backend's form view: the form's widget in a scroll area that fills the frame's
// sub-window.
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QWidget>

#include "framework/gui/CFormView.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/qt/DialogControls.h"
#include "framework/gui/qt/QtDialogColors.h"
#include "framework/gui/qt/QtFrameNative.h"

BOOL CFormView::Create(CMDIChildWnd& frame) {
    const DialogTemplate* pTemplate = FindDialogTemplate(m_nIDTemplate);
    QMdiSubWindow* pSubWindow = QtSubWindow(frame);
    if (!pTemplate || !pSubWindow) return FALSE;
    auto* pScrollArea = new QScrollArea(pSubWindow);
    auto* pForm = new QWidget;
    QtAttach(*this, pForm);
    SetControls(DialogControls::Build(*pTemplate, *this));
    pScrollArea->setWidget(pForm);  // takes the form; the form keeps the template's size
    // The whole window takes the dialog colours, also where it is larger than the form.
    ApplyDialogColors(pScrollArea);
    pScrollArea->setBackgroundRole(pForm->backgroundRole());
    pScrollArea->setFrameShape(QFrame::NoFrame);
    pSubWindow->setWidget(pScrollArea);
    return TRUE;
}
