// The Win32 backend's dialogs as the system's dialog manager makes them from the framework's
// templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TestDialogs.h"
#include "framework/gui/CDC.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/DialogTemplate.h"
#include "framework/gui/OwnerDrawItem.h"
#include "framework/gui/ResourceTables.h"
#include "framework/gui/win32/Win32Native.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/UserInput.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

// A control's rectangle in its dialog's client coordinates.
RECT ClientRect(HWND hDialog, HWND hControl) {
    RECT rc{};
    GetWindowRect(hControl, &rc);
    MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::wstring FontFace(HWND hDialog) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hDialog, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfFaceName;
}

// A dialog with an owner-drawn list box, which records the rows it is asked to draw. The
// template names the framework's flags by their fw:: names: the system's macros took the others.
constexpr int kOwnerDrawnList = 4001;
constexpr DialogControl kOwnerDrawnControls[] = {
    {ControlKind::ListBox, kOwnerDrawnList, "", 4, 4, 120, 60,
     fw::kNotify | fw::kOwnerDrawFixed | fw::kBorder | fw::kVScroll | fw::kHScroll | fw::kTabStop},
};
constexpr DialogTemplate kOwnerDrawnTemplate{9101,
                                             "Owner-drawn",
                                             0,
                                             0,
                                             130,
                                             70,
                                             "MS Sans Serif",
                                             8,
                                             fw::kPopup | fw::kCaption | fw::kSysMenu,
                                             kOwnerDrawnControls};

class COwnerDrawnDlg : public CDialog {
public:
    struct Drawn {
        int nItem;
        DWORD_PTR dwItemData;
        CRect rcItem;
        BOOL bSelected;
        int nTextWidth;  // of a text, in the font the row is drawn in
    };

    void OnDrawItem(int nIDCtl, const OwnerDrawItem& item) override {
        EXPECT_EQ(nIDCtl, kOwnerDrawnList);
        m_drawn.push_back({item.nItemID, item.dwItemData, item.rcItem, item.bSelected,
                           item.pDC->GetTextExtent("Static")});
    }

    std::vector<Drawn> m_drawn;
};

int FontHeight(HWND hWnd) {
    const HDC hDC = GetDC(hWnd);
    const HGDIOBJ hOld =
        SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(hDC, &metrics);
    SelectObject(hDC, hOld);
    ReleaseDC(hWnd, hDC);
    return metrics.tmHeight;
}

TEST(Win32DialogTest, AnOwnerDrawnListHasItsDialogDrawItsRowsAndKeepsTheirTexts) {
    COwnerDrawnDlg dialog;
    ShowModeless(dialog, kOwnerDrawnTemplate);
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(kOwnerDrawnList));
    const char* const texts[] = {"first\trow", "second\trow", "third\trow"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(list.AddString(texts[i]), i);
        list.SetItemData(i, static_cast<DWORD_PTR>(i) + 1);
    }
    list.SetCurSel(1);
    dialog.m_drawn.clear();
    const HWND hList = HwndOf(list);
    // Drawn into a picture of its own: the test needs no display.
    const HDC hScreen = GetDC(hList);
    const HDC hPicture = CreateCompatibleDC(hScreen);
    const HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, 400, 200);
    const HGDIOBJ hOldBitmap = SelectObject(hPicture, hBitmap);
    SendMessageW(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hPicture), PRF_CLIENT);
    SelectObject(hPicture, hOldBitmap);
    DeleteObject(hBitmap);
    DeleteDC(hPicture);
    ReleaseDC(hList, hScreen);

    // Every row, in order; the list may draw the row with the focus once more after them.
    ASSERT_GE(dialog.m_drawn.size(), 3u);
    const int nRowHeight = FontHeight(HwndOf(dialog));
    for (const COwnerDrawnDlg::Drawn& drawn : dialog.m_drawn) {
        EXPECT_GE(drawn.nItem, 0);
        EXPECT_LT(drawn.nItem, 3);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const COwnerDrawnDlg::Drawn& drawn = dialog.m_drawn[static_cast<size_t>(i)];
        EXPECT_EQ(drawn.nItem, i);
        EXPECT_EQ(drawn.dwItemData, static_cast<DWORD_PTR>(i) + 1);
        EXPECT_EQ(drawn.rcItem.top, i * nRowHeight);
        EXPECT_EQ(drawn.rcItem.Height(), nRowHeight);
        EXPECT_EQ(bool(drawn.bSelected), i == 1);
        EXPECT_GT(drawn.nTextWidth, 0);
        CString strText;
        list.GetText(i, strText);
        EXPECT_EQ(strText, texts[i]);
    }
    // Typing a row's first letter finds it by its text.
    SendMessageW(hList, WM_CHAR, L't', 0);
    EXPECT_EQ(list.GetCurSel(), 2);
    list.SetHorizontalExtent(1000);
    EXPECT_EQ(SendMessageW(hList, LB_GETHORIZONTALEXTENT, 0, 0), 1000);
}

