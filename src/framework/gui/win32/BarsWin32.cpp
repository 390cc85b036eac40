// The Win32 backend's control bars: the common controls' toolbar and status bar, laid out by
// the main frame. The toolbar shows no tool tips; its buttons' states follow the frame's
// commands, and the status bar's indicators the lock keys, on every idle.
#include <string>
#include <vector>

#include "framework/core/windows/WideText.h"
#include "framework/gui/CMDIFrameWnd.h"
#include "framework/gui/CStatusBar.h"
#include "framework/gui/CToolBar.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/win32/ResourceImages.h"
#include "framework/gui/win32/Win32Native.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

struct CToolBar::Images {
    HIMAGELIST hList = nullptr;  // kept for the program's life
    std::vector<UINT> buttons;   // the commands, separators left out
};

// The two lists run in parallel, one entry for each pane, so they must be replaced together.
struct CStatusBar::Panes {
    std::vector<UINT> ids;
    std::vector<int> widths;  // of the indicators; 0 for the message pane
};

namespace {

constexpr int kIndicatorMargin = 8;

// The parts' right edges, from the bar's width: the indicators at the right end, before the
// size grip, each as wide as widths says; the message pane (widths 0) takes the rest.
void SetPartEdges(HWND hBar, const std::vector<int>& widths) {
    if (widths.empty()) return;
    RECT client{};
    GetClientRect(hBar, &client);
    // An edge of -1 stretches a part to the bar's right end. The last part keeps it, and so also
    // covers the room left for the size grip.
    std::vector<int> edges(widths.size(), -1);
    int nEdge = client.right - GetSystemMetrics(SM_CXVSCROLL);
    // Runs from the last part but one down to the first, taking off the width of the part to its
    // right. With widths 0, 40, 30, a bar 500 wide and 17 for the grip, the edges are 413, 453 and
    // -1.
    for (size_t i = widths.size() - 1; i-- > 0;) {
        nEdge -= widths[i + 1];
        edges[i] = nEdge;
    }
    SendMessageW(hBar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

CString LoadedString(UINT nID) {
    CString str;
    str.LoadString(nID);
    return str;
}

}  // namespace

CToolBar::CToolBar() : m_pImages(std::make_unique<Images>()) {}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CMDIFrameWnd& frame, UINT nID) {
    if (!frame.IsWindow()) return FALSE;
    // Kept for the update callback below, which asks the frame about each command, so the frame
    // must outlive those calls.
    m_pFrame = &frame;
    const HWND hBar = CreateWindowExW(
        0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | CCS_TOP | TBSTYLE_FLAT, 0, 0, 0, 0,
        HwndOf(frame), reinterpret_cast<HMENU>(UINT_PTR{nID}), GetModuleHandleW(nullptr), nullptr);
    if (!hBar) return FALSE;
    // The toolbar needs the structure's size before it is given buttons, as it tells versions of
    // the common controls apart by it.
    SendMessageW(hBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    Win32Attach(*this, hBar);
    // Both callbacks of this kind capture this, so the bar must stay at its address for as long as
    // the frame may call them.
    AddControlBar(frame, nID, hBar, [this] {
        for (const UINT nCommand : m_pImages->buttons) {
            SendMessageW(HwndOf(*this), TB_ENABLEBUTTON, nCommand,
                         MAKELPARAM(m_pFrame->IsCommandEnabled(nCommand), 0));
        }
    });
    return TRUE;
}

// Comes between Create and SetButtons: it needs the window to hand the list to, and SetButtons
// refuses to run without the list.
BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    m_pImages->hList = ToolbarImageList(nIDResource);
    if (!m_pImages->hList || !IsWindow()) return FALSE;
    SendMessageW(HwndOf(*this), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_pImages->hList));
    return TRUE;
}

BOOL CToolBar::SetButtons(std::span<const UINT> ids) {
    if (!IsWindow() || !m_pImages->hList) return FALSE;
    std::vector<TBBUTTON> buttons;
    int nImage = 0;
    const int nImages = ImageList_GetImageCount(m_pImages->hList);
    for (const UINT nID : ids) {
        TBBUTTON button{};
        if (nID == ID_SEPARATOR) {
            button.fsStyle = BTNS_SEP;
        } else {
            if (nImage == nImages) return FALSE;
            // Only commands use up images, so for a command, a separator and a command the images
            // are 0 and 1. The order of ids must therefore match the order of the pictures in the
            // strip.
            button.iBitmap = nImage++;
            button.idCommand = static_cast<int>(nID);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
            m_pImages->buttons.push_back(nID);
        }
        buttons.push_back(button);
    }
    SendMessageW(HwndOf(*this), TB_ADDBUTTONSW, buttons.size(),
                 reinterpret_cast<LPARAM>(buttons.data()));
    // The buttons are in place only now, so the bar works out its size again.
    SendMessageW(HwndOf(*this), TB_AUTOSIZE, 0, 0);
    return TRUE;
}

