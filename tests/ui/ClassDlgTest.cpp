/*
 * Runs the Create Class dialog modally, acts on its controls with simulated clicks and keys, and
 * checks the controls while it is open and its m_desc afterwards. Where no other dialog opens,
 * RunModal's callback plays the user; otherwise a ModalScript holds one step for each dialog that
 * opens. Steps nest: a click that opens a further dialog returns only when that dialog's step has
 * closed it, so the next line sees the outcome. Each step therefore has to end by closing its own
 * dialog, or DoModal would not return.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtNative.h"
#include "model/ClassDescription.h"
#include "resources/ResourceIds.h"
#include "support/ModalScript.h"
#include "support/QtUserInput.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"
#include "support/UserInput.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"

namespace {

// The id under which a script step awaits the file dialog; steps for the program's own dialogs use
// their IDD_ ids.
constexpr UINT kFileDialog = 0;

// The casts are unchecked: Options is valid only in a step for IDD_CLASS_OPTIONS, Members only in
// one for IDD_MEMBERS.
CClassOptionsDlg& Options(CDialog& d) { return static_cast<CClassOptionsDlg&>(d); }
CMembersDlg& Members(CDialog& d) { return static_cast<CMembersDlg&>(d); }

// Keeps the order of m_apPropertyBoxes, with the default constructor first. Comparing whole
// vectors also checks that there are eleven boxes.
std::vector<bool> PropertyChecks(const CClassDlg& d) {
    std::vector<bool> checks;
    for (const CButton* pBox : d.m_apPropertyBoxes) checks.push_back(IsChecked(*pBox));
    return checks;
}

// A description that "&Create Files" takes.
ClassDescription Named() {
    // Both names are set, because the button stays disabled while either is empty.
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strFileName = "Shape";
    return desc;
}

TEST(ClassDlgTest, OpeningOnTheDefaults) {
    CClassDlg dlg(ClassDescription(), nullptr);
    RunModal<CClassDlg>(dlg, [](CClassDlg& d) {
        EXPECT_EQ(Text(d), "Create Class");
        EXPECT_EQ(Text(d.m_editClassName), "");
        EXPECT_EQ(Text(Item(d, IDC_BASE_CLASS_NAME)), "");
        EXPECT_EQ(Text(d.m_editFileName), "");
        // Both names are still empty.
        EXPECT_FALSE(d.m_btnCreateFiles.IsWindowEnabled());
        // Default Constructor, Implementation Functions, Private, Protected and Public Data,
        // Public Functions, Virtual Destructor, Virtual Implementation and Public Functions,
        // Copy Constructor, operator=.
        EXPECT_EQ(PropertyChecks(d), (std::vector<bool>{true, true, false, true, false, true, true,
                                                        true, true, true, true}));
        // No MFC kind is chosen by default, so the user may still change this box.
        EXPECT_TRUE(d.m_chkDefaultConstructor.IsWindowEnabled());
        PressEscape(d);
    });
}

TEST(ClassDlgTest, CreateFilesNeedsBothTheClassNameAndTheFileName) {
    ClassDescription desc;
    // With the file name given, the class name is all that is missing at first.
    desc.m_spec.m_strFileName = "shape";
    CClassDlg dlg(desc, nullptr);
    RunModal<CClassDlg>(dlg, [](CClassDlg& d) {
        EXPECT_FALSE(d.m_btnCreateFiles.IsWindowEnabled());
        // One character is enough, and the button follows the text at once, without the field
        // losing the focus.
        TypeText(d.m_editClassName, "C");
        EXPECT_TRUE(d.m_btnCreateFiles.IsWindowEnabled());
        ClearText(d.m_editClassName);
        EXPECT_FALSE(d.m_btnCreateFiles.IsWindowEnabled());
        // Now the other way round: a class name without a file name.
        TypeText(d.m_editClassName, "CShape");
        ClearText(d.m_editFileName);
        EXPECT_FALSE(d.m_btnCreateFiles.IsWindowEnabled());
        PressEnter(d);  // a disabled default button takes no Enter
        // Had Enter been taken, the dialog would have closed here.
        EXPECT_TRUE(d.IsWindowVisible());
        PressEscape(d);
    });
}

TEST(ClassDlgTest, CreateFilesTakesEveryControl) {
    CClassDlg dlg(ClassDescription(), nullptr);
    EXPECT_EQ(RunModal<CClassDlg>(dlg,
                                  [](CClassDlg& d) {
                                      TypeText(d.m_editClassName, "CShape");
                                      TypeText(Item(d, IDC_BASE_CLASS_NAME), "CObject");
                                      TypeText(d.m_editFileName, "Shape");
                                      // By default the virtual destructor is on and public data
                                      // off, so one click on each covers both directions, clearing
                                      // and setting.
                                      ClickButton(d.m_chkVirtualDestructor);
                                      ClickButton(d.m_chkPublicData);
                                      // Enter stands for the default button, Create Files, which
                                      // both names have enabled.
                                      PressEnter(d);
                                  }),
              IDOK);
    ClassDescription expected;
    expected.m_spec.m_strClassName = "CShape";
    expected.m_spec.m_strBaseClassName = "CObject";
    expected.m_spec.m_strFileName = "Shape";
    expected.m_spec.m_bVirtualDestructor = FALSE;
    expected.m_spec.m_bPublicData = TRUE;
    // Comparing the dumps of whole descriptions also shows a change in a field that the user did
    // not touch.
    EXPECT_EQ(Dump(dlg.m_desc), Dump(expected));
}

// One choice in the file dialog and the file name that the Create Class dialog must show for it.
struct BrowseRow {
    const char* pszWhat;
    const char* pszFolder;  // made under the temporary folder
    const char* pszChosen;  // as typed into the file dialog, in that folder
    // Expected afterwards, relative to the temporary folder: the chosen path without its last
    // extension.
    const char* pszFileName;
};

TEST(ClassDlgTest, BrowseCutsOnlyTheExtensionOfTheChosenFilesName) {
    // In the third row the dialog adds its default suffix, making my.proj/shape.h, and the cut
    // gives my.proj/shape. Cutting at the first dot of a path would give "my" there, and would
    // turn shape.old.h into shape instead of shape.old.
    const BrowseRow kRows[] = {
        {"a source file", "src", "shape.cpp", "src/shape"},
        {"a dot in a folder name", "my.proj", "shape.cpp", "my.proj/shape"},
        {"a name without extension gets the default one", "my.proj", "shape", "my.proj/shape"},
        {"only the last extension goes", "src", "shape.old.h", "src/shape.old"},
    };
    for (const BrowseRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        TempDir dir;
        std::filesystem::create_directories(dir.path() / row.pszFolder);
        const std::string chosen = (dir.path() / row.pszFolder / row.pszChosen).string();
        ClassDescription desc;
        // A name that differs from every expected one, so a Browse that changed nothing would
        // fail.
        desc.m_spec.m_strFileName = "before";
        CClassDlg dlg(desc, nullptr);
        ModalScript script;
        script
            .Expect(IDD_CREATE_CLASS,
                    [&](CDialog&) {
                        TypeText(dlg.m_editClassName, "CShape");
                        // Returns after the file dialog's step has chosen the file, so the field
                        // already shows the shortened name.
                        ClickButton(Item(dlg, IDC_BROWSE));
                        EXPECT_EQ(Text(dlg.m_editFileName), dir.File(row.pszFileName));
                        EXPECT_TRUE(dlg.m_btnCreateFiles.IsWindowEnabled());
                        ClickButton(dlg.m_btnCreateFiles);
                    })
            .Expect(kFileDialog, [&](CDialog& d) {
                auto* pDialog = qobject_cast<QFileDialog*>(QtWidget(d));
                ASSERT_NE(pDialog, nullptr);
                // A save dialog accepts a name that does not exist yet; here only the folder has
                // been made.
                EXPECT_EQ(pDialog->acceptMode(), QFileDialog::AcceptSave);
                EXPECT_EQ(pDialog->defaultSuffix(), QStringLiteral("h"));
                ChooseFile(d, chosen.c_str());
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The field's text has to reach the description as well when the dialog is accepted.
        EXPECT_EQ(dlg.m_desc.m_spec.m_strFileName.str(), dir.File(row.pszFileName));
        EXPECT_EQ(dlg.m_desc.m_spec.m_strClassName, "CShape");
    }
}

// The end of the owner chain, counting the help command.
class CHelpCounter : public CWnd {
public:
    int m_nUsage = 0;

protected:
    // Handles ID_USAGE here and leaves other commands to CWnd's map. The tables are static because
    // the caller gets a pointer that must stay valid after the return.
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {ON_COMMAND(ID_USAGE, &CHelpCounter::OnUsage)};
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnUsage() { ++m_nUsage; }
};

TEST(ClassDlgTest, ACancelledFileDialogLeavesTheFileNameAndItsHelpShowsTheProgramsHelp) {
    ClassDescription desc;
    desc.m_spec.m_strFileName = "Shape";
    // Declared before the dialog that points to it, so it is destroyed after it.
    CHelpCounter owner;
    CClassDlg dlg(desc, &owner);
    ModalScript script;
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog&) {
                    TypeText(dlg.m_editClassName, "CShape");
                    // Browse transfers the controls to m_desc before it shows the file dialog.
                    // Cancelling that dialog brings back neither the old class name in m_desc nor
                    // a new file name.
                    ClickButton(Item(dlg, IDC_BROWSE));
                    EXPECT_EQ(Text(dlg.m_editFileName), "Shape");
                    // The transfer before the file dialog stays.
                    EXPECT_EQ(dlg.m_desc.m_spec.m_strClassName, "CShape");
                    PressEscape(dlg);
                })
        .Expect(kFileDialog, [&](CDialog& d) {
            auto* pButtons = QtWidget(d)->findChild<QDialogButtonBox*>();
            ASSERT_NE(pButtons, nullptr);
            ASSERT_NE(pButtons->button(QDialogButtonBox::Help), nullptr);
            // Help does not close the file dialog, so the step still has to cancel it. The command
            // has reached the owner exactly once, through the Create Class dialog.
            pButtons->button(QDialogButtonBox::Help)->click();
            EXPECT_EQ(owner.m_nUsage, 1);
            PressEscape(d);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(ClassDlgTest, AnMfcKindForcesTheDefaultConstructorOnUntilNoneIsChosenAgain) {
    ClassDescription desc = Named();
    // With CObject as the base class the options offer the DYNCREATE kind, as the first options
    // step checks.
    desc.m_spec.m_strBaseClassName = "CObject";
    CClassDlg dlg(desc, nullptr);
    ModalScript script;
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog&) {
                    // Cleared first, so that the check seen after the options can only come from
                    // the chosen kind.
                    ClickButton(dlg.m_chkDefaultConstructor);  // cleared by the user
                    ClickButton(Item(dlg, IDC_MORE));          // DYNCREATE, OK
                    EXPECT_TRUE(IsChecked(dlg.m_chkDefaultConstructor));
                    EXPECT_FALSE(dlg.m_chkDefaultConstructor.IsWindowEnabled());

                    // Switching all properties off spares the forced box: the first stays true and
                    // the other ten become false.
                    ClickButton(Item(dlg, IDC_PROPERTIES_OFF));
                    EXPECT_EQ(PropertyChecks(dlg),
                              (std::vector<bool>{true, false, false, false, false, false, false,
                                                 false, false, false, false}));
                    ClickButton(Item(dlg, IDC_PROPERTIES_ON));
                    EXPECT_EQ(PropertyChecks(dlg), std::vector<bool>(11, true));

                    // The second options step picks None but cancels, so DYNCREATE still holds and
                    // the box stays locked.
                    ClickButton(Item(dlg, IDC_MORE));  // None, Cancel
                    EXPECT_FALSE(dlg.m_chkDefaultConstructor.IsWindowEnabled());

                    // None is accepted this time: the box is free again but keeps its check, since
                    // the choice the user made before is not brought back.
                    ClickButton(Item(dlg, IDC_MORE));  // None, OK
                    EXPECT_TRUE(dlg.m_chkDefaultConstructor.IsWindowEnabled());
                    EXPECT_TRUE(IsChecked(dlg.m_chkDefaultConstructor));
                    ClickButton(dlg.m_btnCreateFiles);
                })
        .Expect(IDD_CLASS_OPTIONS,
                [](CDialog& d) {
                    EXPECT_TRUE(Options(d).m_btnKindDynCreate.IsWindowEnabled());
                    ClickButton(Options(d).m_btnKindDynCreate);
                    ClickButton(Options(d).m_btnOK);
                })
        .Expect(IDD_CLASS_OPTIONS,
                [](CDialog& d) {
                    // The accepted kind is shown again when the options are opened a second time.
                    EXPECT_TRUE(IsChecked(Options(d).m_btnKindDynCreate));
                    ClickButton(Options(d).m_btnKindNone);
                    PressEscape(d);
                })
        .Expect(IDD_CLASS_OPTIONS, [](CDialog& d) {
            ClickButton(Options(d).m_btnKindNone);
            ClickButton(Options(d).m_btnOK);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_desc.m_options.m_nMfcKind, kMfcNone);
    EXPECT_TRUE(dlg.m_desc.m_options.m_bHasBaseClass);
    EXPECT_TRUE(dlg.m_desc.m_spec.m_bDefaultConstructor);
}

TEST(ClassDlgTest, MoreTellsTheOptionsWhetherABaseClassIsNamedNow) {
    for (const char* pszBase : {"", "CObject"}) {
        SCOPED_TRACE(pszBase);
        ClassDescription desc;
        // For the empty name this flag is wrong from the start, so the test fails if More passes
        // it on unchanged.
        desc.m_options.m_bHasBaseClass = TRUE;  // from an earlier opening; typing decides
        CClassDlg dlg(desc, nullptr);
        const bool bBase = *pszBase != '\0';
        ModalScript script;
        script
            .Expect(IDD_CREATE_CLASS,
                    [&](CDialog&) {
                        // Typing the empty string sends no keys and leaves the field empty.
                        TypeText(Item(dlg, IDC_BASE_CLASS_NAME), pszBase);
                        ClickButton(Item(dlg, IDC_MORE));
                        PressEscape(dlg);
                    })
            .Expect(IDD_CLASS_OPTIONS, [&](CDialog& d) {
                // The box depends on the base class, so its state shows that the flag was set
                // before the options opened.
                EXPECT_EQ(Options(d).m_chkFather.IsWindowEnabled(), bBase);
                ClickButton(Options(d).m_btnOK);
            });
        dlg.DoModal();
        // Holds although the dialog was cancelled: the flag was set in m_desc when More was
        // clicked.
        EXPECT_EQ(dlg.m_desc.m_options.m_bHasBaseClass, bBase);
    }
}

// A list of members to open with and the data boxes it must lead to.
struct MembersRow {
    const char* pszWhat;
    std::vector<int> protections;  // of the members the dialog opens with
    bool bDeleteAll;               // in the Data Members dialog, before its OK
    std::vector<bool> dataBoxes;   // Public, Protected, Private Data afterwards
};

TEST(ClassDlgTest, MembersSetTheDataBoxesFromTheList) {
    // By default only Protected Data is on, so the first row needs one box cleared and another
    // set, and the empty list needs the default one cleared.
    const MembersRow kRows[] = {
        {"only private members",
         {kProtectionPrivate, kProtectionPrivate},
         false,
         {false, false, true}},
        {"public and protected",
         {kProtectionPublic, kProtectionProtected},
         false,
         {true, true, false}},
        {"an empty list", {kProtectionProtected, kProtectionPublic}, true, {false, false, false}},
    };
    for (const MembersRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        ClassDescription desc = Named();
        for (size_t i = 0; i < row.protections.size(); ++i) {
            // The names differ by their index: m_0, m_1.
            desc.m_members.AddCopy(
                Member(("m_" + std::to_string(i)).c_str(), "int", "0", row.protections[i]));
        }
        CClassDlg dlg(desc, nullptr);
        ModalScript script;
        script
            .Expect(IDD_CREATE_CLASS,
                    [&](CDialog&) {
                        // Once the Data Members dialog is accepted, the boxes are set from the
                        // list, whatever they showed before.
                        ClickButton(Item(dlg, IDC_MEMBERS));
                        EXPECT_EQ((std::vector<bool>{IsChecked(dlg.m_chkPublicData),
                                                     IsChecked(dlg.m_chkProtectedData),
                                                     IsChecked(dlg.m_chkPrivateData)}),
                                  row.dataBoxes);
                        ClickButton(dlg.m_btnCreateFiles);
                    })
            .Expect(IDD_MEMBERS, [&](CDialog& d) {
                // Delete is disabled when the list is empty, which ends the loop: two members take
                // two clicks. Rows without bDeleteAll skip it.
                while (row.bDeleteAll && Members(d).m_btnDelete.IsWindowEnabled()) {
                    ClickButton(Members(d).m_btnDelete);
                }
                ClickButton(Item(d, IDOK));
            });
        dlg.DoModal();
        EXPECT_EQ(dlg.m_desc.m_members.GetSize(),
                  row.bDeleteAll ? 0 : static_cast<int>(row.protections.size()));
    }
}

TEST(ClassDlgTest, MembersFromTheOptionsDialogStayWhenItIsCancelled) {
    ClassDescription desc = Named();
    // A base class is named so that the options step can choose the Dynamic kind.
    desc.m_spec.m_strBaseClassName = "CObject";
    desc.m_members.AddCopy(Member("m_nCount"));
    CClassDlg dlg(desc, nullptr);
    ModalScript script;
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog&) {
                    ClickButton(Item(dlg, IDC_MORE));
                    // The accepted deletion stays although the options were cancelled, and the
                    // data boxes follow the empty list: Protected Data, on by default, is now off.
                    EXPECT_EQ(dlg.m_desc.m_members.GetSize(), 0);
                    EXPECT_FALSE(IsChecked(dlg.m_chkProtectedData));
                    // The Dynamic kind was chosen in the same options dialog but not accepted, so
                    // it is dropped and the constructor box stays free.
                    EXPECT_EQ(dlg.m_desc.m_options.m_nMfcKind, kMfcNone);
                    EXPECT_TRUE(dlg.m_chkDefaultConstructor.IsWindowEnabled());
                    ClickButton(dlg.m_btnCreateFiles);
                })
        .Expect(IDD_CLASS_OPTIONS,
                [](CDialog& d) {
                    ClickButton(Options(d).m_btnKindDynamic);
                    // Opens the third level: the Data Members step runs and is accepted inside
                    // this click, before the options are cancelled.
                    ClickButton(Item(d, IDC_OPTIONS_MEMBERS));
                    ClickButton(Item(d, IDCANCEL));
                })
        .Expect(IDD_MEMBERS, [](CDialog& d) {
            ClickButton(Item(d, IDC_DELETE));
            ClickButton(Item(d, IDOK));
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_desc.m_members.GetSize(), 0);
}

TEST(ClassDlgTest, CancelDropsEveryChangeOptionsAndMembersIncluded) {
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strFileName = "Shape";
    desc.m_members.AddCopy(Member("m_nCount"));
    // Taken before the dialog exists, as the state that the cancel must leave.
    const std::string before = Dump(desc);
    CClassDlg dlg(desc, nullptr);
    ModalScript script;
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog&) {
                    // Changes the class name, so that the dialog's own controls take part besides
                    // the options and the members.
                    TypeText(dlg.m_editClassName, "2");
                    ClickButton(Item(dlg, IDC_MORE));
                    ClickButton(Item(dlg, IDC_MEMBERS));
                    // Makes sure that there is something to drop: without a change in m_desc the
                    // last comparison would prove nothing.
                    EXPECT_NE(Dump(dlg.m_desc), before);
                    ClickButton(Item(dlg, IDCANCEL));
                })
        .Expect(IDD_CLASS_OPTIONS,
                [](CDialog& d) {
                    ClickButton(Item(d, IDC_TYPEDEFS_ON));
                    ClickButton(Options(d).m_btnOK);
                })
        .Expect(IDD_MEMBERS, [](CDialog& d) {
            ClickButton(Item(d, IDC_DELETE));
            ClickButton(Item(d, IDOK));
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The caller's description is as before, although both inner dialogs were accepted: the
    // changes were made to the dialog's m_desc, not to desc.
    EXPECT_EQ(Dump(desc), before);
}

}  // namespace
