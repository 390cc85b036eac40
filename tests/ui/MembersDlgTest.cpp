/*
 * Drives the data members dialog as a user would and checks its rows, its button states and the
 * dialog's own copy of the list. Short cases hand RunModal one callback; cases that open the
 * member editor as well use a ModalScript, where the members dialog's callback is still running
 * while the editor's callback answers the nested dialog. The copied member lives in
 * s_copiedMember, outside any dialog, so the fixture resets it around each test. The later tests
 * go down to the Qt list widget, picture its rows and compare pixels to prove that the columns
 * line up.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "framework/gui/qt/QtNative.h"
#include "model/CMembersList.h"
#include "resources/ResourceIds.h"
#include "support/MakeMember.h"
#include "support/ModalScript.h"
#include "support/QtUserInput.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/UserInput.h"
#include "ui/CMemberDlg.h"
#include "ui/CMembersDlg.h"

namespace {

// Names are added in the order given, so a name's position in the braces is its row number in the
// dialog.
CMembersList ListOf(std::initializer_list<const char*> names) {
    CMembersList list;
    for (const char* pszName : names) list.AddCopy(Member(pszName));
    return list;
}

std::vector<std::string> Names(const CMembersList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i) names.push_back(list[i].m_strName.str());
    return names;
}

std::vector<std::string> Rows(const CListBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString strRow;
        list.GetText(i, strRow);
        rows.push_back(strRow.str());
    }
    return rows;
}

std::vector<std::string> ListLines(const CMembersList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetSize(); ++i) lines.push_back(list[i].GetListLine().str());
    return lines;
}

// Every row shows its member and carries the member's index + 1.
void ExpectRowsShow(const CMembersDlg& d) {
    // Comparing whole vectors also compares their lengths, so a missing or surplus row fails here
    // and the loop can go by the row count alone.
    EXPECT_EQ(Rows(d.m_listMembers), ListLines(d.m_list));
    for (int i = 0; i < d.m_listMembers.GetCount(); ++i) {
        // Deleting the middle of three rows turns row 2 into row 1, which must then carry 2 and no
        // longer 3, so item data left over from before a change is caught here.
        EXPECT_EQ(d.m_listMembers.GetItemData(i), static_cast<DWORD_PTR>(i) + 1);
    }
}

// Delete!, Change... and Copy, in this order.
std::vector<bool> RowButtons(const CMembersDlg& d) {
    // Inside braces an integer BOOL would be a narrowing conversion to bool, hence the explicit
    // casts.
    return {bool(d.m_btnDelete.IsWindowEnabled()), bool(d.m_btnChange.IsWindowEnabled()),
            bool(d.m_btnCopy.IsWindowEnabled())};
}

// These cover the three buttons that act on the selected row. Paste is checked on its own because
// it depends on a Copy, not on the selection.
const std::vector<bool> kEnabled{true, true, true};
const std::vector<bool> kDisabled{false, false, false};

class MembersDlgTest : public ::testing::Test {
protected:
    // Cleared at both ends: on entry so that the test starts with no copied member, on exit so
    // that it leaves none to whatever runs next in the same process.
    MembersDlgTest() { s_copiedMember = DataMember(); }
    ~MembersDlgTest() override { s_copiedMember = DataMember(); }

    // Its texts gather over a whole test, so a test that runs several dialogs in a loop checks the
    // messages of all runs so far.
    ScriptedMessageBoxService m_messages;
};

TEST_F(MembersDlgTest, OpeningOnAnEmptyListLeavesOnlyAddToPress) {
    const CMembersList list;
    CMembersDlg dlg(list, nullptr);
    RunModal<CMembersDlg>(dlg, [](CMembersDlg& d) {
        EXPECT_EQ(Text(d), "Data Members");
        EXPECT_EQ(d.m_listMembers.GetCount(), 0);
        EXPECT_EQ(d.m_listMembers.GetCurSel(), LB_ERR);
        EXPECT_EQ(RowButtons(d), kDisabled);
        EXPECT_FALSE(d.m_btnPaste.IsWindowEnabled());
        EXPECT_TRUE(Item(d, IDC_ADD).IsWindowEnabled());
        // The callback closes the dialog as its last step, which is what lets the modal run end.
        PressEscape(d);
    });
}

TEST_F(MembersDlgTest, OpeningShowsEveryMemberInOrderWithTheFirstSelected) {
    CMembersList list = ListOf({"m_nCount", "m_nTotal"});
    // The second member gets a kind and a flag of its own, so the two expected rows differ in
    // shape: Static adds a tab-separated field to the second row, while an unset flag leaves no
    // field in the first.
    list[1].m_nKind = kKindPointer;
    list[1].m_bStatic = TRUE;
    CMembersDlg dlg(list, nullptr);
    RunModal<CMembersDlg>(dlg, [](CMembersDlg& d) {
        EXPECT_EQ(Rows(d.m_listMembers),
                  (std::vector<std::string>{"protected\t m_nCount\tData\tint\t0 ",
                                            "protected\t m_nTotal\tPointer\tint\tStatic\t0 "}));
        ExpectRowsShow(d);
        EXPECT_EQ(d.m_listMembers.GetCurSel(), 0);
        EXPECT_EQ(RowButtons(d), kEnabled);
        EXPECT_FALSE(d.m_btnPaste.IsWindowEnabled());
        PressEscape(d);
    });
}

// One case of the delete test: nRow is the zero-based row to delete, left the names that remain,
// and nSelectedAfter the row selected afterwards, or LB_ERR when none is left.
struct DeleteRow {
    const char* pszWhat;
    // This is only a view of an array. Brace initialisation of the local table keeps that array
    // alive as long as the table, but a DeleteRow copied out of it and kept longer would point at
    // nothing.
    std::initializer_list<const char*> names;
    int nRow;
    std::vector<std::string> left;
    int nSelectedAfter;
};

TEST_F(MembersDlgTest, DeleteSelectsTheRowThatTookThePlaceOrTheNewLast) {
    // The expected selection is the smaller of nRow and the new last row. Deleting row 2 of three
    // leaves rows 0 and 1, so 1 is selected; deleting row 1 also selects 1, which is now m_c.
    const DeleteRow kRows[] = {
        {"the last of several", {"m_a", "m_b", "m_c"}, 2, {"m_a", "m_b"}, 1},
        {"a middle row", {"m_a", "m_b", "m_c"}, 1, {"m_a", "m_c"}, 1},
        {"the first row", {"m_a", "m_b", "m_c"}, 0, {"m_b", "m_c"}, 0},
        {"the only row", {"m_a"}, 0, {}, LB_ERR},
    };
    for (const DeleteRow& row : kRows) {
        SCOPED_TRACE(row.pszWhat);
        const CMembersList list = ListOf(row.names);
        CMembersDlg dlg(list, nullptr);
        EXPECT_EQ(RunModal<CMembersDlg>(
                      dlg,
                      [&](CMembersDlg& d) {
                          ClickListRow(d.m_listMembers, row.nRow);
                          // Copy has to come before Delete, because in the only-row case no row is
                          // left to copy afterwards.
                          ClickButton(d.m_btnCopy);  // Paste stays enabled
                          ClickButton(d.m_btnDelete);
                          ExpectRowsShow(d);
                          EXPECT_EQ(d.m_listMembers.GetCurSel(), row.nSelectedAfter);
                          EXPECT_EQ(RowButtons(d), row.left.empty() ? kDisabled : kEnabled);
                          EXPECT_TRUE(d.m_btnPaste.IsWindowEnabled());
                          ClickButton(Item(d, IDOK));
                      }),
                  IDOK);
        // The window is closed by now, but the dialog object still holds its list, which is where
        // the result is read from.
        EXPECT_EQ(Names(dlg.m_list), row.left);
        EXPECT_TRUE(m_messages.Texts().empty());  // no question before deleting
    }
}

TEST_F(MembersDlgTest, AddAppendsTheEditedMemberAndSelectsIt) {
    const CMembersList list = ListOf({"m_nCount"});
    CMembersDlg dlg(list, nullptr);
    ModalScript script;
    // The expectations are met in the order the dialogs open: the members dialog first, then one
    // editor for each press of Add. Another press of Add would need another expectation.
    script
        .Expect(IDD_MEMBERS,
                [&](CDialog&) {
                    // The click returns only when the nested editor has closed, so the new row can
                    // be checked on the next line.
                    ClickButton(Item(dlg, IDC_ADD));
                    ExpectRowsShow(dlg);
                    EXPECT_EQ(dlg.m_listMembers.GetCurSel(), 1);
                    EXPECT_EQ(RowButtons(dlg), kEnabled);
                    ClickButton(Item(dlg, IDC_ADD));  // cancelled in the editor
                    EXPECT_EQ(dlg.m_listMembers.GetCount(), 2);
                    ClickButton(Item(dlg, IDOK));
                })
        .Expect(IDD_MEMBER,
                [](CDialog& d) {
                    auto& editor = static_cast<CMemberDlg&>(d);
                    EXPECT_EQ(Text(editor.m_editName), "m_");
                    // The check after DoModal expects a single prefix in m_szTitle, so the typed
                    // name has to replace the m_ that the editor opens with, not follow it.
                    TypeText(editor.m_editName, "m_szTitle");  // over the selected prefix
                    TypeText(editor.m_comboType, "CString");
                    TypeText(editor.m_editInit, "\"\"");
                    ClickButton(editor.m_btnOK);
                })
        .Expect(IDD_MEMBER, [](CDialog& d) { PressEscape(d); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Names(dlg.m_list), (std::vector<std::string>{"m_nCount", "m_szTitle"}));
    EXPECT_EQ(dlg.m_list[1].m_strType, "CString");
    EXPECT_EQ(dlg.m_list[1].m_strInit, "\"\"");
}

TEST_F(MembersDlgTest, ChangeAndDoubleClickEditTheSelectedMemberInPlace) {
    enum class How { kChangeButton, kDoubleClick };
    // Both ways must lead to the same result, so each runs the same script on a fresh list and a
    // fresh dialog.
    for (How how : {How::kChangeButton, How::kDoubleClick}) {
        SCOPED_TRACE(how == How::kChangeButton ? "Change..." : "double click");
        const CMembersList list = ListOf({"m_a", "m_b", "m_c"});
        CMembersDlg dlg(list, nullptr);
        ModalScript script;
        script
            .Expect(IDD_MEMBERS,
                    [&](CDialog&) {
                        // Row 0 is selected at opening. Choosing row 1 makes sure the edit follows
                        // the selection: otherwise the editor would show m_a instead of m_b.
                        ClickListRow(dlg.m_listMembers, 1);
                        if (how == How::kChangeButton) {
                            ClickButton(dlg.m_btnChange);
                        } else {
                            DoubleClickListRow(dlg.m_listMembers, 1);
                        }
                        // The name and the protection have both changed by now, and both are part
                        // of the row's text, so the row must have been rebuilt from the edited
                        // member.
                        ExpectRowsShow(dlg);
                        EXPECT_EQ(dlg.m_listMembers.GetCurSel(), 1);
                        ClickButton(dlg.m_btnChange);  // cancelled: the row comes back as it was
                        ExpectRowsShow(dlg);
                        EXPECT_EQ(dlg.m_listMembers.GetCurSel(), 1);
                        EXPECT_EQ(RowButtons(dlg), kEnabled);
                        ClickButton(Item(dlg, IDOK));
                    })
            .Expect(IDD_MEMBER,
                    [](CDialog& d) {
                        auto& editor = static_cast<CMemberDlg&>(d);
                        EXPECT_EQ(Text(editor), "Change Data Member's Properties");
                        EXPECT_EQ(Text(editor.m_editName), "m_b");
                        TypeText(editor.m_editName, "m_b2");  // over the selected name
                        PickComboItem(editor.m_comboProtection, kProtectionPublic);
                        ClickButton(editor.m_btnOK);
                    })
            .Expect(IDD_MEMBER, [](CDialog& d) {
                auto& editor = static_cast<CMemberDlg&>(d);
                // Typed and then cancelled, m_b3 must reach neither the row nor the list: the
                // final names still hold m_b2 from the first edit.
                TypeText(editor.m_editName, "m_b3");
                ClickButton(Item(d, IDCANCEL));
            });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(Names(dlg.m_list), (std::vector<std::string>{"m_a", "m_b2", "m_c"}));
        EXPECT_EQ(dlg.m_list[1].m_nProtection, kProtectionPublic);
    }
}

TEST_F(MembersDlgTest, PasteOffersTheLastCopyAndIsRefusedWhileTheOriginalIsThere) {
    const CMembersList list = ListOf({"m_a", "m_b"});
    CMembersDlg dlg(list, nullptr);
    ModalScript script;
    // Two editors are expected because Paste is pressed twice: once while m_b is still in the
    // list, and once after it has been deleted.
    script
        .Expect(IDD_MEMBERS,
                [&](CDialog&) {
                    ClickListRow(dlg.m_listMembers, 1);
                    ClickButton(dlg.m_btnCopy);
                    EXPECT_TRUE(dlg.m_btnPaste.IsWindowEnabled());
                    ClickButton(dlg.m_btnPaste);  // refused, then cancelled
                    EXPECT_EQ(dlg.m_list.GetSize(), 2);
                    // This relies on the cancelled paste leaving row 1 selected. If the selection
                    // had moved to row 0, m_a would go instead and the final names would not
                    // match.
                    ClickButton(dlg.m_btnDelete);
                    ClickButton(dlg.m_btnPaste);  // accepted
                    ExpectRowsShow(dlg);
                    // With only m_a left, the pasted member becomes row 1 and takes the selection,
                    // as an added one does.
                    EXPECT_EQ(dlg.m_listMembers.GetCurSel(), 1);
                    ClickButton(Item(dlg, IDOK));
                })
        .Expect(IDD_MEMBER,
                [&](CDialog& d) {
                    auto& editor = static_cast<CMemberDlg&>(d);
                    EXPECT_EQ(Text(editor), "Add Data Member");
                    EXPECT_EQ(Text(editor.m_editName), "m_b");
                    // The name is still taken, so OK brings up the message and leaves the editor
                    // open, which is why Cancel has to follow.
                    ClickButton(editor.m_btnOK);
                    // Comparing the whole vector also proves that the message came just once and
                    // that no other box was shown before it.
                    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{kDuplicateName});
                    ClickButton(Item(d, IDCANCEL));
                })
        .Expect(IDD_MEMBER, [](CDialog& d) { ClickButton(static_cast<CMemberDlg&>(d).m_btnOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Names(dlg.m_list), (std::vector<std::string>{"m_a", "m_b"}));
}

TEST_F(MembersDlgTest, TheCopyIsASnapshotSharedByLaterDialogsWithPasteDisabledAtOpening) {
    const CMembersList list = ListOf({"m_a"});
    CMembersDlg first(list, nullptr);
    ModalScript script;
    script
        .Expect(IDD_MEMBERS,
                [&](CDialog&) {
                    // No row is clicked first: the dialog opens with row 0 selected, and both Copy
                    // and Change act on it.
                    ClickButton(first.m_btnCopy);
                    ClickButton(first.m_btnChange);
                    PressEscape(first);
                })
        .Expect(IDD_MEMBER, [](CDialog& d) {
            auto& editor = static_cast<CMemberDlg&>(d);
            TypeText(editor.m_editName, "m_changed");
            ClickButton(editor.m_btnOK);
        });
    first.DoModal();
    // The member was renamed to m_changed after the copy. Still finding m_a here shows that Copy
    // stored the values and not a link to the entry in the list.
    EXPECT_EQ(s_copiedMember.m_strName, "m_a");

    // The list passed in is a temporary that is gone after this statement, so the dialog has to
    // work on the copy in its own m_list.
    CMembersDlg second(CMembersList(), nullptr);
    ModalScript secondScript;
    secondScript
        .Expect(IDD_MEMBERS,
                [&](CDialog&) {
                    // s_copiedMember still holds m_a from the first dialog, yet Paste is disabled:
                    // a copy made earlier does not enable it at opening.
                    EXPECT_FALSE(second.m_btnPaste.IsWindowEnabled());
                    EXPECT_EQ(RowButtons(second), kDisabled);
                    ClickButton(Item(second, IDC_ADD));  // Add leaves Paste alone
                    EXPECT_FALSE(second.m_btnPaste.IsWindowEnabled());
                    PressEscape(second);
                })
        .Expect(IDD_MEMBER, [](CDialog& d) {
            auto& editor = static_cast<CMemberDlg&>(d);
            TypeText(editor.m_editName, "x");
            TypeText(editor.m_comboType, "int");
            TypeText(editor.m_editInit, "0");
            ClickButton(editor.m_btnOK);
        });
    second.DoModal();
}

TEST_F(MembersDlgTest, TheCallersListStaysAsItWasWhateverTheDialogDid) {
    const CMembersList list = ListOf({"m_a", "m_b"});
    const std::vector<std::string> before = ListLines(list);
    for (int nEnd : {IDOK, IDCANCEL}) {
        CMembersDlg dlg(list, nullptr);
        RunModal<CMembersDlg>(dlg, [&](CMembersDlg& d) {
            // Row 0 is selected at opening, so this removes m_a without a click on the list.
            ClickButton(d.m_btnDelete);
            ClickButton(Item(d, nEnd));
        });
        // The deletion stays in m_list after Cancel as well as after OK, so a caller has to look
        // at the dialog's result before taking the list over.
        EXPECT_EQ(dlg.m_list.GetSize(), 1);
        EXPECT_EQ(ListLines(list), before);
    }
}

}  // namespace

namespace {

// The pixels of row nRow of a list, as the list draws it.
QImage RowImage(QListWidget& list, int nRow) {
    // visualItemRect is in viewport coordinates, so the picture must be of the viewport and not of
    // the list with its frame. Only what the viewport shows is pictured, so the row has to be in
    // view.
    const QImage all = list.viewport()->grab().toImage();
    return all.copy(list.visualItemRect(list.item(nRow)));
}

// The leftmost and rightmost pixel columns where two rows' pictures differ; {-1, -1} when
// they are the same.
std::pair<int, int> DifferingColumns(const QImage& first, const QImage& second) {
    // The left end is set once and the right end by every later differing column, so gaps do not
    // split the span: differences in columns 40, 41 and 57 give {40, 57}. Only the area common to
    // both pictures is compared.
    std::pair<int, int> span{-1, -1};
    for (int x = 0; x < std::min(first.width(), second.width()); ++x) {
        for (int y = 0; y < std::min(first.height(), second.height()); ++y) {
            if (first.pixel(x, y) == second.pixel(x, y)) continue;
            if (span.first < 0) span.first = x;
            span.second = x;
            // One differing pixel settles a column, so the scan moves on to the next x.
            break;
        }
    }
    return span;
}

// Opens the Data Members dialog on members and hands its list, with no row selected or
// current, to look; then closes the dialog.
void LookAtRows(const CMembersList& members, const std::function<void(QListWidget&)>& look) {
    CMembersDlg dlg(members, nullptr);
    EXPECT_EQ(RunModal<CMembersDlg>(dlg,
                                    [&](CMembersDlg& d) {
                                        auto& list =
                                            *qobject_cast<QListWidget*>(QtWidget(d.m_listMembers));
                                        // A selected row is drawn highlighted, which would make it
                                        // differ from the others over its whole width. Clearing
                                        // the selection leaves the current row in place, and that
                                        // can still get a focus mark, so it is cleared separately.
                                        list.clearSelection();
                                        list.setCurrentIndex(QModelIndex());
                                        // The widget exists only while the dialog runs, so look
                                        // must not keep the reference beyond this call.
                                        look(list);
                                        PressEscape(d);
                                    }),
              IDCANCEL);
}

}  // namespace

// Rows that differ from a first one in one column only (protection, kind or type) must differ
// in that column's pixels only: a column after it that moved would widen the difference.
TEST_F(MembersDlgTest, ColumnsLineUpForEveryProtectionKindAndType) {
    const DataMember base =
        MakeMember("m_n", "int", kKindData, kProtectionProtected, FALSE, FALSE, "0");
    // Both texts are kept because either may be the wider one, and the wider one limits how far
    // the pixels may differ.
    struct Variant {
        const char* pszBaseText;  // the column's text in the first row
        const char* pszText;      // and in the varied row
        DataMember member;
    };
    std::vector<Variant> variants;
    // Protected is left out because the base row has it: such a variant would look the same as row
    // 0 and fail the check for a difference.
    for (int nProtection : {kProtectionPrivate, kProtectionPublic}) {
        DataMember member = base;
        member.m_nProtection = nProtection;
        variants.push_back(
            {"protected", nProtection == kProtectionPublic ? "public    " : "private    ", member});
    }
    // The texts are looked up by the kind's value, so the kinds from kKindPointer to
    // kKindConstReference must be consecutive and in the order of this table.
    const char* kKinds[] = {"", "Pointer", "Const Pointer", "Reference", "Const Reference"};
    for (int nKind = kKindPointer; nKind <= kKindConstReference; ++nKind) {
        DataMember member = base;
        member.m_nKind = nKind;
        variants.push_back({"Data", kKinds[nKind], member});
    }
    for (const char* pszType : {"char", "BYTE", "UINT", "DWORD", "double", "CString"}) {
        DataMember member = base;
        member.m_strType = pszType;
        variants.push_back({"int", pszType, member});
    }
    CMembersList members;
    members.AddCopy(base);
    // The base is row 0, so variant i is row i + 1. The picture loop counts on this order.
    for (const Variant& variant : variants) members.AddCopy(variant.member);

    LookAtRows(members, [&](QListWidget& list) {
        const QFontMetrics metrics(list.font());
        const QImage baseRow = RowImage(list, 0);
        for (size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(variants[i].pszText);
            const auto [nLeft, nRight] =
                DifferingColumns(baseRow, RowImage(list, static_cast<int>(i) + 1));
            // Two equal rows give {-1, -1}, whose width of 0 would pass the next check. A failed
            // ASSERT leaves only this lambda, so LookAtRows still closes the dialog.
            ASSERT_GE(nLeft, 0) << "the rows look the same";
            const int nWidest =
                std::max(metrics.horizontalAdvance(QString::fromUtf8(variants[i].pszText)),
                         metrics.horizontalAdvance(QString::fromUtf8(variants[i].pszBaseText)));
            // With a widest text of 60 pixels the limit is 62. A difference from column 100 to 158
            // passes; if the next column had moved too, the difference might reach 240, and 140 is
            // too much.
            EXPECT_LE(nRight - nLeft, nWidest + 2);
        }
    });
}

// Rows that differ from a first one in one flag or in the initialiser only must differ in that
// column's pixels only, whichever flags both have: an unset flag's column stays empty rather
// than taking the next text.
TEST_F(MembersDlgTest, ColumnsLineUpForEveryCombinationOfTheFlagsAndInitialiser) {
    struct Row {
        BOOL bConst;
        BOOL bStatic;
        const char* pszInit;
    };
    // The loops yield all eight combinations, with the initialiser changing fastest: row 5 is
    // Const, not Static and has NULL.
    std::vector<Row> rows;
    for (const BOOL bConst : {FALSE, TRUE}) {
        for (const BOOL bStatic : {FALSE, TRUE}) {
            for (const char* pszInit : {"", "NULL"}) rows.push_back({bConst, bStatic, pszInit});
        }
    }
    CMembersList members;
    for (const Row& row : rows) {
        members.AddCopy(MakeMember("m_psz", "char", kKindPointer, kProtectionPublic, row.bConst,
                                   row.bStatic, row.pszInit));
    }
    LookAtRows(members, [&](QListWidget& list) {
        const QFontMetrics metrics(list.font());
        // The pairs of rows one change apart: the change's text and the rows.
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t j = i + 1; j < rows.size(); ++j) {
                const Row& a = rows[i];
                const Row& b = rows[j];
                // Each comparison counts as 0 or 1. Rows 0 and 1 differ in the initialiser only
                // and are compared; rows 0 and 3 differ in Static as well and are skipped. Of the
                // 28 pairs, 12 are one change apart.
                const int nChanges = (a.bConst != b.bConst) + (a.bStatic != b.bStatic) +
                                     (std::string(a.pszInit) != b.pszInit);
                if (nChanges != 1) continue;
                // Exactly one change is left here, so the order of the tests does not matter. The
                // other row has nothing in that column, so the width of this one text is the
                // limit.
                const char* pszChange = a.bConst != b.bConst     ? "Const"
                                        : a.bStatic != b.bStatic ? "Static"
                                                                 : "NULL";
                SCOPED_TRACE(std::to_string(i) + " against " + std::to_string(j));
                const auto [nLeft, nRight] = DifferingColumns(RowImage(list, static_cast<int>(i)),
                                                              RowImage(list, static_cast<int>(j)));
                ASSERT_GE(nLeft, 0) << "the rows look the same";
                EXPECT_LE(nRight - nLeft,
                          metrics.horizontalAdvance(QString::fromUtf8(pszChange)) + 2);
            }
        }
    });
}

// A text wider than the list is reached with the horizontal scroll bar.
TEST_F(MembersDlgTest, TheHorizontalScrollBarReachesTheEndOfTheWidestRow) {
    const std::string strInit(300, 'x');
    CMembersList members;
    members.AddCopy(MakeMember("m_str", "CString", kKindData, kProtectionPublic, FALSE, FALSE,
                               strInit.c_str()));
    LookAtRows(members, [](QListWidget& list) {
        list.viewport()->grab();  // draws, and so lays out
        QCoreApplication::sendPostedEvents();
        // The scroll bar's range comes from the layout, so the layout is brought up to date before
        // the range is read.
        list.doItemsLayout();
        const int nTextWidth = QFontMetrics(list.font()).horizontalAdvance(QString(300, u'x'));
        // The scroll bar's maximum plus the visible width is the rightmost point that can be
        // reached: for a text of 1800 pixels in a viewport of 300, the maximum must be at least
        // 1500. The initialiser alone is a lower bound, as other columns come before it.
        EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(), nTextWidth);
    });
}

// Owner-drawn, the list keeps its keys: Home, End and the arrows move the selection as the
// user's own (the buttons follow), and typed letters find a row by its text.
TEST_F(MembersDlgTest, TheDrawnListKeepsItsKeysAndFindsARowByItsText) {
    // The protections differ so that the rows begin with protected, private and public: all share
    // the p, and only row 2 goes on with u.
    CMembersList members;
    members.AddCopy(MakeMember("m_a", "int", kKindData, kProtectionProtected, FALSE, FALSE, ""));
    members.AddCopy(MakeMember("m_b", "int", kKindData, kProtectionPrivate, TRUE, FALSE, ""));
    members.AddCopy(MakeMember("m_c", "int", kKindData, kProtectionPublic, FALSE, TRUE, ""));
    CMembersDlg dlg(members, nullptr);
    EXPECT_EQ(RunModal<CMembersDlg>(dlg,
                                    [](CMembersDlg& d) {
                                        d.m_listMembers.SetFocus();
                                        // End comes first because row 0 is already selected at
                                        // opening, where Home would have nothing to move.
                                        PressKeys(d.m_listMembers, Qt::Key_End);
                                        EXPECT_EQ(d.m_listMembers.GetCurSel(), 2);
                                        PressKeys(d.m_listMembers, Qt::Key_Home);
                                        EXPECT_EQ(d.m_listMembers.GetCurSel(), 0);
                                        PressKey(d, KeyDown);
                                        EXPECT_EQ(d.m_listMembers.GetCurSel(), 1);
                                        EXPECT_EQ(RowButtons(d), kEnabled);
                                        PressKeys(d.m_listMembers, Qt::Key_P);
                                        // Qt joins letters typed in quick succession into one
                                        // search text, so this looks for "pu" and not for a row
                                        // that starts with u.
                                        PressKeys(d.m_listMembers, Qt::Key_U);
                                        EXPECT_EQ(d.m_listMembers.GetCurSel(), 2);
                                        PressEscape(d);
                                    }),
              IDCANCEL);
}
