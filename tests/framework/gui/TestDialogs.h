#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/gui/CButton.h"
#include "framework/gui/CComboBox.h"
#include "framework/gui/CDialog.h"
#include "framework/gui/CEdit.h"
#include "framework/gui/CListBox.h"

// Dialogs made for the framework's tests, not the program's.

// Template 9001: one control of every kind.
namespace every {
inline constexpr UINT kTemplate = 9001;
inline constexpr int kPush = 2001;
inline constexpr int kCheck = 2002;
inline constexpr int kRadioFirst = 2003;  // "&One", drawn below the other two
inline constexpr int kRadioSecond = 2004;
inline constexpr int kRadioThird = 2005;
inline constexpr int kLabel = 2011;
inline constexpr int kEdit = 2006;
inline constexpr int kMultiLine = 2007;
inline constexpr int kDropDown = 2008;      // editable field
inline constexpr int kDropDownList = 2009;  // list only
inline constexpr int kList = 2010;
inline constexpr int kHelp = 32771;
}  // namespace every

const DialogTemplate& EveryControlTemplate();

// A dialog on template 9001 that records every notification and command it receives, and
// exchanges each control with a field.
class CEveryControlDlg : public CDialog {
public:
    explicit CEveryControlDlg(CWnd* pParent = nullptr);

    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    std::vector<std::pair<UINT, UINT>> m_received;  // (id, code), in order
    int m_nCloseRequests = 0;

    CString m_strEdit;
    CString m_strMultiLine;
    BOOL m_bCheck = FALSE;
    int m_nRadio = -1;
    CString m_strDropDown;
    int m_nDropDownList = -1;

    CButton m_btnPush;
    CButton m_chkCheck;
    CEdit m_edit;
    CEdit m_editMultiLine;
    CComboBox m_comboDropDown;
    CComboBox m_comboDropDownList;
    CListBox m_list;

    void OnClose() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Template 9002: a small dialog with OK, Cancel, a "&Help" button (32771) and a push button
// 3001 "&Open" whose handler runs the action given; used to nest dialogs and route commands.
namespace nesting {
inline constexpr UINT kTemplate = 9002;
inline constexpr int kOpen = 3001;
}  // namespace nesting

const DialogTemplate& NestingTemplate();

// The whole window text of wnd.
CString WindowText(const CWnd& wnd);

// Creates dialog modelessly from rTemplate and shows it, for tests that look at a running
// dialog without a modal loop.
void ShowModeless(CDialog& dialog, const DialogTemplate& rTemplate, CWnd* pParent = nullptr);

// A test on a shown CEveryControlDlg, m_dlg.
class EveryControlTest : public ::testing::Test {
protected:
    void SetUp() override { ShowModeless(m_dlg, EveryControlTemplate()); }

    CEveryControlDlg m_dlg;
};
