#pragma once

#include "framework/core/Types.h"

// What a document needs of a view that shows it: the exchange of the view's controls with the
// document's data, and the news that the data changed. The window side implements it; tests
// use doubles.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;

    // bSaveAndValidate TRUE: takes the controls' contents into the document. FALSE: shows the
    // document's data in the controls. Returns FALSE when a control's contents fail validation.
    virtual BOOL UpdateData(BOOL bSaveAndValidate) = 0;

    // The document changed, by pSender's doing (null: the document's own): shows the change.
    virtual void OnUpdate(CDocumentView* pSender) = 0;
};
