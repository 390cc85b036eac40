/*
 * Routes message boxes, failure reports and beeps to one replaceable service held in a file-wide
 * pointer. The overloads taking a string number load the text and pass it to the text overloads,
 * which call whichever service is current. The pointer starts at the fallback and is never null,
 * so callers need no check.
 */
#include "framework/core/MessageBoxService.h"

#include <cstdio>

namespace {

class FallbackMessageBoxService final : public MessageBoxService {
public:
    int Show(const CString& strText, UINT nType) override {
        std::fprintf(stderr, "%s\n", strText.GetString());
        if (nType == MB_YESNO) return IDNO;
        if (nType == MB_YESNOCANCEL) return IDCANCEL;
        return IDOK;
    }
    void Beep() override {}
};

FallbackMessageBoxService g_fallback;
MessageBoxService* g_pCurrent = &g_fallback;

}  // namespace

void MessageBoxService::ShowFailure(const CString& strText, const CString&) {
    Show(strText, MB_OK);
}

MessageBoxService& MessageBoxService::Current() { return *g_pCurrent; }

MessageBoxService* MessageBoxService::Install(MessageBoxService* pService) {
    // The fallback is reported as nullptr, so passing the returned value to Install later brings
    // back exactly what was in use.
    MessageBoxService* previous = g_pCurrent == &g_fallback ? nullptr : g_pCurrent;
    g_pCurrent = pService ? pService : &g_fallback;
    return previous;
}

int AfxMessageBox(const CString& strText, UINT nType) {
    return MessageBoxService::Current().Show(strText, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType) {
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType);
}

void AfxReportFailure(const CString& strText, const CString& strDetail) {
    MessageBoxService::Current().ShowFailure(strText, strDetail);
}

void AfxReportFailure(UINT nIDPrompt, const CString& strDetail) {
    CString text;
    text.LoadString(nIDPrompt);
    AfxReportFailure(text, strDetail);
}

void MessageBeep() { MessageBoxService::Current().Beep(); }
