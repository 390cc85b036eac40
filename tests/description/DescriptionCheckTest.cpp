// The dialogs' rules on a read description: what Create Class, the options dialog and the
// member editor refuse, named by its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "description/DescriptionCheck.h"
#include "description/DescriptionReader.h"
#include "support/MakeMember.h"

namespace {

const char* const kDuplicate =
    "This class has already the member\nwith the same name.\nThink again!";

// CShape, derived from CObject, into out/Shape, with two members.
ClassDescription Valid() {
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strBaseClassName = "CObject";
    desc.m_spec.m_strFileName = "out/Shape";
    desc.m_members.AddCopy(
        MakeMember("m_nCount", "int", kKindData, kProtectionProtected, FALSE, FALSE, "0"));
    desc.m_members.AddCopy(
        MakeMember("m_pszName", "char", kKindPointer, kProtectionPublic, FALSE, FALSE, ""));
    return desc;
}

// The message of the check, or "accepted".
std::string Verdict(const ClassDescription& desc, const DescriptionPlaces& places = {}) {
    try {
        CheckDescription(desc, places);
        return "accepted";
    } catch (const DescriptionError& e) {
        return e.what();
    }
}

TEST(DescriptionCheckTest, FileNames) {
    const struct {
        const char* pszFileName;
        std::string strVerdict;
    } cases[] = {
        {"out/Shape", "accepted"},
        {"Shape", "accepted"},
        {"out/.Shape", "accepted"},  // a hidden pair is a name the user chose
        {"my.proj/shape.v2", "accepted"},
        {"", R"(spec.fileName: no file name: the files would be ".h" and ".cpp")"},
        {"out/",
         R"(spec.fileName: "out/" names a folder, not a file: the files would be "out/.h" and "out/.cpp")"},
        {".",
         R"(spec.fileName: "." names a folder, not a file: the files would be "..h" and "..cpp")"},
        {"src/..",
         R"(spec.fileName: "src/.." names a folder, not a file: the files would be "src/...h" and "src/...cpp")"},
    };
    for (const auto& c : cases) {
        ClassDescription desc = Valid();
        desc.m_spec.m_strFileName = c.pszFileName;
        EXPECT_EQ(Verdict(desc), c.strVerdict) << c.pszFileName;
    }
}

// The dialogs hold a description without a file name: Create Class asks for one.
TEST(DescriptionCheckTest, ForTheDialogsTheFileNameMayBeEmpty) {
    ClassDescription desc = Valid();
    desc.m_spec.m_strFileName = "";
    EXPECT_NO_THROW(CheckDescription(desc, {}, FileNameRule::kMayBeEmpty));
    desc.m_spec.m_strFileName = "out/";
    EXPECT_THROW(CheckDescription(desc, {}, FileNameRule::kMayBeEmpty), DescriptionError);
}

TEST(DescriptionCheckTest, ThePlaceIsTheOptionThatGaveTheFileName) {
    ClassDescription desc = Valid();
    desc.m_spec.m_strFileName = "";
    DescriptionPlaces places;
    places.strFileName = "-o";
    EXPECT_EQ(Verdict(desc, places), R"(-o: no file name: the files would be ".h" and ".cpp")");
}

// The options dialog keeps OK disabled for SERIAL without a schema; any text is a schema.
// Without a base class the run drops the kind, so the schema does not matter.
TEST(DescriptionCheckTest, SerialNeedsASchemaWithABaseClass) {
    const struct {
        int nMfcKind;
        const char* pszSchema;
        const char* pszBase;
        std::string strVerdict;
    } cases[] = {
        {kMfcSerial, "", "CObject",
         "options.schema: empty, and SERIAL needs one (a number or a name)"},
        {kMfcSerial, "1", "CObject", "accepted"},
        {kMfcSerial, " ", "CObject", "accepted"},
        {kMfcSerial, "", "", "accepted"},
        {kMfcDynCreate, "", "CObject", "accepted"},
    };
    for (const auto& c : cases) {
        ClassDescription desc = Valid();
        desc.m_options.m_nMfcKind = c.nMfcKind;
        desc.m_options.m_strSchema = c.pszSchema;
        desc.m_spec.m_strBaseClassName = c.pszBase;
        EXPECT_EQ(Verdict(desc), c.strVerdict) << c.nMfcKind << " '" << c.pszSchema << "'";
    }
}

TEST(DescriptionCheckTest, MembersAsTheMemberEditorTakesThem) {
    const struct {
        const char* pszName;
        const char* pszType;
        std::string strVerdict;
    } cases[] = {
        {"m_nSides", "int", "accepted"},
        {"m_ncount", "int", "accepted"},  // another name: the comparison is case-sensitive
        {"m_nCount ", "int", "accepted"},
        {"", "int", "members[2].name: empty: a member needs a name"},
        {"m_nSides", "", "members[2].type: empty: a member needs a type"},
        {"m_nCount", "long",
         "members[2].name: \"m_nCount\" is the name of members[0] too: " + std::string(kDuplicate)},
        {"m_pszName", "char",
         "members[2].name: \"m_pszName\" is the name of members[1] too: " +
             std::string(kDuplicate)},
    };
    for (const auto& c : cases) {
        ClassDescription desc = Valid();
        desc.m_members.AddCopy(
            MakeMember(c.pszName, c.pszType, kKindData, kProtectionPrivate, FALSE, FALSE, "0"));
        EXPECT_EQ(Verdict(desc), c.strVerdict) << c.pszName << " " << c.pszType;
    }
}

// Among thousands of names, each found or told apart however far back its twin is, and the
// first member that repeats one is the one named.
TEST(DescriptionCheckTest, DuplicateAmongManyMembersIsFoundWhereverItsFirstIs) {
    const struct {
        std::vector<const char*> repeated;
        std::string strVerdict;
    } cases[] = {
        {{}, "accepted"},
        {{"m_n4999"},
         "members[5000].name: \"m_n4999\" is the name of members[4999] too: " +
             std::string(kDuplicate)},
        {{"m_n17", "m_n3"},
         "members[5000].name: \"m_n17\" is the name of members[17] too: " +
             std::string(kDuplicate)},
        {{"m_n5000", "m_n0"},
         "members[5001].name: \"m_n0\" is the name of members[0] too: " + std::string(kDuplicate)},
    };
    for (const auto& c : cases) {
        ClassDescription desc = Valid();
        desc.m_members.DeleteAll();
        for (int i = 0; i < 5000; ++i) {
            const std::string strName = "m_n" + std::to_string(i);
            desc.m_members.AddCopy(MakeMember(strName.c_str(), "int", kKindData, kProtectionPrivate,
                                              FALSE, FALSE, ""));
        }
        for (const char* pszName : c.repeated) {
            desc.m_members.AddCopy(
                MakeMember(pszName, "int", kKindData, kProtectionPrivate, FALSE, FALSE, ""));
        }
        EXPECT_EQ(Verdict(desc), c.strVerdict);
    }
}

// The Code Style dialog's rules (StyleRulesTest has their cases), named by the key or by the
// option that gave the value.
TEST(DescriptionCheckTest, CodeStyle) {
    const struct {
        const char* pszNamespace;
        const char* pszHeader;
        const char* pszSource;
        DescriptionPlaces places;
        std::string strVerdict;
    } cases[] = {
        {"geo::shapes", ".hpp", ".cxx", {}, "accepted"},
        {"geo::2d", ".h", ".cpp", {}, "style.namespace: \"geo::2d\" is no namespace name"},
        {"geo::2d",
         ".h",
         ".cpp",
         {.strNamespace = "--namespace"},
         "--namespace: \"geo::2d\" is no namespace name"},
        {"", "hpp", ".cpp", {}, "style.headerExtension: \"hpp\" is no file extension"},
        {"",
         ".h",
         "",
         {.strSourceExtension = "--source-ext"},
         "--source-ext: \"\" is no file extension"},
        {"", ".cpp", ".CPP", {}, "style.sourceExtension: \".CPP\" is the header's extension too"},
    };
    for (const auto& c : cases) {
        ClassDescription desc = Valid();
        desc.m_style.m_strNamespace = c.pszNamespace;
        desc.m_style.m_strHeaderExtension = c.pszHeader;
        desc.m_style.m_strSourceExtension = c.pszSource;
        EXPECT_EQ(Verdict(desc, c.places).substr(0, c.strVerdict.size()), c.strVerdict)
            << c.pszNamespace << " " << c.pszHeader << " " << c.pszSource;
    }
}

// The files the messages name follow the extensions.
TEST(DescriptionCheckTest, FileNamesWithTheStylesExtensions) {
    ClassDescription desc = Valid();
    desc.m_style.m_strHeaderExtension = ".hpp";
    desc.m_style.m_strSourceExtension = ".cxx";
    desc.m_spec.m_strFileName = "out/";
    EXPECT_EQ(
        Verdict(desc),
        R"(spec.fileName: "out/" names a folder, not a file: the files would be "out/.hpp" and "out/.cxx")");
}

// The first fault in the description's order: spec, options, style, members.
TEST(DescriptionCheckTest, TheFirstFaultIsNamed) {
    ClassDescription desc = Valid();
    desc.m_members[1].m_strName = "";
    desc.m_options.m_nMfcKind = kMfcSerial;
    desc.m_style.m_strNamespace = "2d";
    EXPECT_EQ(Verdict(desc), "options.schema: empty, and SERIAL needs one (a number or a name)");
    desc.m_spec.m_strFileName = "";
    EXPECT_EQ(Verdict(desc), R"(spec.fileName: no file name: the files would be ".h" and ".cpp")");
}

}  // namespace
