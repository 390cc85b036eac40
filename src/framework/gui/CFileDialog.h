#pragma once

#include <vector>

#include "framework/gui/CDialog.h"

// Options of the file dialog.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;   // ask before choosing an existing file
inline constexpr DWORD OFN_SHOWHELP = 0x0010;          // show a Help button
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;     // refuse a folder that does not exist
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;     // open: refuse a file that does not exist
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x8000;  // refuse a read-only file

// The command a file dialog's Help button sends up its owner chain.
inline constexpr UINT ID_HELP = 0xE146;

// The file dialog, in its open or save form: on Linux Qt's own (not the desktop's) file dialog,
// so that it looks and behaves alike everywhere; on Windows the system's. A modal CDialog
// without a template: its GetTemplateID is 0.
class CFileDialog : public CDialog {
public:
    // One entry of a filter string.
    struct FilterEntry {
        CString strDescription;
        CString strPattern;  // patterns separated by ";", as given

        // The patterns without the blanks around them, which the system's dialogs would take
        // as part of a name (" *.cpp " would take no file at all); empty ones left out.
        std::vector<CString> Patterns() const;
    };

    // strFilter: description and pattern pairs, every part ended by "|", the whole by an
    // extra "|" ("Text (*.txt) | *.txt |All Files (*.*) | *.* ||"); the first pair is
    // selected when the dialog opens. strDefExt is added to a name typed without extension
    // (a leading "." is allowed). strFileName is the name the dialog starts with.
    CFileDialog(BOOL bOpenFileDialog, const CString& strDefExt = CString(),
                const CString& strFileName = CString(), DWORD dwFlags = 0,
                const CString& strFilter = CString(), CWnd* pParentWnd = nullptr);

    // The full path chosen; valid after DoModal returned IDOK.
    CString GetPathName() const { return m_strPathName; }

    // The pairs of a filter string, each part keeping its blanks.
    static std::vector<FilterEntry> ParseFilter(const CString& strFilter);

    INT_PTR DoModal() override;

protected:
    BOOL CreateDialogWindow(CWnd* pOwner) override;
    // The Help button: sends ID_HELP up the owner chain.
    virtual void OnHelp();

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags;
    std::vector<FilterEntry> m_filter;
    CString m_strPathName;
};
