/*
 * Takes the place of the installed message box service and records each box before deciding its
 * reply. An answerer, when set, replies first; otherwise MB_OK gets IDOK without touching the
 * queue, and questions take queued answers in order.
 */
#include "support/ScriptedMessageBoxService.h"

#include <gtest/gtest.h>

ScriptedMessageBoxService::ScriptedMessageBoxService()
    : m_pPrevious(MessageBoxService::Install(this)) {}

// Answers queued for questions that never came mean the test took another path than it meant.
ScriptedMessageBoxService::~ScriptedMessageBoxService() {
    MessageBoxService::Install(m_pPrevious);
    for (const int nAnswer : m_answers) {
        ADD_FAILURE() << "answer " << nAnswer << " was queued but no question took it";
    }
}

int ScriptedMessageBoxService::Show(const CString& strText, UINT nType) {
    m_shown.push_back({strText, nType, {}});
    if (m_answerer) return m_answerer(m_shown.back());
    if (nType == MB_OK) return IDOK;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << strText.str();
        // A yes-no box has no Cancel button, so it needs IDNO.
        return nType == MB_YESNO ? IDNO : IDCANCEL;
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedMessageBoxService::ShowFailure(const CString& strText, const CString& strDetail) {
    Show(strText, MB_OK);
    // Show has just appended this record. An answerer runs inside Show and therefore still sees an
    // empty strDetail.
    m_shown.back().strDetail = strDetail;
}

std::vector<CString> ScriptedMessageBoxService::Details() const {
    std::vector<CString> details;
    for (const auto& shown : m_shown) details.push_back(shown.strDetail);
    return details;
}

std::vector<CString> ScriptedMessageBoxService::Texts() const {
    std::vector<CString> texts;
    for (const auto& shown : m_shown) texts.push_back(shown.strText);
    return texts;
}
