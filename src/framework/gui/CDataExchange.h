#pragma once

#include "framework/core/CString.h"

class CWnd;

// One transfer between a window's controls and its fields, handed to DoDataExchange. The DDX_
// functions below do the work for one control each, in the direction the transfer goes:
// out of the controls when m_bSaveAndValidate is TRUE, into them when it is FALSE.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds the control object rControl to control nIDC of the window: rControl then stands for
// that control's window (text, states, items) until the window goes.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// The whole text of the control, without length limit.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& rValue);

// A check box: 1 when checked, 0 when cleared.
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& rValue);

// The radio group whose first button is nIDC: the index, in template order, of its checked
// button, -1 when none is checked. Into the controls, button rValue is checked and the others
// of the group cleared.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& rValue);

// A combo box's selected index, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& rValue);

// A combo box's text. Out of the control: the field's text. Into it: the first item (in list
// order) that begins with rValue, without regard to case, is selected and shown; when none
// does, or rValue is empty, rValue goes into the field and the selection stays as it was.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& rValue);
