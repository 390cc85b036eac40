#pragma once

#include "framework/core/Types.h"

// What a document needs of a view that shows it: the exchange of the view's controls with the
// document's data. The window side implements it; tests use doubles.
class CDocumentView {
public:
    virtual ~CDocumentView() = default;

    // bSaveAndValidate TRUE: takes the controls' contents into the document. FALSE: shows the
    // document's data in the controls. Returns FALSE when a control's contents fail validation.
    virtual BOOL UpdateData(BOOL bSaveAndValidate) = 0;
};
