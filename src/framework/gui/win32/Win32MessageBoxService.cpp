#include "framework/gui/win32/Win32MessageBoxService.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// The icon each button set shows, as the framework's Qt message boxes have them.
UINT IconFor(UINT nType) { return nType == MB_OK ? MB_ICONEXCLAMATION : MB_ICONQUESTION; }

// Never inside a character: not before the second half of a surrogate pair or a combining
// mark.
bool StartsACharacter(wchar_t ch) {
    WORD nType = 0;
    GetStringTypeW(CT_CTYPE3, &ch, 1, &nType);
    return !IS_LOW_SURROGATE(ch) && !(nType & C3_NONSPACING);
}

// The system's box wraps its text between words and clips a word too long for a line (a
// path, mostly), losing its end. Such words are broken into lines of a third of the screen's width
// at most, in the box's font, as the classic message box breaks them.
class LongWordBreaker {
public:
    LongWordBreaker() : m_hDC(GetDC(nullptr)), m_nMaxWidth(GetSystemMetrics(SM_CXSCREEN) / 3) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        m_hFont = CreateFontIndirectW(&metrics.lfMessageFont);
        m_hOldFont = SelectObject(m_hDC, m_hFont);
    }
    ~LongWordBreaker() {
        SelectObject(m_hDC, m_hOldFont);
        DeleteObject(m_hFont);
        ReleaseDC(nullptr, m_hDC);
    }
    LongWordBreaker(const LongWordBreaker&) = delete;
    LongWordBreaker& operator=(const LongWordBreaker&) = delete;

    std::wstring Broken(const std::wstring& text) const {
        std::wstring result;
        size_t nWordStart = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !std::iswspace(text[i])) continue;
            AppendBroken(text.substr(nWordStart, i - nWordStart), result);
            if (i < text.size()) result += text[i];
            nWordStart = i + 1;
        }
        return result;
    }

private:
    void AppendBroken(std::wstring word, std::wstring& result) const {
        for (;;) {
            int nFit = 0;
            SIZE size{};
            GetTextExtentExPointW(m_hDC, word.c_str(), static_cast<int>(word.size()), m_nMaxWidth,
                                  &nFit, nullptr, &size);
            auto nLine = static_cast<size_t>(std::max(nFit, 1));
            if (nLine >= word.size()) break;
            while (nLine > 1 && !StartsACharacter(word[nLine])) --nLine;
            result += word.substr(0, nLine) + L'\n';
            word.erase(0, nLine);
        }
        result += word;
    }

    HDC m_hDC;
    int m_nMaxWidth;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
};

HWND ActiveWindowHandle() {
    const HWND hActive = GetActiveWindow();
    if (hActive && IsWindowEnabled(hActive)) return hActive;
    const CWnd* pMain = CDialog::GetMainWnd();
    return pMain && pMain->IsWindow() ? HwndOf(*pMain) : nullptr;
}

}  // namespace

int Win32MessageBoxService::Show(const CString& strText, UINT nType) {
    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);
    return MessageBoxW(ActiveWindowHandle(),
                       LongWordBreaker().Broken(WideFromUtf8(strText.view())).c_str(),
                       WideFromUtf8(strTitle.view()).c_str(), nType | IconFor(nType));
}

void Win32MessageBoxService::Beep() { ::MessageBeep(MB_OK); }
