// The Win32 backend's controls: the system's own buttons, edits, combo boxes and list boxes,
// driven through their messages. The program's calls raise no notification there either.
#include <string>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CEdit.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/win32/Win32Native.h"
#include "framework/gui/win32/WindowText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// Without a window the answer is 0, which an index query would read as the first item; callers
// with an error value of their own therefore check IsWindow first.
LRESULT Send(const CWnd& wnd, UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0) {
    return wnd.IsWindow() ? SendMessageW(HwndOf(wnd), nMessage, wParam, lParam) : 0;
}

// An item's text, read with the list's two messages for its length and its text.
CString ItemText(const CWnd& wnd, int nIndex, UINT nLengthMessage, UINT nTextMessage) {
    // The length message answers -1 for an index the list does not have; that must be caught
    // before it is turned into a buffer size.
    const auto nLength = Send(wnd, nLengthMessage, static_cast<WPARAM>(nIndex));
    if (nLength < 0) return CString();
    // One place more than the length, because the control also writes the terminating null: a text
    // of 4 characters needs 5. The resize below takes the null off again.
    std::wstring text(static_cast<size_t>(nLength) + 1, L'\0');
    Send(wnd, nTextMessage, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(nLength));
    return CString(Utf8FromWide(text));
}

std::wstring Wide(const CString& str) { return WideFromUtf8(str.view()); }

}  // namespace

int CButton::GetCheck() const {
    // The third state of a three-state button counts as unchecked, and so does a button without a
    // window, for which Send gives 0.
    return Send(*this, BM_GETCHECK) == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) { Send(*this, BM_SETCHECK, static_cast<WPARAM>(nCheck)); }

// The length is counted in the bytes of the line's UTF-8 form, not in the control's UTF-16 units,
// so the line has to be fetched and converted: "é" is one unit there but counts 2 here. A negative
// nLine means the line with the caret.
int CEdit::GetLineLength(int nLine) const {
    if (!IsWindow()) return 0;
    if (!(GetWindowLongW(HwndOf(*this), GWL_STYLE) & ES_MULTILINE)) {
        return nLine <= 0 ? GetWindowTextLength() : 0;
    }
    // EM_LINELENGTH takes a character position, not a line number, so the line's first character
    // is looked up first. A line past the last one gives -1 here and so a length of 0.
    const auto nStart = Send(*this, EM_LINEINDEX, static_cast<WPARAM>(nLine));
    if (nStart < 0) return 0;
    const auto nLength = Send(*this, EM_LINELENGTH, static_cast<WPARAM>(nStart));
    std::wstring line(static_cast<size_t>(nLength) + 1, L'\0');
    line[0] = static_cast<wchar_t>(line.size());  // EM_GETLINE: the room, in the first word
    // EM_GETLINE does not know -1 as the current line, as EM_LINEINDEX does, so the caret's line
    // is turned into its number.
    const auto nLineNumber =
        nLine < 0 ? Send(*this, EM_LINEFROMCHAR, static_cast<WPARAM>(-1)) : nLine;
    const auto nCopied = Send(*this, EM_GETLINE, static_cast<WPARAM>(nLineNumber),
                              reinterpret_cast<LPARAM>(line.data()));
    // EM_GETLINE writes no terminating null; only the count it returns tells where the text ends.
    line.resize(static_cast<size_t>(nCopied));
    return static_cast<int>(Utf8FromWide(line).size());
}

void CEdit::UpdateText(const CString& strText) {
    if (IsWindow()) WindowText::Update(HwndOf(*this), strText);
}

int CComboBox::GetCount() const { return static_cast<int>(Send(*this, CB_GETCOUNT)); }

int CComboBox::GetCurSel() const {
    return IsWindow() ? static_cast<int>(Send(*this, CB_GETCURSEL)) : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    // With 3 items, 0 to 2 select and -1 clears the selection. An index of 3 is refused here,
    // since the message itself would clear the selection for it.
    if (!IsWindow() || nSelect < -1 || nSelect >= GetCount()) return CB_ERR;
    Send(*this, CB_SETCURSEL, static_cast<WPARAM>(nSelect));
    // Clearing the selection returns CB_ERR as well, so a caller cannot tell it from a failure by
    // the result.
    return nSelect < 0 ? CB_ERR : nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const {
    // On a bad index rString keeps what it held.
    if (!IsWindow() || nIndex < 0 || nIndex >= GetCount()) return CB_ERR;
    rString = ItemText(*this, nIndex, CB_GETLBTEXTLEN, CB_GETLBTEXT);
    return rString.GetLength();
}

int CComboBox::AddString(const CString& strItem) {
    if (!IsWindow()) return CB_ERR;
    const std::wstring item = Wide(strItem);
    return static_cast<int>(Send(*this, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

void CComboBox::ResetContent() { Send(*this, CB_RESETCONTENT); }

int CComboBox::FindString(int nStartAfter, const CString& strPrefix) const {
    if (!IsWindow() || GetCount() == 0) return CB_ERR;
    const std::wstring prefix = Wide(strPrefix);
    // The search begins after nStartAfter and wraps round to the top; -1 searches from the first
    // item. Case is ignored.
    return static_cast<int>(Send(*this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter),
                                 reinterpret_cast<LPARAM>(prefix.c_str())));
}

int CComboBox::SelectString(int nStartAfter, const CString& strPrefix) {
    // Without a match the current selection stays as it is.
    const int nIndex = FindString(nStartAfter, strPrefix);
    return nIndex == CB_ERR ? CB_ERR : SetCurSel(nIndex);
}

int CListBox::GetCount() const { return static_cast<int>(Send(*this, LB_GETCOUNT)); }

int CListBox::GetCurSel() const {
    return IsWindow() ? static_cast<int>(Send(*this, LB_GETCURSEL)) : LB_ERR;
}

int CListBox::SetCurSel(int nSelect) {
    if (!IsWindow()) return LB_ERR;
    return static_cast<int>(Send(*this, LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

// Index -1 puts the item at the end even in a sorted list, where LB_ADDSTRING would place it by
// its text.
int CListBox::AddString(const CString& strItem) { return InsertString(-1, strItem); }

int CListBox::InsertString(int nIndex, const CString& strItem) {
    if (!IsWindow()) return LB_ERR;
    const std::wstring item = Wide(strItem);
    return static_cast<int>(Send(*this, LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                 reinterpret_cast<LPARAM>(item.c_str())));
}

int CListBox::DeleteString(UINT nIndex) {
    if (!IsWindow()) return LB_ERR;
    // The result is the number of items left, not the index.
    return static_cast<int>(Send(*this, LB_DELETESTRING, nIndex));
}

int CListBox::GetText(int nIndex, CString& rString) const {
    if (!IsWindow() || nIndex < 0 || nIndex >= GetCount()) return LB_ERR;
    rString = ItemText(*this, nIndex, LB_GETTEXTLEN, LB_GETTEXT);
    return rString.GetLength();
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    if (!IsWindow() || nIndex < 0 || nIndex >= GetCount()) return LB_ERR;
    Send(*this, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const {
    // As an unsigned value LB_ERR has all its bits set, so an item whose data is that same value
    // looks like a failure.
    if (!IsWindow() || nIndex < 0 || nIndex >= GetCount()) return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(Send(*this, LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

void CListBox::ResetContent() { Send(*this, LB_RESETCONTENT); }

void CListBox::SetHorizontalExtent(int cxExtent) {
    // A negative extent would become a huge one in the unsigned WPARAM, so it counts as 0.
    Send(*this, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent > 0 ? cxExtent : 0));
}
