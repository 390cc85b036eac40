#pragma once

#include <string>

#include "framework/core/MessageBoxService.h"

// The message boxes of quillmark-gen: every text goes to standard error as it stands, its
// control characters escaped (ConsoleOutput::PrintMessage), followed by a line feed. Questions are
// answered by the command line's choice or, with none, on the terminal when standard input is one,
// and No otherwise. Installs itself for its lifetime.
class TerminalMessageBoxService final : public MessageBoxService {
public:
    enum class Answer { kAsk, kYes, kNo };

    explicit TerminalMessageBoxService(Answer answer);
    ~TerminalMessageBoxService() override;
    TerminalMessageBoxService(const TerminalMessageBoxService&) = delete;
    TerminalMessageBoxService& operator=(const TerminalMessageBoxService&) = delete;

    // A line printed before the next message, if one comes; for telling runs apart.
    void SetHeading(const std::string& strHeading) { m_strHeading = strHeading; }

    // A heading printed now, unless it is the last one printed, for a message of an earlier
    // run that comes next; the heading set for the next message stays.
    void ShowHeading(const std::string& strHeading);

    int Show(const CString& strText, UINT nType) override;
    // The text, then the system's account on a line of its own.
    void ShowFailure(const CString& strText, const CString& strDetail) override;
    void Beep() override {}
    // Only without --yes or --no, at a terminal.
    bool AsksAPerson() const override;

private:
    bool AskOnTerminal() const;

    void PrintHeading(const std::string& strHeading);

    Answer m_answer;
    std::string m_strHeading;
    std::string m_strShownHeading;  // the last heading printed
    MessageBoxService* m_pPrevious;
};
