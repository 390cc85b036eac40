#pragma once

#include "framework/gui/CView.h"

// A view whose window is a form built from a dialog template: the template's controls at
// their places, in a window that scrolls when its frame is smaller than the form. The
// controls' notifications go through the view's message map; the initial update fills them
// from the document (UpdateData(FALSE)).
class CFormView : public CView {
public:
    // nIDTemplate names a dialog template of the program.
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    // Returns FALSE when the template does not exist.
    BOOL Create(CMDIChildWnd& frame) override;

    // Fills the controls from the document and puts the focus on the first control that
    // takes it.
    void OnInitialUpdate() override;

private:
    UINT m_nIDTemplate;
};
