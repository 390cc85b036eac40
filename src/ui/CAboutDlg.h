#pragma once

#include "framework/gui/CDialog.h"

// The About box (template 100): the program's icon, name and version (string IDS_VERSION), and
// its notices. Centred over its owner.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr);

    CString m_strVersion;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
