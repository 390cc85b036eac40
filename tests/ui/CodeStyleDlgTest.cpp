/*
 * Runs the code style dialog with simulated input and checks how a CodeStyle gets in and out of
 * it. The dialog opens on dlg.m_style; OK writes the controls back to it, Cancel leaves it alone,
 * and a style that OK refuses brings a message while the dialog stays open. Refusals are compared
 * by their full text, in the order in which they came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "resources/ResourceIds.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/UserInput.h"
#include "ui/CCodeStyleDlg.h"

namespace {

constexpr int kHeaderHpp = 1;  // the items: ".h", ".hpp", ".hh", ".hxx"
constexpr int kSourceCc = 2;   // ".cpp", ".cxx", ".cc"

// The source extension ".C" is not among the combo's items, while ".hh" is one of the header's.
// m_bDefaulted stays at its default, which the opening test expects to be off.
CodeStyle Chosen() {
    CodeStyle style;
    style.m_bPragmaOnce = TRUE;
    style.m_strNamespace = "geo::shapes";
    style.m_strHeaderExtension = ".hh";
    style.m_strSourceExtension = ".C";
    return style;
}

// Every field, so that two styles compare whole.
std::string Fields(const CodeStyle& s) {
    // Fields are joined by single spaces, so an empty namespace leaves two in a row, as in "0  0
    // .h .cc".
    return std::to_string(s.m_bPragmaOnce) + " " + s.m_strNamespace.str() + " " +
           std::to_string(s.m_bDefaulted) + " " + s.m_strHeaderExtension.str() + " " +
           s.m_strSourceExtension.str();
}

TEST(CodeStyleDlgTest, OpensOnTheStyleAndOffersTheUsualExtensions) {
    CCodeStyleDlg dlg;
    dlg.m_style = Chosen();
    RunModal<CCodeStyleDlg>(dlg, [](CCodeStyleDlg& d) {
        EXPECT_EQ(Text(d), "Code Style");
        EXPECT_TRUE(IsChecked(d.m_chkPragmaOnce));
        EXPECT_EQ(Text(d.m_editNamespace), "geo::shapes");
        EXPECT_FALSE(IsChecked(d.m_chkDefaulted));
        EXPECT_EQ(Text(d.m_comboHeaderExtension), ".hh");
        EXPECT_EQ(Text(d.m_comboSourceExtension), ".C");  // as it is, not the ".cpp" it begins
        EXPECT_EQ(d.m_comboHeaderExtension.GetCount(), 4);
        // Still three items with ".C" shown: the style's own extension is not added to the list.
        EXPECT_EQ(d.m_comboSourceExtension.GetCount(), 3);
        EXPECT_TRUE(HasFocus(d.m_chkPragmaOnce));
        PressEscape(d);
    });
}

TEST(CodeStyleDlgTest, OkTakesTheChoicesAndCancelDropsThem) {
    // Both passes make the same changes and differ only in the closing button.
    for (const bool bOK : {true, false}) {
        CCodeStyleDlg dlg;
        const INT_PTR nResult = RunModal<CCodeStyleDlg>(dlg, [&](CCodeStyleDlg& d) {
            ClickButton(d.m_chkPragmaOnce);
            TypeText(d.m_editNamespace, "geo");
            PressMnemonic(d, 'd');  // "&Defaulted special members"
            PickComboItem(d.m_comboHeaderExtension, kHeaderHpp);
            PickComboItem(d.m_comboSourceExtension, kSourceCc);
            // Typing over the picked ".cc" checks that the combo's text is what gets stored, not
            // the item picked before it.
            ClearText(d.m_comboSourceExtension);
            TypeText(d.m_comboSourceExtension, ".c");
            ClickButton(Item(d, bOK ? IDOK : IDCANCEL));
        });
        EXPECT_EQ(nResult, bOK ? IDOK : IDCANCEL);
        // No style was set on this dialog, so after Cancel it must still equal a default
        // CodeStyle.
        EXPECT_EQ(Fields(dlg.m_style), bOK ? "1 geo 1 .hpp .c" : Fields(CodeStyle()));
    }
}

// What the generation would not take is refused on OK with the reason; the dialog stays open
// with the focus on the field, and takes the style once it is mended.
TEST(CodeStyleDlgTest, OkRefusesAStyleTheGenerationWouldNotTake) {
    ScriptedMessageBoxService messages;
    CCodeStyleDlg dlg;
    const INT_PTR nResult = RunModal<CCodeStyleDlg>(dlg, [](CCodeStyleDlg& d) {
        // The separator needs a name after it, so the trailing "::" is refused.
        TypeText(d.m_editNamespace, "geo::");
        PressEnter(d);
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_TRUE(HasFocus(d.m_editNamespace));
        TypeText(d.m_editNamespace, "2d");  // the text was selected: "2d" takes its place
        // From here both fields are wrong, yet the next OK reports only "2d": the namespace is
        // checked first and each OK gives one message.
        ClearText(d.m_comboSourceExtension);
        TypeText(d.m_comboSourceExtension, ".H");
        ClickButton(Item(d, IDOK));
        // An empty namespace is accepted, so the third OK gets as far as the extension: ".H"
        // clashes with the default header extension ".h".
        ClearText(d.m_editNamespace);
        ClickButton(Item(d, IDOK));
        EXPECT_TRUE(HasFocus(d.m_comboSourceExtension));
        ClearText(d.m_comboSourceExtension);
        TypeText(d.m_comboSourceExtension, ".cc");
        ClickButton(Item(d, IDOK));
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(Fields(dlg.m_style), "0  0 .h .cc");
    EXPECT_EQ(messages.Texts(),
              (std::vector<CString>{
                  "\"geo::\" is no namespace name: it takes names of letters, digits and "
                  "underscores separated by \"::\", such as \"geo::shapes\"",
                  "\"2d\" is no namespace name: it takes names of letters, digits and underscores "
                  "separated by \"::\", such as \"geo::shapes\"",
                  "\".H\" is the header's extension too, letter case aside: the two files would be "
                  "one"}));
}

}  // namespace
