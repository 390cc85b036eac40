/*
 * Follows Create Class from the button in the view to the files on disk. A ModalScript holds one
 * handler for each dialog expected; a click in the view opens the first dialog, and its handler
 * opens the nested ones, whose handlers run before the opening call returns. The handlers
 * therefore have to be queued before the click. Afterwards the tests check the files written and
 * view.m_desc, which carries the values from one Create Class to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DialogTestSupport.h"
#include "ShellFixture.h"
#include "framework/gui/CommandIds.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/ReproducibleClock.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "support/UserInput.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CLittleHelpDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"
#include "ui/CQuillmarkMainFrame.h"
#include "ui/CQuillmarkView.h"

namespace {

// Positions in the member editor's type combo, so they have to follow any change in the order of
// its items.
constexpr int kTypeChar = 0;
constexpr int kTypeInt = 2;
constexpr int kTypeLong = 5;

std::string Golden(const std::string& name) { return TestData("road/" + name); }

class CreateClassRoadTest : public ShellFixture {
protected:
    // As a fixture member it is made anew for each test and lasts through the whole body,
    // generation included.
    ReproducibleClock m_clock;
};

// The cast is unchecked, so this is only for handlers queued under IDD_MEMBER.
CMemberDlg& Editor(CDialog& d) { return static_cast<CMemberDlg&>(d); }

// CShape derived from CObject, into strFileName.
void TypeNames(CClassDlg& dlg, const std::string& strFileName) {
    TypeText(dlg.m_editClassName, "CShape");
    TypeText(Item(dlg, IDC_BASE_CLASS_NAME), "CObject");
    // The name goes in without an extension; the run adds ".h" and ".cpp" to it.
    TypeText(dlg.m_editFileName, strFileName.c_str());
}

}  // namespace

// A new document, "C&reate Class", names typed, three members added through the member
// editor, options set, "&Create Files": both files on disk are the golden ones.
TEST_F(CreateClassRoadTest, FromTheViewToBothFilesOnDisk) {
    Start();
    CQuillmarkView& view = ActiveView();
    // The dot in the directory name must not be taken for the start of an extension:
    // "my.proj/Shape" has to give "my.proj/Shape.h" and "my.proj/Shape.cpp".
    std::filesystem::create_directories(m_dir.path() / "my.proj");
    const std::string strFileName = File("my.proj/Shape");

    ModalScript script;
    // The steps stand in the order in which the dialogs open: Create Class, the member list, the
    // editor three times, then the options.
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog& d) {
                    auto& dlg = static_cast<CClassDlg&>(d);
                    TypeNames(dlg, strFileName);
                    ClickButton(dlg.m_chkAssignOperator);
                    // Returns only after the member list and its three editors have closed, so the
                    // options are opened with the members already in place.
                    PressMnemonic(dlg, 'r');  // "Membe&rs..."
                    PressMnemonic(dlg, 'm');  // "&More..."
                    // Looks at what the nested dialogs left behind: a private member was added,
                    // and DYNCREATE was chosen, which in MFC needs a default constructor.
                    EXPECT_TRUE(IsChecked(dlg.m_chkPrivateData));
                    EXPECT_FALSE(dlg.m_chkDefaultConstructor.IsWindowEnabled());
                    // On a focused push button Enter would press that button; from an edit it goes
                    // to the dialog's default button.
                    dlg.m_editFileName.SetFocus();
                    PressEnter(dlg);  // "&Create Files"
                })
        .Expect(IDD_MEMBERS,
                [](CDialog& d) {
                    // Each press runs one member editor to its end, which uses up one of the three
                    // IDD_MEMBER steps.
                    for (int i = 0; i < 3; ++i) PressMnemonic(d, 'a');  // "&Add ..."
                    EXPECT_EQ(static_cast<CMembersDlg&>(d).m_listMembers.GetCount(), 3);
                    ClickButton(Item(d, IDOK));
                })
        .Expect(IDD_MEMBER,
                [this](CDialog& d) {
                    CMemberDlg& e = Editor(d);
                    // Help from three dialogs deep reaches the main frame's help window.
                    ClickButton(Item(e, ID_USAGE));
                    // The assertion leaves this handler on failure, so the next line does not use
                    // a null pointer.
                    ASSERT_NE(Frame().m_pHelpDlg, nullptr);
                    EXPECT_TRUE(Frame().m_pHelpDlg->IsWindowVisible());
                    PickComboItem(e.m_comboType, kTypeInt);
                    // Kind and protection are not touched for this member, so it takes the
                    // editor's defaults; the next two members choose theirs.
                    TypeText(e.m_editName, "Count");
                    TypeText(e.m_editInit, "0");
                    ClickButton(e.m_btnOK);
                })
        .Expect(IDD_MEMBER,
                [](CDialog& d) {
                    CMemberDlg& e = Editor(d);
                    PickComboItem(e.m_comboType, kTypeChar);
                    PickComboItem(e.m_comboKind, kKindPointer);
                    TypeText(e.m_editName, "Name");
                    PickComboItem(e.m_comboProtection, kProtectionPublic);
                    ClickButton(e.m_chkConst);
                    TypeText(e.m_editInit, "NULL");
                    PressEnter(e);
                })
        .Expect(IDD_MEMBER,
                [](CDialog& d) {
                    CMemberDlg& e = Editor(d);
                    PickComboItem(e.m_comboType, kTypeLong);
                    TypeText(e.m_editName, "Total");
                    PickComboItem(e.m_comboProtection, kProtectionPrivate);
                    ClickButton(Item(e, IDC_STATIC_FLAG));
                    TypeText(e.m_editInit, "100");
                    ClickButton(e.m_btnOK);
                })
        .Expect(IDD_CLASS_OPTIONS, [](CDialog& d) {
            auto& options = static_cast<CClassOptionsDlg&>(d);
            ClickButton(options.m_btnKindDynCreate);
            ClickButton(options.m_chkFather);
            ClickButton(Item(options, IDC_GLOBAL_CONST_PTR));
            ClickButton(options.m_btnOK);
        });
    // Everything scripted above happens inside this call, which returns when Create Class has
    // closed.
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));

    // Nothing pending means that every expected dialog did open; with no message texts either, the
    // run met no complaint.
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(m_messages.Texts().empty());
    // Compared byte for byte, so line endings and spacing count too.
    EXPECT_EQ(ReadFileBytes(strFileName + ".h"), Golden("Shape.h"));
    EXPECT_EQ(ReadFileBytes(strFileName + ".cpp"), Golden("Shape.cpp"));

    // The view keeps what the dialog ended with, for the next Create Class.
    EXPECT_EQ(view.m_desc.m_spec.m_strClassName, "CShape");
    EXPECT_EQ(view.m_desc.m_members.GetSize(), 3);
    EXPECT_EQ(view.m_desc.m_options.m_nMfcKind, kMfcDynCreate);
}

// "&Father" and SERIAL chosen with a base class, which is then cleared: "&Create Files" applies
// the rule of the options dialog without a base class, in the files and in the view.
TEST_F(CreateClassRoadTest, ClearingTheBaseClassAfterTheOptionsTurnsFatherAndTheKindOff) {
    Start();
    CQuillmarkView& view = ActiveView();
    const std::string strFileName = File("Shape");

    ModalScript script;
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog& d) {
                    auto& dlg = static_cast<CClassDlg&>(d);
                    TypeNames(dlg, strFileName);
                    // The options are opened and confirmed while "CObject" is still in place, so
                    // Father and SERIAL can be chosen. Only then is the base class cleared, and
                    // the options dialog is not opened again to correct them.
                    PressMnemonic(dlg, 'm');  // "&More..."
                    ClearText(Item(dlg, IDC_BASE_CLASS_NAME));
                    ClickButton(dlg.m_btnCreateFiles);
                })
        .Expect(IDD_CLASS_OPTIONS, [](CDialog& d) {
            auto& options = static_cast<CClassOptionsDlg&>(d);
            ClickButton(options.m_btnKindSerial);
            TypeText(options.m_editSchema, "1");
            ClickButton(options.m_chkFather);
            ClickButton(options.m_btnOK);
        });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));

    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(m_messages.Texts().empty());
    const std::string strH = ReadFileBytes(strFileName + ".h");
    // The brace right after the name shows that no base class list was written.
    EXPECT_NE(strH.find("class CShape\r\n{"), std::string::npos);
    EXPECT_EQ(strH.find("PARENT"), std::string::npos);
    EXPECT_EQ(strH.find("SERIAL"), std::string::npos);
    // The bare prefix covers IMPLEMENT_DYNAMIC, IMPLEMENT_DYNCREATE and IMPLEMENT_SERIAL at once.
    EXPECT_EQ(ReadFileBytes(strFileName + ".cpp").find("IMPLEMENT_"), std::string::npos);
    EXPECT_FALSE(view.m_desc.m_options.m_bLocalFather);
    EXPECT_EQ(view.m_desc.m_options.m_nMfcKind, kMfcNone);
    // Only Father and the kind are reset; the schema text stays as typed, as it does in the
    // options dialog.
    EXPECT_EQ(view.m_desc.m_options.m_strSchema, "1");
}

TEST_F(CreateClassRoadTest, ASecondCreateClassShowsThePreviousValuesAndCancelKeepsThem) {
    Start();
    CQuillmarkView& view = ActiveView();
    // Fills the view's description directly, standing for the result of an earlier run without
    // going through the dialogs.
    view.m_desc.m_spec.m_strClassName = "CShape";
    view.m_desc.m_spec.m_strFileName = CString(File("Shape"));
    view.m_desc.m_spec.m_bPrivateData = TRUE;  // the run recomputes it from the list
    DataMember member;
    member.m_strName = "m_nCount";
    member.m_strType = "int";
    view.m_desc.m_members.AddCopy(member);
    // A text of the whole description, so one comparison after Cancel covers its fields together.
    const std::string before = Dump(view.m_desc);

    ModalScript script;
    script.Expect(IDD_CREATE_CLASS, [](CDialog& d) {
        auto& dlg = static_cast<CClassDlg&>(d);
        EXPECT_EQ(Text(dlg.m_editClassName), "CShape");
        // Changes the name in the dialog so that Cancel has something to drop.
        TypeText(dlg.m_editClassName, "2");
        ClickButton(Item(dlg, IDCANCEL));
    });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));
    EXPECT_EQ(Dump(view.m_desc), before);
    EXPECT_FALSE(std::filesystem::exists(File("Shape.h")));

    // The first step has been used up, so the same script takes a new one before each further
    // click.
    script.Expect(IDD_CREATE_CLASS,
                  [](CDialog& d) { ClickButton(static_cast<CClassDlg&>(d).m_btnCreateFiles); });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));
    EXPECT_TRUE(std::filesystem::exists(File("Shape.cpp")));
    // The one member sets no protection and counts as protected by default. The flags are worked
    // out from the list again, so the TRUE put into m_bPrivateData above does not survive.
    EXPECT_FALSE(view.m_desc.m_spec.m_bPrivateData);
    EXPECT_TRUE(view.m_desc.m_spec.m_bProtectedData);

    // The third opening shows the flags as the second run recomputed them, not as the test first
    // set them.
    script.Expect(IDD_CREATE_CLASS, [](CDialog& d) {
        auto& dlg = static_cast<CClassDlg&>(d);
        EXPECT_EQ(Text(dlg.m_editClassName), "CShape");
        EXPECT_FALSE(IsChecked(dlg.m_chkPrivateData));
        EXPECT_TRUE(IsChecked(dlg.m_chkProtectedData));
        PressEscape(dlg);
    });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));
}
