#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/core/MessageBoxService.h"

// A message box service for tests: records every message box and answers questions from a
// queue. Installs itself for its lifetime and restores the previous service afterwards.
// A question with no queued answer fails the test and is answered No (or Cancel), unless an
// answerer is set: it then answers every message box (questions and plain messages alike).
// Answers still queued when the service goes fail the test too.
class ScriptedMessageBoxService final : public MessageBoxService {
public:
    struct Shown {
        CString strText;
        UINT nType;
        CString strDetail;  // a failure's account from the system (ShowFailure), or empty
    };

    ScriptedMessageBoxService();
    ~ScriptedMessageBoxService() override;

    // Queues the answer for the next question (MB_YESNO or MB_YESNOCANCEL).
    void QueueAnswer(int nAnswer) { m_answers.push_back(nAnswer); }

    // Answers every message box from now on in place of the queue; nullptr restores it.
    using Answerer = std::function<int(const Shown&)>;
    void SetAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }

    int Show(const CString& strText, UINT nType) override;
    void ShowFailure(const CString& strText, const CString& strDetail) override;
    void Beep() override { ++m_nBeeps; }

    const std::vector<Shown>& Messages() const { return m_shown; }
    std::vector<CString> Texts() const;
    std::vector<CString> Details() const;
    int Beeps() const { return m_nBeeps; }
    size_t PendingAnswers() const { return m_answers.size(); }

private:
    MessageBoxService* m_pPrevious;
    std::deque<int> m_answers;
    Answerer m_answerer;
    std::vector<Shown> m_shown;
    int m_nBeeps = 0;
};
