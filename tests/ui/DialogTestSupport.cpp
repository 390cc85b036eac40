#include "DialogTestSupport.h"

std::string Text(const CWnd& wnd) {
    CString strText;
    wnd.GetWindowText(strText);
    return strText.str();
}
