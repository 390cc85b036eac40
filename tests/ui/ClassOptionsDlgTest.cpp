/*
 * Drives the class options dialog through simulated user input and checks both what it shows and
 * what it hands back. Each test fills dlg.m_options, then RunModal runs the dialog with a callback
 * that acts on the open window and has to close it itself, by OK, Cancel or Escape. What the
 * dialog stored is read from dlg.m_options once RunModal has returned. The helpers at the top
 * condense controls and fields into values that one EXPECT_EQ can compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "resources/ResourceIds.h"
#include "support/UserInput.h"
#include "ui/CClassOptionsDlg.h"

namespace {

// Sets just these three fields; the typedef flags and the rest keep what a default ClassOptions
// holds.
ClassOptions Options(BOOL bHasBaseClass, int nMfcKind = kMfcNone, const char* pszSchema = "") {
    ClassOptions options;
    options.m_bHasBaseClass = bHasBaseClass;
    options.m_nMfcKind = nMfcKind;
    options.m_strSchema = pszSchema;
    return options;
}

// What the kind shows: OK enabled, schema label and edit shown, "&Message Map" shown.
struct KindState {
    bool bOK;
    bool bSchema;
    bool bMessageMap;
    bool operator==(const KindState&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It is found by argument-dependent
// lookup, so it has to stay in the same namespace as KindState.
std::ostream& operator<<(std::ostream& os, const KindState& s) {
    return os << "{OK " << s.bOK << ", schema " << s.bSchema << ", message map " << s.bMessageMap
              << "}";
}

KindState StateOf(const CClassOptionsDlg& d) {
    // Label and edit must show or hide together, which is what lets the single bSchema below stand
    // for both.
    EXPECT_EQ(d.m_stSchemaLabel.IsWindowVisible(), d.m_editSchema.IsWindowVisible());
    // BOOL is an int, and a braced list refuses the narrowing from int to bool, hence the explicit
    // conversions.
    return {bool(d.m_btnOK.IsWindowEnabled()), bool(d.m_editSchema.IsWindowVisible()),
            bool(d.m_chkMessageMap.IsWindowVisible())};
}

// The result follows the order of m_apTypedefBoxes, with "&Father" first: the test without a base
// class expects its one unchecked box at index 0.
std::vector<bool> TypedefChecks(const CClassOptionsDlg& d) {
    std::vector<bool> checks;
    for (const CButton* pBox : d.m_apTypedefBoxes) checks.push_back(IsChecked(*pBox));
    return checks;
}

// Father comes first here too, but the order of the others is this function's own. That does no
// harm as long as the result is compared with another TypedefFields result or with nine equal
// values. A typedef field left out of this list would go unnoticed by the tests that use it.
std::vector<BOOL> TypedefFields(const ClassOptions& o) {
    return {o.m_bLocalFather,   o.m_bGlobalConstPtr, o.m_bGlobalConstRef,
            o.m_bGlobalPtr,     o.m_bGlobalRef,      o.m_bLocalConstPtr,
            o.m_bLocalConstRef, o.m_bLocalPtr,       o.m_bLocalRef};
}

// EachKindShowsItsControls indexes this vector with a kMfc value, so each button has to stand at
// the position equal to its kind's constant.
std::vector<CButton*> KindButtons(CClassOptionsDlg& d) {
    return {&d.m_btnKindNone, &d.m_btnKindDynamic, &d.m_btnKindDynCreate, &d.m_btnKindSerial};
}

TEST(ClassOptionsDlgTest, OpeningWithABaseClassOnTheDefaults) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    RunModal<CClassOptionsDlg>(dlg, [](CClassOptionsDlg& d) {
        // The trailing space belongs to the expected caption.
        EXPECT_EQ(Text(d), "Create Class: More ");
        EXPECT_TRUE(IsChecked(d.m_btnKindNone));
        EXPECT_EQ(StateOf(d), (KindState{true, false, false}));
        for (CButton* pKind : KindButtons(d)) EXPECT_TRUE(pKind->IsWindowEnabled());
        EXPECT_TRUE(d.m_chkFather.IsWindowEnabled());
        // Options() sets nothing for this box, so the check mark comes from the defaults.
        EXPECT_TRUE(IsChecked(Item(d, IDC_DEBUG_NEW)));
        PressEscape(d);
    });
}

struct KindRow {
    int nKind;
    KindState state;
};

TEST(ClassOptionsDlgTest, EachKindShowsItsControls) {
    // The rows run in one dialog, one after the other, so their order matters: kMfcNone after
    // kMfcSerial also checks that the schema is hidden again and that OK comes back although no
    // schema was typed.
    const KindRow kRows[] = {
        {kMfcDynamic, {true, false, true}},
        {kMfcDynCreate, {true, false, true}},
        {kMfcSerial, {false, true, true}},  // no schema yet
        {kMfcNone, {true, false, false}},
    };
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    RunModal<CClassOptionsDlg>(dlg, [&](CClassOptionsDlg& d) {
        for (const KindRow& row : kRows) {
            SCOPED_TRACE(row.nKind);
            ClickButton(*KindButtons(d)[row.nKind]);
            EXPECT_EQ(StateOf(d), row.state);
        }
        PressEscape(d);
    });
}

TEST(ClassOptionsDlgTest, SerialWantsASchemaOfAtLeastOneCharacter) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    RunModal<CClassOptionsDlg>(dlg, [](CClassOptionsDlg& d) {
        ClickButton(d.m_btnKindSerial);
        EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
        // One blank is enough: the schema is not trimmed before its length is judged.
        TypeText(d.m_editSchema, " ");
        EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
        ClearText(d.m_editSchema);
        EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
        PressEnter(d);  // a disabled OK takes no Enter
        // The window still being there shows that Enter closed nothing; Escape then ends the run.
        EXPECT_TRUE(d.IsWindowVisible());
        PressEscape(d);
    });
}

TEST(ClassOptionsDlgTest, AHiddenSchemaIsStoredWithTheOtherKind) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    EXPECT_EQ(RunModal<CClassOptionsDlg>(dlg,
                                         [](CClassOptionsDlg& d) {
                                             ClickButton(d.m_btnKindSerial);
                                             // The text is typed while SERIAL shows the edit.
                                             // Choosing DYNAMIC afterwards hides the edit but does
                                             // not empty it, so OK stores kMfcDynamic together
                                             // with "1".
                                             TypeText(d.m_editSchema, "1");
                                             ClickButton(d.m_btnKindDynamic);
                                             ClickButton(d.m_btnOK);
                                         }),
              IDOK);
    EXPECT_EQ(dlg.m_options.m_nMfcKind, kMfcDynamic);
    EXPECT_EQ(dlg.m_options.m_strSchema, "1");
}

TEST(ClassOptionsDlgTest, WithoutABaseClassFatherAndTheKindAreForcedAndGreyed) {
    CClassOptionsDlg dlg(nullptr);
    // A kind and a Father flag that need a base class are passed in without one, so that the
    // forced values differ from the ones handed over and the change can be seen.
    dlg.m_options = Options(FALSE, kMfcDynamic);
    dlg.m_options.m_bLocalFather = TRUE;
    EXPECT_EQ(RunModal<CClassOptionsDlg>(
                  dlg,
                  [](CClassOptionsDlg& d) {
                      EXPECT_FALSE(IsChecked(d.m_chkFather));
                      EXPECT_FALSE(d.m_chkFather.IsWindowEnabled());
                      EXPECT_TRUE(IsChecked(d.m_btnKindNone));
                      for (CButton* pKind : KindButtons(d)) {
                          EXPECT_FALSE(pKind->IsWindowEnabled());
                      }
                      EXPECT_FALSE(Item(d, IDC_MFC_GROUP).IsWindowEnabled());
                      // The kind passed in decides what shows: DYNAMIC's message map.
                      EXPECT_EQ(StateOf(d), (KindState{true, false, true}));

                      ClickButton(Item(d, IDC_TYPEDEFS_ON));
                      // Nine boxes: "on" checks the eight enabled ones and passes over the greyed
                      // Father, giving one false followed by eight true.
                      EXPECT_EQ(TypedefChecks(d), (std::vector<bool>{false, true, true, true, true,
                                                                     true, true, true, true}));
                      ClickButton(Item(d, IDC_TYPEDEFS_OFF));
                      EXPECT_EQ(TypedefChecks(d), std::vector<bool>(9, false));
                      // Neither "on" nor "off" may enable Father again as a side effect.
                      EXPECT_FALSE(d.m_chkFather.IsWindowEnabled());
                      ClickButton(d.m_btnOK);
                  }),
              IDOK);
    // The forced values must reach the stored options as well, not just the controls: TRUE and
    // kMfcDynamic went in, FALSE and kMfcNone come out.
    EXPECT_FALSE(dlg.m_options.m_bLocalFather);
    EXPECT_EQ(dlg.m_options.m_nMfcKind, kMfcNone);
}

// The schema still shows, as SERIAL was passed in, but the kind is None: emptying the schema
// leaves OK enabled.
TEST(ClassOptionsDlgTest, ASerialKindStoredWithABaseClassWantsNoSchemaWithoutOne) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(FALSE, kMfcSerial, "2");
    EXPECT_EQ(RunModal<CClassOptionsDlg>(dlg,
                                         [](CClassOptionsDlg& d) {
                                             EXPECT_TRUE(IsChecked(d.m_btnKindNone));
                                             EXPECT_FALSE(d.m_btnKindNone.IsWindowEnabled());
                                             EXPECT_EQ(StateOf(d), (KindState{true, true, true}));
                                             EXPECT_EQ(Text(d.m_editSchema), "2");
                                             ClearText(d.m_editSchema);
                                             // With SERIAL really chosen, an empty schema gives
                                             // {false, true, true}; here the kind in force is
                                             // None, so OK stays enabled.
                                             EXPECT_EQ(StateOf(d), (KindState{true, true, true}));
                                             // Goes from empty to "3" and back to empty, so that
                                             // the rule is applied to further changes of the text
                                             // and not just to the first one.
                                             TypeText(d.m_editSchema, "3");
                                             ClearText(d.m_editSchema);
                                             EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
                                             // Enter closes the dialog here because OK is enabled,
                                             // unlike in the test where SERIAL lacks its schema.
                                             PressEnter(d);
                                         }),
              IDOK);
    EXPECT_EQ(dlg.m_options.m_nMfcKind, kMfcNone);
    EXPECT_EQ(dlg.m_options.m_strSchema, "");
}

TEST(ClassOptionsDlgTest, WithABaseClassOnAndOffReachFatherToo) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    EXPECT_EQ(RunModal<CClassOptionsDlg>(dlg,
                                         [](CClassOptionsDlg& d) {
                                             ClickButton(Item(d, IDC_TYPEDEFS_OFF));
                                             ClickButton(Item(d, IDC_TYPEDEFS_ON));
                                             // All nine are true, Father included, since a base
                                             // class leaves that box enabled.
                                             EXPECT_EQ(TypedefChecks(d),
                                                       std::vector<bool>(9, true));
                                             ClickButton(d.m_btnOK);
                                         }),
              IDOK);
    // The comparison is with TRUE itself, so a field holding some other nonzero value would fail.
    EXPECT_EQ(TypedefFields(dlg.m_options), std::vector<BOOL>(9, TRUE));
}

// Each typedef box, as the user finds it by its frame and label, edits its own field.
struct TypedefRow {
    int nID;
    const char* pszLabel;
    // A pointer to member lets the table name the field, and the loop sets it on a fresh
    // ClassOptions to build the expected result.
    BOOL ClassOptions::*pField;
};

TEST(ClassOptionsDlgTest, EachTypedefBoxStoresItsOwnField) {
    // A caption writes "&&" for one visible ampersand, so "const&&" reads as "const&" on screen.
    // The local and global boxes share their labels, so the label alone does not tell them apart
    // and each row needs its ID.
    const TypedefRow kRows[] = {
        {IDC_LOCAL_FATHER, "&Father", &ClassOptions::m_bLocalFather},
        {IDC_LOCAL_CONST_REF, "const&&", &ClassOptions::m_bLocalConstRef},
        {IDC_LOCAL_CONST_PTR, "const*", &ClassOptions::m_bLocalConstPtr},
        {IDC_LOCAL_REF, "non-const&&", &ClassOptions::m_bLocalRef},
        {IDC_LOCAL_PTR, "non-const*", &ClassOptions::m_bLocalPtr},
        {IDC_GLOBAL_CONST_REF, "const&&", &ClassOptions::m_bGlobalConstRef},
        {IDC_GLOBAL_CONST_PTR, "const*", &ClassOptions::m_bGlobalConstPtr},
        {IDC_GLOBAL_REF, "non-const&&", &ClassOptions::m_bGlobalRef},
        {IDC_GLOBAL_PTR, "non-const*", &ClassOptions::m_bGlobalPtr},
    };
    for (const TypedefRow& row : kRows) {
        SCOPED_TRACE(row.nID);
        // A new dialog for each row keeps the box clicked in one row from counting in the next.
        CClassOptionsDlg dlg(nullptr);
        dlg.m_options = Options(TRUE);
        RunModal<CClassOptionsDlg>(dlg, [&](CClassOptionsDlg& d) {
            EXPECT_EQ(Text(Item(d, row.nID)), row.pszLabel);
            ClickButton(Item(d, row.nID));
            ClickButton(d.m_btnOK);
        });
        ClassOptions expected = Options(TRUE);
        expected.*row.pField = TRUE;
        // Compares all nine fields, so a box that stored into a neighbour's field, or into two
        // fields, fails as well.
        EXPECT_EQ(TypedefFields(dlg.m_options), TypedefFields(expected));
    }
}

TEST(ClassOptionsDlgTest, CancelTransfersNothing) {
    CClassOptionsDlg dlg(nullptr);
    dlg.m_options = Options(TRUE);
    EXPECT_EQ(RunModal<CClassOptionsDlg>(dlg,
                                         [](CClassOptionsDlg& d) {
                                             ClickButton(d.m_btnKindSerial);
                                             TypeText(d.m_editSchema, "3");
                                             // Kind, schema and typedef boxes are all changed
                                             // before Cancel, so that a partial transfer of any of
                                             // these groups would show in the checks below.
                                             ClickButton(Item(d, IDC_TYPEDEFS_ON));
                                             ClickButton(Item(d, IDCANCEL));
                                         }),
              IDCANCEL);
    EXPECT_EQ(dlg.m_options.m_nMfcKind, kMfcNone);
    EXPECT_EQ(dlg.m_options.m_strSchema, "");
    EXPECT_FALSE(dlg.m_options.m_bLocalFather);
}

}  // namespace
