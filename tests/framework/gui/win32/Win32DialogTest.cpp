// The Win32 backend's dialogs as the system's dialog manager makes them from the framework's
// templates.
#include <gtest/gtest.h>

#include <string>

#include "../TestDialogs.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/DialogTemplate.h"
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
