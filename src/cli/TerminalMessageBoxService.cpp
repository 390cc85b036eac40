#include "cli/TerminalMessageBoxService.h"

#include <cstdio>

#include "cli/ConsoleOutput.h"
#include "framework/core/Ascii.h"
#include "framework/core/EscapeControlCharacters.h"
#include "framework/core/Platform.h"

TerminalMessageBoxService::TerminalMessageBoxService(Answer answer)
    : m_answer(answer), m_pPrevious(MessageBoxService::Install(this)) {}

TerminalMessageBoxService::~TerminalMessageBoxService() { MessageBoxService::Install(m_pPrevious); }

void TerminalMessageBoxService::ShowHeading(const std::string& strHeading) {
    if (strHeading == m_strHeading) m_strHeading.clear();
    if (strHeading != m_strShownHeading) PrintHeading(strHeading);
}

void TerminalMessageBoxService::PrintHeading(const std::string& strHeading) {
    ConsoleOutput::PrintMessage(strHeading + "\n");
    m_strShownHeading = strHeading;
}

int TerminalMessageBoxService::Show(const CString& strText, UINT nType) {
    if (!m_strHeading.empty()) {
        PrintHeading(m_strHeading);
        m_strHeading.clear();
    }
    ConsoleOutput::PrintMessage(strText.str() + "\n");
    if (nType == MB_OK) return IDOK;
    const bool bYes = m_answer == Answer::kYes || (AsksAPerson() && AskOnTerminal());
    return bYes ? IDYES : IDNO;
}

bool TerminalMessageBoxService::AsksAPerson() const {
    return m_answer == Answer::kAsk && Platform::IsStandardInputTerminal();
}

// The account is one line, whatever its path holds.
void TerminalMessageBoxService::ShowFailure(const CString& strText, const CString& strDetail) {
    Show(strText + "\n" + CString(EscapeControlCharacters(strDetail.view(), LineBreaks::kEscaped)),
         MB_OK);
}

// Anything but y or yes, in any letter case, is No, an empty line and the end of input too.
// A Windows console ends the line with CR LF.
bool TerminalMessageBoxService::AskOnTerminal() const {
    std::fputs("(y/n) ", stderr);
    std::fflush(stderr);
    std::string line;
    for (int ch = std::getchar(); ch != EOF && ch != '\n'; ch = std::getchar()) {
        line += AsciiLower(static_cast<char>(ch));
    }
    if (line.ends_with('\r')) line.pop_back();
    return line == "y" || line == "yes";
}