TEST(Win32DialogTest, ControlsSitAtTheRectanglesTheDialogManagerComputesForTheirTemplate) {
    for (UINT nID : {100u, 102u, 109u, 110u}) {  // a serif 12 and three sans-serif 8 templates
        SCOPED_TRACE(nID);
        const DialogTemplate& tmpl = *FindDialogTemplate(nID);
        CDialog dialog(nID);
        ASSERT_TRUE(dialog.Create(nID));
        const HWND hDialog = HwndOf(dialog);
        EXPECT_EQ(FontFace(hDialog), nID == 100 ? L"MS Serif" : L"MS Sans Serif");
        RECT size{0, 0, tmpl.cx, tmpl.cy};
        MapDialogRect(hDialog, &size);
        RECT client{};
        GetClientRect(hDialog, &client);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
        for (const DialogControl& control : tmpl.controls) {
            if (control.nID == IDC_STATIC) continue;
            SCOPED_TRACE(control.pszText);
            RECT expected{control.x, control.y, control.x + control.cx, control.y + control.cy};
            MapDialogRect(hDialog, &expected);
            const RECT actual = ClientRect(hDialog, HwndOf(*dialog.GetDlgItem(control.nID)));
            EXPECT_EQ(actual.left, expected.left);
            EXPECT_EQ(actual.top, expected.top);
            EXPECT_EQ(actual.right, expected.right);
            // A combo box's template height holds its dropped-down list too, and a list box
            // shows whole rows only.
            if (control.kind != ControlKind::ComboBox && control.kind != ControlKind::ListBox) {
                EXPECT_EQ(actual.bottom, expected.bottom);
            }
        }
    }
}

TEST(Win32DialogTest, TabOrderIsTemplateOrderAndGroupsAreTheTemplates) {
    CEveryControlDlg dialog;
    ShowModeless(dialog, EveryControlTemplate());
    dialog.m_nRadio = 1;
    dialog.UpdateData(FALSE);
    const HWND hDialog = HwndOf(dialog);
    // The dialog manager's own tab order over the template's tab stops; of a radio group, Tab
    // reaches the checked button.
    const int kTabStops[] = {IDOK,
                             IDCANCEL,
                             every::kPush,
                             every::kCheck,
                             every::kRadioSecond,
                             every::kEdit,
                             every::kMultiLine,
                             every::kDropDown,
                             every::kDropDownList,
                             every::kList,
                             every::kHelp};
    HWND hAt = GetDlgItem(hDialog, IDOK);
    for (int nID : kTabStops) {
        EXPECT_EQ(GetDlgCtrlID(hAt), nID);
        hAt = GetNextDlgTabItem(hDialog, hAt, FALSE);
    }
    // The radio buttons make one group, in template order, up to the label.
    EXPECT_EQ(GetNextDlgGroupItem(hDialog, GetDlgItem(hDialog, every::kRadioFirst), FALSE),
              GetDlgItem(hDialog, every::kRadioSecond));
    EXPECT_EQ(GetNextDlgGroupItem(hDialog, GetDlgItem(hDialog, every::kRadioThird), FALSE),
              GetDlgItem(hDialog, every::kRadioFirst));
}

// The end of the owner chain: a window of its own whose map handles the help command.
class CTestFrame : public CWnd {
public:
    CTestFrame() {
        Win32Attach(*this, CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                           0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr));
        CDialog::SetMainWnd(this);
    }
    ~CTestFrame() override {
        CDialog::SetMainWnd(nullptr);
        DestroyWindow(HwndOf(*this));
    }

    int m_nUsage = 0;

protected:
    void OnUsage() { ++m_nUsage; }
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {ON_COMMAND(32771, &CTestFrame::OnUsage)};
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }
};

TEST(Win32DialogTest, ACommandNoDialogHandlesReachesTheMainWindowFromANestedModalDialog) {
    CTestFrame frame;
    CDialog outer(NestingTemplate());
    ModalScript script;
    script.Expect(nesting::kTemplate, [&](CDialog& d) {
        EXPECT_FALSE(IsWindowEnabled(HwndOf(frame))) << "a modal dialog disables its owner";
        CDialog inner(NestingTemplate());
        script.Expect(nesting::kTemplate, [&](CDialog& nested) {
            EXPECT_EQ(nested.GetOwner(), &d);
            ClickButton(*nested.GetDlgItem(32771));
            EXPECT_EQ(frame.m_nUsage, 1);
            PressEscape(nested);
        });
        EXPECT_EQ(inner.DoModal(), IDCANCEL);
        PressEnter(d);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_TRUE(IsWindowEnabled(HwndOf(frame))) << "the owner comes back";
}

// A dialog carries the program's icon, the main window's, so that a window manager that draws
// an icon on every title bar draws the program's, not Wine's.
TEST(Win32DialogTest, ADialogCarriesTheMainWindowsIcon) {
    CTestFrame frame;
    const HICON hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    SendMessageW(HwndOf(frame), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    CDialog dialog(NestingTemplate());
    ModalScript script;
    script.Expect(nesting::kTemplate, [&](CDialog& d) {
        EXPECT_EQ(SendMessageW(HwndOf(d), WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(hIcon));
        PressEscape(d);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
