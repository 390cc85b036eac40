#include "framework/gui/win32/WindowText.h"

#include <map>
#include <string>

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

}  // namespace

void WindowText::Set(HWND hWnd, const CString& strText) {
    if (!hWnd || IsDropDownList(hWnd)) return;
    const std::string utf8 = TextEncoding::IsValidUtf8(strText.view())
                                 ? strText.str()
                                 : TextEncoding::Utf8FromWindows1252(strText.view());
    std::wstring wide = WideFromUtf8(utf8);
    if (IsMultiLineEdit(hWnd)) wide = WithCrLf(wide);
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
    g_programTexts[hWnd] = {strText, WindowWideText(hWnd)};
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