CStatusBar::CStatusBar() : m_pPanes(std::make_unique<Panes>()) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CMDIFrameWnd& frame, UINT nID) {
    if (!frame.IsWindow()) return FALSE;
    const HWND hBar = CreateWindowExW(
        0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
        HwndOf(frame), reinterpret_cast<HMENU>(UINT_PTR{nID}), GetModuleHandleW(nullptr), nullptr);
    if (!hBar) return FALSE;
    Win32Attach(*this, hBar);
    // The first callback refreshes the lock key texts. The second places the parts again from the
    // stored widths, because their edges are counted from the bar's right end and go stale when
    // its width changes.
    AddControlBar(
        frame, nID, hBar, [this] { OnUpdateKeyIndicators(); },
        [this] { SetPartEdges(HwndOf(*this), m_pPanes->widths); });
    return TRUE;
}

// The message pane takes what the indicators leave, each indicator the width of its text.
BOOL CStatusBar::SetIndicators(std::span<const UINT> ids) {
    if (!IsWindow()) return FALSE;
    const HWND hBar = HwndOf(*this);
    HDC hDC = GetDC(hBar);
    // A fresh DC does not carry the bar's font, so without this the widths would be measured in
    // another font than the one the bar draws with.
    const HGDIOBJ hOld =
        SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(hBar, WM_GETFONT, 0, 0)));
    std::vector<int> widths;
    for (const UINT nID : ids) {
        if (nID == ID_SEPARATOR) {
            widths.push_back(0);
            continue;
        }
        CString strText;
        // A missing string ends the call before the stored panes change, so the bar keeps its
        // former layout. The DC gets its old font back and is released on this path too.
        if (!strText.LoadString(nID)) {
            SelectObject(hDC, hOld);
            ReleaseDC(hBar, hDC);
            return FALSE;
        }
        const std::wstring text = WideFromUtf8(strText.view());
        SIZE size{};
        GetTextExtentPoint32W(hDC, text.c_str(), static_cast<int>(text.size()), &size);
        widths.push_back(size.cx + kIndicatorMargin);
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hBar, hDC);
    // Stored before OnUpdateKeyIndicators is called below, as that walks these ids; the layout
    // callback reads the widths later.
    m_pPanes->ids.assign(ids.begin(), ids.end());
    m_pPanes->widths = widths;
    SetPartEdges(hBar, widths);
    // The idle message goes to part 0, so the message pane has to be the first id. The temporary
    // wide string lives until SendMessageW returns.
    SendMessageW(
        hBar, SB_SETTEXTW, 0,
        reinterpret_cast<LPARAM>(WideFromUtf8(LoadedString(AFX_IDS_IDLEMESSAGE).view()).c_str()));
    OnUpdateKeyIndicators();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    if (!IsWindow() || nIndex < 0 || nIndex >= static_cast<int>(m_pPanes->ids.size())) {
        return CString();
    }
    const HWND hBar = HwndOf(*this);
    // The low word holds the length in characters; the high word tells how the text is drawn and
    // must be cut off.
    const auto nLength =
        LOWORD(SendMessageW(hBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(nIndex), 0));
    // One character more for the terminating null that the control writes, taken off again by the
    // resize below.
    std::wstring text(static_cast<size_t>(nLength) + 1, L'\0');
    SendMessageW(hBar, SB_GETTEXTW, static_cast<WPARAM>(nIndex),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(nLength);
    return CString(Utf8FromWide(text));
}

void CStatusBar::OnUpdateKeyIndicators() {
    if (!IsWindow()) return;
    for (size_t i = 0; i < m_pPanes->ids.size(); ++i) {
        const UINT nID = m_pPanes->ids[i];
        if (nID == ID_SEPARATOR) continue;
        // An id other than these two gets key 0, which counts as off, so its pane is blanked.
        const int nKey = nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                         : nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                   : 0;
        // The low bit of GetKeyState is the toggle, on or off; whether the key is held down is in
        // the high bit. A lock that is off shows an empty text, and its pane keeps its width.
        const bool bOn = nKey && (GetKeyState(nKey) & 1);
        const std::wstring text = bOn ? WideFromUtf8(LoadedString(nID).view()) : std::wstring();
        SendMessageW(HwndOf(*this), SB_SETTEXTW, i, reinterpret_cast<LPARAM>(text.c_str()));
    }
}
