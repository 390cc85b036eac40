#include "framework/gui/win32/WindowText.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/TextEncoding.h"
#include "framework/core/windows/WideText.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

struct ProgramText {
    CString strBytes;    // what the program set
    std::wstring shown;  // what the window showed then
};

std::map<HWND, ProgramText> g_programTexts;
HWND g_hChanging = nullptr;

bool HasClass(HWND hWnd, const wchar_t* pszClass) {
    wchar_t szClass[32] = {};
    GetClassNameW(hWnd, szClass, 32);
    return lstrcmpiW(szClass, pszClass) == 0;
}

bool IsMultiLineEdit(HWND hWnd) {
    return HasClass(hWnd, L"Edit") && (GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE);
}

bool IsDropDownList(HWND hWnd) {
    return HasClass(hWnd, L"ComboBox") &&
           (GetWindowLongW(hWnd, GWL_STYLE) & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
}

// Every line break as CR LF, as a multi-line edit shows them.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            out += L"\r\n";
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::wstring WindowWideText(HWND hWnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

CString Utf8Of(const std::wstring& text) { return CString(Utf8FromWide(text)); }

// What a window shows for strText: bytes that are no UTF-8 as Windows-1252, and in a multi-line
// edit every line break as CR LF.
std::wstring ShownText(HWND hWnd, const CString& strText) {
    const std::string utf8 = TextEncoding::IsValidUtf8(strText.view())
                                 ? strText.str()
                                 : TextEncoding::Utf8FromWindows1252(strText.view());
    const std::wstring wide = WideFromUtf8(utf8);
    return IsMultiLineEdit(hWnd) ? WithCrLf(wide) : wide;
}

// Whether a shared start or end may stop before text[nAt]: not inside a CR LF or a character
// of two UTF-16 units.
bool IsCharacterBoundary(const std::wstring& text, size_t nAt) {
    if (nAt == 0 || nAt >= text.size()) return true;
    return !(text[nAt - 1] == L'\r' && text[nAt] == L'\n') &&
           !(text[nAt] >= 0xDC00 && text[nAt] <= 0xDFFF);
}

// How many characters the two texts share at their start and, after that, at their end.
std::pair<size_t, size_t> SharedEnds(const std::wstring& oldText, const std::wstring& newText) {
    const size_t nShorter = std::min(oldText.size(), newText.size());
    size_t nStart = 0;
    while (nStart < nShorter && oldText[nStart] == newText[nStart]) ++nStart;
    while (!IsCharacterBoundary(oldText, nStart) || !IsCharacterBoundary(newText, nStart)) --nStart;
    size_t nEnd = 0;
    while (nEnd < nShorter - nStart &&
           oldText[oldText.size() - 1 - nEnd] == newText[newText.size() - 1 - nEnd]) {
        ++nEnd;
    }
    while (nEnd > 0 && (!IsCharacterBoundary(oldText, oldText.size() - nEnd) ||
                        !IsCharacterBoundary(newText, newText.size() - nEnd))) {
        --nEnd;
    }
    return {nStart, nEnd};
}

size_t LineBreaks(std::wstring_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), L'\n'));
}

// Where a position of the old text lies in the new one, the part from nStart to nOldEnd having
// become one of nNewLength characters: behind the change it moves with the text, inside it
// goes to the change's end.
DWORD Moved(DWORD nPosition, size_t nStart, size_t nOldEnd, size_t nNewLength) {
    if (nPosition <= nStart) return nPosition;
    if (nPosition >= nOldEnd) return static_cast<DWORD>(nPosition - nOldEnd + nStart + nNewLength);
    return static_cast<DWORD>(nStart + nNewLength);
}

void Remember(HWND hWnd, const CString& strText) {
    g_programTexts[hWnd] = {strText, WindowWideText(hWnd)};
}

}  // namespace

void WindowText::Set(HWND hWnd, const CString& strText) {
    if (!hWnd || IsDropDownList(hWnd)) return;
    const std::wstring wide = ShownText(hWnd, strText);
    // An edit tells of a text set even when it is the one it has; the framework's controls
    // tell of changes only.
    if (wide != WindowWideText(hWnd)) {
        const HWND hPrevious = g_hChanging;
        g_hChanging = hWnd;
        SetWindowTextW(hWnd, wide.c_str());
        g_hChanging = hPrevious;
        // The caret after the text, where the user goes on typing (a proposed name's prefix).
        if (HasClass(hWnd, L"Edit") && !IsMultiLineEdit(hWnd)) {
            SendMessageW(hWnd, EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
        }
    }
    Remember(hWnd, strText);
}

void WindowText::Update(HWND hWnd, const CString& strText) {
    if (!hWnd || !IsMultiLineEdit(hWnd) || GetWindowTextLengthW(hWnd) == 0) {
        return Set(hWnd, strText);
    }
    const std::wstring oldText = WindowWideText(hWnd);
    const std::wstring newText = ShownText(hWnd, strText);
    const auto [nStart, nEnd] = SharedEnds(oldText, newText);
    const size_t nOldEnd = oldText.size() - nEnd;
    const std::wstring middle = newText.substr(nStart, newText.size() - nEnd - nStart);
    DWORD nSelStart = 0;
    DWORD nSelEnd = 0;
    SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&nSelStart),
                 reinterpret_cast<LPARAM>(&nSelEnd));
    // Lines that come or go above the first line in view move it with its text.
    LRESULT nFirstLine = SendMessageW(hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    const LRESULT nChangeLine = SendMessageW(hWnd, EM_LINEFROMCHAR, nStart, 0);
    if (nChangeLine < nFirstLine) {
        nFirstLine += static_cast<LRESULT>(LineBreaks(middle)) -
                      static_cast<LRESULT>(LineBreaks({oldText.data() + nStart, nOldEnd - nStart}));
    }
    SendMessageW(hWnd, WM_SETREDRAW, FALSE, 0);
    const HWND hPrevious = g_hChanging;
    g_hChanging = hWnd;
    SendMessageW(hWnd, EM_SETSEL, nStart, static_cast<LPARAM>(nOldEnd));
    SendMessageW(hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(middle.c_str()));
    g_hChanging = hPrevious;
    SendMessageW(hWnd, EM_SETSEL, Moved(nSelStart, nStart, nOldEnd, middle.size()),
                 static_cast<LPARAM>(Moved(nSelEnd, nStart, nOldEnd, middle.size())));
    SendMessageW(hWnd, EM_LINESCROLL, 0,
                 nFirstLine - SendMessageW(hWnd, EM_GETFIRSTVISIBLELINE, 0, 0));
    SendMessageW(hWnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hWnd, nullptr, TRUE);
    Remember(hWnd, strText);
}

CString WindowText::Get(HWND hWnd) {
    if (!hWnd) return CString();
    const std::wstring text = WindowWideText(hWnd);
    const auto it = g_programTexts.find(hWnd);
    if (it == g_programTexts.end()) return Utf8Of(text);
    if (it->second.shown == text) return it->second.strBytes;
    // A text that came in as Windows-1252 goes back the same way, when it can.
    const std::string utf8 = Utf8FromWide(text);
    if (!TextEncoding::IsValidUtf8(it->second.strBytes.view())) {
        if (auto bytes = TextEncoding::Windows1252FromUtf8(utf8)) return CString(std::move(*bytes));
    }
    return CString(utf8);
}

void WindowText::Forget(HWND hWnd) { g_programTexts.erase(hWnd); }

BOOL WindowText::IsProgramChange(HWND hWnd) { return hWnd && hWnd == g_hChanging; }
