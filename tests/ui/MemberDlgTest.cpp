/*
 * Runs the member dialog modally with a callback that plays the user: it picks, types and clicks,
 * and checks the controls while the dialog is open. The callback has to end the dialog with OK or
 * Cancel, or RunModal does not return; after that the tests read the dialog's own fields for the
 * result. A ScriptedMessageBoxService is never handed to the dialog: having one in scope is enough
 * for it to record the boxes and give the queued answers. The table tests build a new dialog for
 * each row, so no row depends on another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "model/CMembersList.h"
#include "resources/ResourceIds.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/UserInput.h"
#include "ui/CMemberDlg.h"

namespace {

// Positions in the dialog's type list as PickComboItem takes them; they have to follow the order
// of that list.
constexpr int kTypeChar = 0;
constexpr int kTypeInt = 2;
constexpr int kTypeDouble = 8;

// Compared character for character with the text of the box, so the wording and line breaks must
// stay equal to the dialog's.
constexpr char kThinkAboutInit[] =
    "It's usually the very good idea\nto initialaze a data members\nDo you want to think "
    "again?";

// Keeps the order of the vector, so a member's place there is also the index a test passes to the
// dialog.
CMembersList ListOf(const std::vector<DataMember>& members) {
    CMembersList list;
    for (const DataMember& member : members) list.AddCopy(member);
    return list;
}

void Cancel(CMemberDlg& dlg) { ClickButton(Item(dlg, IDCANCEL)); }

TEST(MemberDlgTest, AddOpensOnTheBarePrefixWithOKDisabled) {
    const CMembersList list;
    // Adding passes -1, as no member of the list is being changed.
    CMemberDlg dlg(DataMember(), &list, -1, CMemberDlg::kModeAdd);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        EXPECT_EQ(Text(d), "Add Data Member");
        EXPECT_EQ(Text(d.m_editName), "m_");
        EXPECT_EQ(Text(d.m_comboType), "");
        EXPECT_EQ(Text(d.m_comboKind), "Data");
        EXPECT_EQ(Text(d.m_comboProtection), "protected");
        EXPECT_FALSE(IsChecked(d.m_chkConst));
        EXPECT_TRUE(d.m_chkConst.IsWindowEnabled());
        EXPECT_FALSE(IsChecked(Item(d, IDC_STATIC_FLAG)));
        EXPECT_EQ(Text(d.m_editInit), "");
        EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
        // Focus starts in the name field, ready for the rest of the name to be typed after the
        // prefix.
        EXPECT_TRUE(HasFocus(d.m_editName));
        // A name that is the proposed prefix alone is never taken: Enter does nothing.
        PressEnter(d);
        EXPECT_TRUE(d.IsWindowVisible());
        Cancel(d);
    });
}

TEST(MemberDlgTest, ThePrefixFollowsTypeAndKindUntilTheUserEditsTheName) {
    const CMembersList list;
    CMemberDlg dlg(DataMember(), &list, -1, CMemberDlg::kModeAdd);
    ScriptedMessageBoxService messages;
    EXPECT_EQ(RunModal<CMemberDlg>(dlg,
                                   [](CMemberDlg& d) {
                                       PickComboItem(d.m_comboType, kTypeInt);
                                       EXPECT_EQ(Text(d.m_editName), "m_n");
                                       // The kind changes more than the added p: int alone gives
                                       // m_n, a pointer to int gives m_pi.
                                       PickComboItem(d.m_comboKind, kKindPointer);
                                       EXPECT_EQ(Text(d.m_editName), "m_pi");
                                       EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
                                       // Typed text goes after what the field holds, so "m_pi"
                                       // becomes "m_piCount". From here on the name is the user's
                                       // own.
                                       TypeText(d.m_editName, "Count");
                                       EXPECT_EQ(Text(d.m_editName), "m_piCount");
                                       EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
                                       // Neither choice may touch the name now, though both would
                                       // have changed a proposed one.
                                       PickComboItem(d.m_comboKind, kKindConstReference);
                                       PickComboItem(d.m_comboType, kTypeDouble);
                                       EXPECT_EQ(Text(d.m_editName), "m_piCount");
                                       // A filled initialiser avoids the question about an empty
                                       // one, which is why no message is expected below.
                                       TypeText(d.m_editInit, "NULL");
                                       ClickButton(d.m_btnOK);
                                   }),
              IDOK);
    // The results are read after the dialog has closed; the name still has its pointer prefix
    // although type and kind have moved on.
    EXPECT_EQ(dlg.m_strName, "m_piCount");
    EXPECT_EQ(dlg.m_strType, "double");
    EXPECT_EQ(dlg.m_nKind, kKindConstReference);
    EXPECT_EQ(dlg.m_strInit, "NULL");
    EXPECT_TRUE(messages.Texts().empty());
}

// Each row starts from "Clea&r!" (an empty name, type and initialiser) and acts as the user.
struct PrefixRow {
    const char* pszWhat;
    // Runs inside the modal dialog, after the test has pressed Clear.
    std::function<void(CMemberDlg&)> act;
    // The whole text expected in the name field, prefix included.
    const char* pszName;
};

TEST(MemberDlgTest, ProposedNames) {
    const PrefixRow kRows[] = {
        {"a kind without a type gives m_ whatever the kind",
         [](CMemberDlg& d) { PickComboItem(d.m_comboKind, kKindConstReference); }, "m_"},
        {"a type from the list with a kind",
         [](CMemberDlg& d) {
             // The name proposed for char alone is replaced when the kind is picked, ending as
             // m_psz.
             PickComboItem(d.m_comboType, kTypeChar);
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         "m_psz"},
        {"a proposed name follows every later choice",
         [](CMemberDlg& d) {
             PickComboItem(d.m_comboType, kTypeChar);
             PickComboItem(d.m_comboKind, kKindConstReference);
             // The third pick replaces the proposal again; nothing of char may remain in m_crdb.
             PickComboItem(d.m_comboType, kTypeDouble);
         },
         "m_crdb"},
        {"a type typed by hand proposes nothing",
         [](CMemberDlg& d) {
             // A type that is not in the list has no prefix, so the name stays empty as Clear left
             // it; an empty type, as in the first row, still gives "m_".
             TypeText(d.m_comboType, "CString");
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         ""},
        {"typing a standard type proposes nothing until the kind changes",
         [](CMemberDlg& d) {
             // Typing does not trigger a proposal. The kind picked afterwards does, and then finds
             // the typed text equal to a list item.
             TypeText(d.m_comboType, "int");
             EXPECT_EQ(Text(d.m_editName), "");
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         "m_pi"},
        {"a standard type in another case is typed text",
         [](CMemberDlg& d) {
             // The comparison with the list minds the case here, unlike the one made when the
             // dialog opens, where "Int" becomes "int".
             TypeText(d.m_comboType, "Int");
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         ""},
        {"a name the user typed stays",
         [](CMemberDlg& d) {
             TypeText(d.m_editName, "m_x");
             PickComboItem(d.m_comboType, kTypeInt);
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         "m_x"},
        {"a name the user emptied is proposed again",
         [](CMemberDlg& d) {
             TypeText(d.m_editName, "m_x");
             PickComboItem(d.m_comboType, kTypeInt);
             // Emptying the field gives the name back to the dialog: "m_x" outlasted the type
             // pick, but the next kind pick may propose m_pi.
             ClearText(d.m_editName);
             PickComboItem(d.m_comboKind, kKindPointer);
         },
         "m_pi"},
    };
    for (const PrefixRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        const CMembersList list;
        CMemberDlg dlg(DataMember(), &list, -1, CMemberDlg::kModeAdd);
        RunModal<CMemberDlg>(dlg, [&](CMemberDlg& d) {
            // The dialog opens on "m_", while these rows need an empty field to tell "nothing
            // proposed" from a proposed "m_".
            ClickButton(Item(d, IDC_CLEAR));
            row.act(d);
            EXPECT_EQ(Text(d.m_editName), row.pszName);
            Cancel(d);
        });
    }
}

// OK follows only initialisation, edits of the name and of the type's field, and Clear.
struct OKRuleRow {
    const char* pszWhat;
    std::function<void(CMemberDlg&)> act;
    // The state expected after the last step of act; the steps before it are not checked.
    bool bEnabled;
};

TEST(MemberDlgTest, OKFollowsOnlyTheEventsThatApplyTheRule) {
    const OKRuleRow kRows[] = {
        {"a typed name without a type", [](CMemberDlg& d) { TypeText(d.m_editName, "Count"); },
         false},
        {"a typed name, then a type typed by hand",
         [](CMemberDlg& d) {
             // OK stays disabled after this line, as there is no type yet; typing the type is the
             // event that enables it.
             TypeText(d.m_editName, "Count");
             TypeText(d.m_comboType, "CString");
         },
         true},
        {"a typed name, then a type from the list leaves OK as it was",
         [](CMemberDlg& d) {
             ClearText(d.m_editName);
             TypeText(d.m_editName, "m_nCount");
             // Name and type are both filled now, but a pick from the list does not apply the
             // rule, so OK keeps its disabled state.
             PickComboItem(d.m_comboType, kTypeInt);
         },
         false},
        {"a type from the list, then the name edited",
         [](CMemberDlg& d) {
             ClearText(d.m_editName);
             TypeText(d.m_editName, "m_nCount");
             PickComboItem(d.m_comboType, kTypeInt);
             // The same steps as in the row before plus one edit, giving "m_nCounts"; that edit
             // applies the rule and enables OK.
             TypeText(d.m_editName, "s");
         },
         true},
        {"the proposed prefix alone, then a type typed by hand",
         [](CMemberDlg& d) { TypeText(d.m_comboType, "CString"); }, false},
        {"the prefix of a type from the list, then the type edited by hand",
         [](CMemberDlg& d) {
             PickComboItem(d.m_comboType, kTypeInt);
             // Typing in the type field does apply the rule, but the name is still the bare
             // proposed prefix, which does not count as a name.
             TypeText(d.m_comboType, "*");
         },
         false},
        {"a proposed name after Clear",
         [](CMemberDlg& d) {
             // Clear itself disables OK, and neither the later pick nor the prefix it proposes
             // enables it again.
             ClickButton(Item(d, IDC_CLEAR));
             PickComboItem(d.m_comboType, kTypeInt);
         },
         false},
    };
    for (const OKRuleRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        const CMembersList list;
        CMemberDlg dlg(DataMember(), &list, -1, CMemberDlg::kModeAdd);
        RunModal<CMemberDlg>(dlg, [&](CMemberDlg& d) {
            row.act(d);
            EXPECT_EQ(d.m_btnOK.IsWindowEnabled(), row.bEnabled);
            Cancel(d);
        });
    }
}

TEST(MemberDlgTest, ReferenceKindsClearAndDisableConstant) {
    const CMembersList list;
    CMemberDlg dlg(Member("m_n", "int"), &list, -1, CMemberDlg::kModeAdd);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        // Checked first, so that the reference kind has something to clear.
        ClickButton(d.m_chkConst);
        for (int nKind : {kKindReference, kKindConstReference}) {
            PickComboItem(d.m_comboKind, nKind);
            EXPECT_FALSE(IsChecked(d.m_chkConst));
            EXPECT_FALSE(d.m_chkConst.IsWindowEnabled());
        }
        // Going back to these kinds enables the box but does not restore the check that was lost.
        for (int nKind : {kKindData, kKindPointer, kKindConstPointer}) {
            PickComboItem(d.m_comboKind, nKind);
            EXPECT_FALSE(IsChecked(d.m_chkConst));
            EXPECT_TRUE(d.m_chkConst.IsWindowEnabled());
        }
        ClickButton(d.m_chkConst);
        PickComboItem(d.m_comboKind, kKindPointer);
        EXPECT_TRUE(IsChecked(d.m_chkConst));  // kinds 0 to 2 leave the check alone
        // Clears the check set just above, so OK must store a member that is not constant.
        PickComboItem(d.m_comboKind, kKindReference);
        ClickButton(d.m_btnOK);
    });
    EXPECT_FALSE(dlg.m_bConst);
    EXPECT_EQ(dlg.m_nKind, kKindReference);
}

TEST(MemberDlgTest, AReferenceMemberOpensWithConstantEnabled) {
    DataMember reference = Member("m_rTotal", "long");
    reference.m_nKind = kKindReference;
    // Picking a reference kind would clear this flag, so the pair can only be tested by opening
    // the dialog on a member that has both.
    reference.m_bConst = TRUE;
    const CMembersList list = ListOf({reference});
    CMemberDlg dlg(reference, &list, 0, CMemberDlg::kModeChange);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        EXPECT_TRUE(IsChecked(d.m_chkConst));
        // Opening shows the stored values as they are; the box is disabled when a reference kind
        // is picked, not when one is loaded.
        EXPECT_TRUE(d.m_chkConst.IsWindowEnabled());
        Cancel(d);
    });
}

TEST(MemberDlgTest, PasteOpensOnTheCopiedValuesUntouched) {
    DataMember copied = Member("m_pszName", "char", "NULL");
    copied.m_nKind = kKindPointer;
    copied.m_nProtection = kProtectionPublic;
    copied.m_bStatic = TRUE;
    const CMembersList list;
    // Pasting is adding with a filled member: the index is -1, and the copied name must not be
    // replaced by a proposed prefix.
    CMemberDlg dlg(copied, &list, -1, CMemberDlg::kModeAdd);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        EXPECT_EQ(Text(d), "Add Data Member");
        EXPECT_EQ(Text(d.m_editName), "m_pszName");
        EXPECT_EQ(Text(d.m_comboType), "char");
        EXPECT_EQ(Text(d.m_comboKind), "Pointer");
        EXPECT_EQ(Text(d.m_comboProtection), "public");
        EXPECT_TRUE(IsChecked(Item(d, IDC_STATIC_FLAG)));
        EXPECT_EQ(Text(d.m_editInit), "NULL");
        // Name and type are there from the start, so OK is enabled without an edit.
        EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
        Cancel(d);
    });
}

TEST(MemberDlgTest, ATypeThatBeginsAListItemInAnyCaseOpensAsThatItem) {
    const CMembersList list;
    CMemberDlg dlg(Member("m_nCount", "Int"), &list, -1, CMemberDlg::kModeAdd);
    EXPECT_EQ(RunModal<CMemberDlg>(dlg,
                                   [](CMemberDlg& d) {
                                       EXPECT_EQ(Text(d.m_comboType), "int");
                                       ClickButton(d.m_btnOK);
                                   }),
              IDOK);
    // OK stores the spelling of the list item, not the "Int" the dialog was given.
    EXPECT_EQ(dlg.m_strType, "int");
}

struct DuplicateRow {
    const char* pszWhat;
    int nIndex;  // the member being changed, -1 when adding
    const char* pszName;
    bool bRefused;
};

// The names are compared with their case, as C++ does. The member at nIndex is left out of the
// comparison: with index 0, "m_nCount" is accepted as its own name, but "m_lTotal" belongs to
// member 1 and is refused.
TEST(MemberDlgTest, ANameAnotherMemberHasIsRefused) {
    const DuplicateRow kRows[] = {
        {"adding a name the list has", -1, "m_nCount", true},
        {"adding a name that differs in case only", -1, "m_ncount", false},
        {"changing a member, keeping its own name", 0, "m_nCount", false},
        {"changing a member to another member's name", 0, "m_lTotal", true},
    };
    const CMembersList list = ListOf({Member("m_nCount", "int"), Member("m_lTotal", "long")});
    for (const DuplicateRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        ScriptedMessageBoxService messages;
        const DataMember start = row.nIndex < 0 ? Member("", "int") : list[row.nIndex];
        CMemberDlg dlg(start, &list, row.nIndex,
                       row.nIndex < 0 ? CMemberDlg::kModeAdd : CMemberDlg::kModeChange);
        const INT_PTR nResult = RunModal<CMemberDlg>(dlg, [&](CMemberDlg& d) {
            // When changing, the field opens on the member's present name, and typing would add to
            // it.
            ClearText(d.m_editName);
            TypeText(d.m_editName, row.pszName);
            // Makes sure the initialiser is not empty, so that the duplicate name is the only
            // possible reason for a message.
            TypeText(d.m_editInit, "0");
            ClickButton(d.m_btnOK);
            EXPECT_EQ(d.IsWindowVisible(), row.bRefused);
            // A refused OK leaves the dialog open, and it has to be closed for RunModal to return;
            // an accepted one has closed it already.
            if (row.bRefused) Cancel(d);
        });
        EXPECT_EQ(nResult, row.bRefused ? IDCANCEL : IDOK);
        // Covers both ways: a refusal shows exactly one message, an accepted name none.
        EXPECT_EQ(messages.Texts(),
                  row.bRefused ? std::vector<CString>{kDuplicateName} : std::vector<CString>{});
        EXPECT_EQ(messages.Beeps(), row.bRefused ? 1 : 0);
    }
}

TEST(MemberDlgTest, AnEmptyInitialiserIsQuestionedOnce) {
    for (int nAnswer : {IDYES, IDNO}) {
        SCOPED_TRACE(nAnswer == IDYES ? "Yes" : "No");
        ScriptedMessageBoxService messages;
        // Queued before the dialog runs, since the question comes up inside the click on OK.
        messages.QueueAnswer(nAnswer);
        const CMembersList list;
        CMemberDlg dlg(Member("m_nCount", "int", ""), &list, -1, CMemberDlg::kModeAdd);
        const INT_PTR nResult = RunModal<CMemberDlg>(dlg, [&](CMemberDlg& d) {
            ClickButton(d.m_btnOK);
            // Yes means thinking again: the dialog stays open with the focus on the initialiser,
            // and the test has to cancel it. No accepts the empty initialiser and closes the
            // dialog.
            if (nAnswer == IDYES) {
                EXPECT_TRUE(d.IsWindowVisible());
                EXPECT_TRUE(HasFocus(d.m_editInit));
                Cancel(d);
            }
        });
        EXPECT_EQ(nResult, nAnswer == IDYES ? IDCANCEL : IDOK);
        // One entry in the list shows that the question was asked a single time for either answer.
        EXPECT_EQ(messages.Texts(), std::vector<CString>{kThinkAboutInit});
        EXPECT_EQ(messages.Messages().front().nType, MB_YESNO);
        EXPECT_EQ(dlg.m_strInit, "");
    }
}

TEST(MemberDlgTest, ClearEmptiesEverythingAndLeavesConstantsEnabledStateAlone) {
    DataMember full = Member("m_rTotal", "long", "100");
    full.m_nProtection = kProtectionPublic;
    full.m_bStatic = TRUE;
    const CMembersList list;
    CMemberDlg dlg(full, &list, -1, CMemberDlg::kModeAdd);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        // Disables the constant box, so that the test can see whether Clear enables it again.
        PickComboItem(d.m_comboKind, kKindReference);
        ClickButton(Item(d, IDC_CLEAR));
        EXPECT_EQ(Text(d.m_editName), "");
        EXPECT_EQ(Text(d.m_comboType), "");
        EXPECT_EQ(Text(d.m_editInit), "");
        EXPECT_EQ(Text(d.m_comboKind), "Data");
        EXPECT_EQ(Text(d.m_comboProtection), "protected");
        EXPECT_FALSE(IsChecked(d.m_chkConst));
        EXPECT_FALSE(IsChecked(Item(d, IDC_STATIC_FLAG)));
        // Clear sets the kind back to "Data" but, unlike picking "Data" by hand, does not enable
        // the box.
        EXPECT_FALSE(d.m_chkConst.IsWindowEnabled());
        EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
        Cancel(d);
    });
}

TEST(MemberDlgTest, ChangeModeCaption) {
    const CMembersList list = ListOf({Member("m_nCount", "int")});
    // Index 0 is the member's own place in the list, so its unchanged name is no duplicate.
    CMemberDlg dlg(list[0], &list, 0, CMemberDlg::kModeChange);
    RunModal<CMemberDlg>(dlg, [](CMemberDlg& d) {
        EXPECT_EQ(Text(d), "Change Data Member's Properties");
        // The member already has a name and a type, so OK is enabled as soon as the dialog opens.
        EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
        Cancel(d);
    });
}

}  // namespace
