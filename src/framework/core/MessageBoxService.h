#pragma once

#include "framework/core/CString.h"

// Button sets of a message box.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows the program's message boxes. The desktop program, the command-line generator and the
// tests each install their own implementation; everything else reaches it through
// AfxMessageBox and MessageBeep below.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    // Shows strText with the buttons of nType (MB_OK, MB_YESNO or MB_YESNOCANCEL) and returns
    // the button chosen: IDOK, IDYES, IDNO or IDCANCEL.
    virtual int Show(const CString& strText, UINT nType) = 0;

    // Shows strText with an OK button, as Show does, for a failure of which the system gave an
    // account (strDetail, "PATH: reason"). The account goes where a service has room for it:
    // the terminal's on a line of its own after the text; the desktop program's boxes show the
    // text alone, as its messages stand.
    virtual void ShowFailure(const CString& strText, const CString& strDetail);

    // The information beep.
    virtual void Beep() = 0;

    // Whether a question shown waits for a person to answer it, rather than being answered at
    // once: true unless a service says otherwise.
    virtual bool AsksAPerson() const { return true; }

    // The service in use. Until one is installed, a fallback prints to standard error and
    // answers No (or Cancel), so that nothing is ever replaced without a question answered.
    static MessageBoxService& Current();

    // Installs pService (not owned; it must outlive its use) and returns the one it replaces.
    // nullptr restores the fallback.
    static MessageBoxService* Install(MessageBoxService* pService);
};

int AfxMessageBox(const CString& strText, UINT nType = MB_OK);

// Shows string nIDPrompt of the string table; an empty text when it has none.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);

// A failure's message box with the system's account of it (MessageBoxService::ShowFailure).
void AfxReportFailure(const CString& strText, const CString& strDetail);
void AfxReportFailure(UINT nIDPrompt, const CString& strDetail);

// The information beep of the installed service.
void MessageBeep();
