// CEdit::UpdateText: the program's change of a multi-line edit's text that leaves the user's
// place in it alone, as the change another window of the same text makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestDialogs.h"
#include "support/UserInput.h"

namespace {

// Forty lines, "line 0" to "line 39", each ended by CR LF.
std::string FortyLines() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

// Where line nLine starts in FortyLines(), plus nColumn.
size_t At(int nLine, size_t nColumn = 0) {
    return FortyLines().find("line " + std::to_string(nLine) + "\r\n") + nColumn;
}

struct Row {
    const char* pszWhat;
    std::function<void(std::string&)> change;
    TextPlace caret;  // where the caret stands afterwards; it stood at line 25, column 3
    int nFirstLine;   // the first line in view afterwards; it was line 20
};

const Row kRows[] = {
    {"a line added below the caret",
     [](std::string& s) { s.insert(At(30), "new\r\n"); },
     {25, 3},
     20},
    {"two lines added above the first line in view",
     [](std::string& s) { s.insert(At(5), "one\r\ntwo\r\n"); },
     {27, 3},
     22},
    {"a line removed above the first line in view",
     [](std::string& s) { s.erase(At(5), At(6) - At(5)); },
     {24, 3},
     19},
    {"text typed before the caret on its line",
     [](std::string& s) { s.insert(At(25, 1), "ab"); },
     {25, 5},
     20},
    {"text typed after the caret on its line",
     [](std::string& s) { s.insert(At(25, 5), "ab"); },
     {25, 3},
     20},
    {"the caret's text replaced", [](std::string& s) { s.replace(At(25), 7, "xx"); }, {25, 2}, 20},
    {"a line break typed before the caret",
     [](std::string& s) { s.insert(At(25, 1), "\r\n"); },
     {26, 2},
     20},
};

using UpdateTextTest = EveryControlTest;

TEST_F(UpdateTextTest, TheCaretAndTheFirstLineInViewStayWithTheTextAroundThem) {
    CEdit& edit = m_dlg.m_editMultiLine;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        edit.SetWindowText(CString(FortyLines()));
        PutCaret(edit, {25, 3});
        ScrollToLine(edit, 20);
        ASSERT_EQ(FirstVisibleLine(edit), 20);
        std::string text = FortyLines();
        row.change(text);
        edit.UpdateText(CString(text));
        EXPECT_EQ(WindowText(edit), CString(text));
        EXPECT_EQ(CaretPlace(edit), row.caret);
        EXPECT_EQ(FirstVisibleLine(edit), row.nFirstLine);
    }
}

// A change of the program's: no notification, and the bytes come back as they were given.
TEST_F(UpdateTextTest, NotifiesNobodyAndGivesTheBytesBack) {
    CEdit& edit = m_dlg.m_editMultiLine;
    edit.SetWindowText("// caf\xE9\r\n");
    m_dlg.m_received.clear();
    for (const CString& text : {CString("// caf\xE9s\r\n"), CString("lone\nfeed\r\n"),
                                CString("utf-8 \xE2\x82\xAC\r\nand more"), CString()}) {
        edit.UpdateText(text);
        EXPECT_EQ(WindowText(edit), text);
    }
    EXPECT_TRUE(m_dlg.m_received.empty());
}

}  // namespace
