#include <gtest/gtest.h>

#include <string>

#include "description/DescriptionReader.h"

using namespace std::string_literals;

namespace {

TEST(DescriptionReaderTest, EmptyObjectKeepsEveryDefault) {
    const DescriptionReader reader("{}");
    const ClassDescription& desc = reader.GetDescription();
    const ClassDescription defaults;
    EXPECT_EQ(desc.m_spec.m_strClassName, defaults.m_spec.m_strClassName);
    EXPECT_EQ(desc.m_spec.m_bProtectedData, TRUE);
    EXPECT_EQ(desc.m_spec.m_bPrivateData, FALSE);
    EXPECT_EQ(desc.m_options.m_bMessageMap, TRUE);
    EXPECT_EQ(desc.m_options.m_nMfcKind, kMfcNone);
    EXPECT_EQ(desc.m_members.GetSize(), 0);
    EXPECT_FALSE(reader.HasBaseClassFlag());
    EXPECT_FALSE(reader.GetProject());
    EXPECT_EQ(desc.m_style.m_bPragmaOnce, FALSE);
    EXPECT_EQ(desc.m_style.m_strHeaderExtension, ".h");
}

TEST(DescriptionReaderTest, ReadsEveryKey) {
    const DescriptionReader reader(R"({
      "spec": {"className": "CShape", "fileName": "out/Shape", "implFunctions": false,
               "baseClassName": "CObject", "privateData": true, "protectedData": false,
               "publicData": true, "publicFunctions": false, "virtualDestructor": false,
               "virtualImplFunctions": false, "virtualPublicFunctions": false,
               "copyConstructor": false, "defaultConstructor": false, "assignOperator": false},
      "options": {"localFather": true, "globalConstPtr": true, "globalConstRef": true,
                  "globalPtr": true, "globalRef": true, "localConstPtr": true,
                  "localConstRef": true, "localPtr": true, "localRef": true,
                  "mfcKind": "serial", "schema": "2", "messageMap": false, "debugNew": false,
                  "hasBaseClass": false},
      "style": {"pragmaOnce": true, "namespace": "geo::shapes", "defaulted": true,
                "headerExtension": ".hpp", "sourceExtension": ".cxx"},
      "members": [{"name": "m_pszName", "type": "char", "kind": "Const Pointer",
                   "protection": "public", "const": true, "static": true, "init": "NULL"},
                  {"kind": 4, "protection": 1}],
      "project": "win\\Draw.vcxproj"
    })");
    const ClassDescription& d = reader.GetDescription();
    const ClassSpec& s = d.m_spec;
    EXPECT_EQ(s.m_strClassName, "CShape");
    EXPECT_EQ(s.m_strFileName, "out/Shape");
    EXPECT_EQ(s.m_strBaseClassName, "CObject");
    for (BOOL flag :
         {s.m_bImplFunctions, s.m_bProtectedData, s.m_bPublicFunctions, s.m_bVirtualDestructor,
          s.m_bVirtualImplFunctions, s.m_bVirtualPublicFunctions, s.m_bCopyConstructor,
          s.m_bDefaultConstructor, s.m_bAssignOperator}) {
        EXPECT_EQ(flag, FALSE);
    }
    EXPECT_EQ(s.m_bPrivateData, TRUE);
    EXPECT_EQ(s.m_bPublicData, TRUE);
    const ClassOptions& o = d.m_options;
    for (BOOL flag :
         {o.m_bLocalFather, o.m_bGlobalConstPtr, o.m_bGlobalConstRef, o.m_bGlobalPtr,
          o.m_bGlobalRef, o.m_bLocalConstPtr, o.m_bLocalConstRef, o.m_bLocalPtr, o.m_bLocalRef}) {
        EXPECT_EQ(flag, TRUE);
    }
    EXPECT_EQ(o.m_nMfcKind, kMfcSerial);
    EXPECT_EQ(o.m_strSchema, "2");
    EXPECT_EQ(o.m_bMessageMap, FALSE);
    EXPECT_EQ(o.m_bDebugNew, FALSE);
    EXPECT_EQ(o.m_bHasBaseClass, FALSE);
    EXPECT_TRUE(reader.HasBaseClassFlag());
    ASSERT_EQ(d.m_members.GetSize(), 2);
    const DataMember& m = d.m_members[0];
    EXPECT_EQ(m.m_strName, "m_pszName");
    EXPECT_EQ(m.m_strType, "char");
    EXPECT_EQ(m.m_nKind, kKindConstPointer);
    EXPECT_EQ(m.m_nProtection, kProtectionPublic);
    EXPECT_EQ(m.m_bConst, TRUE);
    EXPECT_EQ(m.m_bStatic, TRUE);
    EXPECT_EQ(m.m_strInit, "NULL");
    EXPECT_EQ(d.m_members[1].m_nKind, kKindConstReference);
    EXPECT_EQ(d.m_members[1].m_nProtection, kProtectionPrivate);
    EXPECT_EQ(d.m_members[1].m_strName, "");
    EXPECT_EQ(reader.GetProject(), "win\\Draw.vcxproj");
    const CodeStyle& st = d.m_style;
    EXPECT_EQ(st.m_bPragmaOnce, TRUE);
    EXPECT_EQ(st.m_strNamespace, "geo::shapes");
    EXPECT_EQ(st.m_bDefaulted, TRUE);
    EXPECT_EQ(st.m_strHeaderExtension, ".hpp");
    EXPECT_EQ(st.m_strSourceExtension, ".cxx");
}

TEST(DescriptionReaderTest, CodesByNameOrNumber) {
    const struct {
        const char* pszMfcKind;
        int nExpected;
    } cases[] = {{"\"None\"", 0},   {"\"dynamic\"", 1}, {"\"DynCreate\"", 2},
                 {"\"SERIAL\"", 3}, {"0", 0},           {"3", 3}};
    for (const auto& c : cases) {
        const DescriptionReader reader(std::string(R"({"options": {"mfcKind": )") + c.pszMfcKind +
                                       "}}");
        EXPECT_EQ(reader.GetDescription().m_options.m_nMfcKind, c.nExpected) << c.pszMfcKind;
    }
}

TEST(DescriptionReaderTest, TextsKeepTheirUtf8Bytes) {
    const DescriptionReader reader(R"({"spec": {"className": "C\u00c4", "fileName": "\u00e9/x"}})");
    EXPECT_EQ(reader.GetDescription().m_spec.m_strClassName.str(), "C\xC3\x84");
    EXPECT_EQ(reader.GetDescription().m_spec.m_strFileName.str(), "\xC3\xA9/x");
}

struct RefusedCase {
    const char* pszJson;
    const char* pszMessage;
};

const RefusedCase kRefused[] = {
    {"[]", "description: expected an object"},
    {R"({"colour": 1})", "colour: unknown key"},
    {R"({"spec": {"classname": "C"}})", "spec.classname: unknown key"},
    {R"({"spec": {"className": 5}})", "spec.className: expected a text"},
    {R"({"spec": {"implFunctions": 1}})", "spec.implFunctions: expected true or false"},
    {R"({"spec": {"className": "C\u0000D"}})", "spec.className: the text holds a NUL character"},
    {R"({"spec": []})", "spec: expected an object"},
    {R"({"options": {"mfcKind": 4}})",
     "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
    {R"({"options": {"mfcKind": "Serialize"}})",
     "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
    {R"({"options": {"mfcKind": 1.0}})",
     "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
    {R"({"options": {"schema": null}})", "options.schema: expected a text"},
    {R"({"project": ["App.vcxproj"]})", "project: expected a text"},
    {R"({"project": "App\u0000.vcxproj"})", "project: the text holds a NUL character"},
    {R"({"style": []})", "style: expected an object"},
    {R"({"style": {"pragma_once": true}})", "style.pragma_once: unknown key"},
    {R"({"style": {"pragmaOnce": "yes"}})", "style.pragmaOnce: expected true or false"},
    {R"({"style": {"namespace": ["geo", "shapes"]}})", "style.namespace: expected a text"},
    {R"({"style": {"headerExtension": null}})", "style.headerExtension: expected a text"},
    {R"({"members": {}})", "members: expected an array"},
    {R"({"members": [{}, {}, {"kind": "pointer"}]})",
     "members[2].kind: expected \"Data\", \"Pointer\", \"Const Pointer\", \"Reference\", "
     "\"Const Reference\" or 0 to 4"},
    {R"({"members": [{"protection": -1}]})",
     "members[0].protection: expected \"protected\", \"private\", \"public\" or 0 to 2"},
    {R"({"members": [{"static": "yes"}]})", "members[0].static: expected true or false"},
    {R"({"members": [{"nmae": "m_n"}]})", "members[0].nmae: unknown key"},
    {R"({"members": [1]})", "members[0]: expected an object"},
    {R"({"spec": {"baseClassName": "B", "fileName": 2, "className": 1}})",
     "spec.fileName: expected a text"},  // the first fault in the file's order
    {"{\"spec\": ",
     "not valid JSON: parse error at line 1, column 10: syntax error while "
     "parsing value - unexpected end of input; expected '[', '{', or a literal"},
    {R"({"spec": {"className": 1e999}})", "not valid JSON: number overflow parsing '1e999'"},
};

TEST(DescriptionReaderTest, RefusesWithThePlaceOfTheFault) {
    for (const RefusedCase& c : kRefused) {
        try {
            DescriptionReader reader(c.pszJson);
            ADD_FAILURE() << "accepted " << c.pszJson;
        } catch (const DescriptionError& e) {
            EXPECT_STREQ(e.what(), c.pszMessage) << c.pszJson;
        }
    }
}

TEST(DescriptionReaderTest, RefusesBytesThatAreNoUtf8) {
    EXPECT_THROW(DescriptionReader("{\"spec\": {\"className\": \"C\xC4\"}}"), DescriptionError);
}

// The JSON text as UTF-16 bytes after a byte order mark.
std::string Utf16(std::string_view text, bool bBigEndian) {
    std::string bytes = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char ch : text) {
        bytes += bBigEndian ? '\0' : ch;
        bytes += bBigEndian ? ch : '\0';
    }
    return bytes;
}

// What Windows editors and shells write: PowerShell 5.1's ">" and Notepad's "Unicode" are
// UTF-16 with a byte order mark; some tools end a text file with Ctrl+Z.
TEST(DescriptionReaderTest, ReadsWhatWindowsToolsWrite) {
    const std::string json = R"({"spec": {"className": "CShape", "fileName": "Caf)"
                             "\\u00e9\"}}\r\n";
    const std::string forms[] = {
        Utf16(json, false),
        Utf16(json, true),
        Utf16(json + "\x1A", false),
        json + "\x1A",
        "\xEF\xBB\xBF" + json + "\x1A\x1A",
    };
    for (const std::string& bytes : forms) {
        const DescriptionReader reader(bytes);
        EXPECT_EQ(reader.GetDescription().m_spec.m_strClassName, "CShape");
        EXPECT_EQ(reader.GetDescription().m_spec.m_strFileName.str(), "Caf\xC3\xA9");
    }
}

TEST(DescriptionReaderTest, TextThatIsNoUnicodeIsRefusedWithWhereAndWhatToDo) {
    const struct {
        std::string bytes;
        const char* pszMessage;
    } cases[] = {
        {"{\"spec\": {\r\n  \"className\": \"Caf\xE9\"}}",  // Windows-1252
         "not UTF-8: byte 0xE9 at line 2, column 20 is no UTF-8; save the description as UTF-8"},
        {"\xFF\xFE{\0\x00\xD8}\0"s,  // a high surrogate alone
         "not UTF-16 after its byte order mark; save the description as UTF-8"},
        {"\xFE\xFF\0{\0"s, "not UTF-16 after its byte order mark; save the description as UTF-8"},
        {"{} \x1A {}",
         "not valid JSON: parse error at line 1, column 4: syntax error while "
         "parsing value - invalid literal; last read: '{} <U+001A>'; expected end of "
         "input"},  // a Ctrl+Z that does not end the file
    };
    for (const auto& c : cases) {
        try {
            DescriptionReader reader(c.bytes);
            ADD_FAILURE() << "accepted " << c.pszMessage;
        } catch (const DescriptionError& e) {
            EXPECT_STREQ(e.what(), c.pszMessage);
        }
    }
}

}  // namespace

namespace {

// Text that two JSON parsers could take apart differently, each read as the rest is: the
// description's values, or its first fault.
TEST(DescriptionReaderTest, ReadsEveryFormOfAValueAlike) {
    const struct {
        std::string json;
        const char* pszExpected;  // the class name, the MFC kind, or the fault
    } cases[] = {
        {R"({"spec": {"className": "C\u0053hape"}})", "CShape"},       // an escape in a text
        {R"({"\u0073pec": {"class\u004eame": "CShape"}})", "CShape"},  // and in keys
        {R"({"spec": {"className": "C\"D"}})", "C\"D"},
        {"\xEF\xBB\xBF{\"spec\": {\"className\": \"CShape\"}}", "CShape"},
        {"{\"spec\": {\"className\": \"CShape\"}}\x1A", "CShape"},
        {R"({"options": {"mfcKind": -0}})", "0"},  // written as an integer
        {R"({"options": {"mfcKind": 2}})", "2"},
        {R"({"options": {"mfcKind": 18446744073709551615}})",
         "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
        {R"({"options": {"mfcKind": 123456789012345678901234}})",
         "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
        {R"({"options": {"mfcKind": 1E0}})",
         "options.mfcKind: expected \"None\", \"DYNAMIC\", \"DYNCREATE\", \"SERIAL\" or 0 to 3"},
        {R"({"spec": "CShape":}})",
         "not valid JSON: parse error at line 1, column 18: syntax error while parsing object - "
         "unexpected ':'; expected '}'"},
        {R"({"spec": {"className": "C"}} {})",
         "not valid JSON: parse error at line 1, column 30: syntax error while parsing value - "
         "unexpected '{'; expected end of input"},
        {R"({"spec": {"className": "\ud800"}})",
         "not valid JSON: parse error at line 1, column 31: syntax error while parsing value - "
         "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last "
         "read: '\"\\ud800\"'"},
        {R"({"members": [)" + std::string(5000, '[') + std::string(5000, ']') + "]}",
         "members[0]: expected an object"},  // deeper than the fast reading goes
    };
    for (const auto& c : cases) {
        std::string result;
        try {
            const DescriptionReader reader(c.json);
            const ClassDescription& desc = reader.GetDescription();
            result = c.json.find("mfcKind") != std::string::npos
                         ? std::to_string(desc.m_options.m_nMfcKind)
                         : desc.m_spec.m_strClassName.str();
        } catch (const DescriptionError& e) {
            result = e.what();
        }
        EXPECT_EQ(result, c.pszExpected) << c.json.substr(0, 80);
    }
}

// A key given twice counts with its last value, at the place of its first: a later section
// replaces an earlier one whole, and an earlier value's fault goes with it.
TEST(DescriptionReaderTest, AKeyGivenAgainReplacesTheOneBefore) {
    const DescriptionReader reader(R"({
      "spec": {"className": 5, "fileName": "out/A", "className": "CShape"},
      "members": [{"name": "m_a"}, {"name": "m_b"}],
      "options": {"hasBaseClass": true, "debugNew": false},
      "members": [{"name": "m_c", "kind": 9, "kind": 1}],
      "options": {"messageMap": false}
    })");
    const ClassDescription& desc = reader.GetDescription();
    EXPECT_EQ(desc.m_spec.m_strClassName, "CShape");
    EXPECT_EQ(desc.m_spec.m_strFileName, "out/A");
    ASSERT_EQ(desc.m_members.GetSize(), 1);
    EXPECT_EQ(desc.m_members[0].m_strName, "m_c");
    EXPECT_EQ(desc.m_members[0].m_nKind, kKindPointer);
    EXPECT_EQ(desc.m_options.m_bDebugNew, TRUE);  // the first options are gone
    EXPECT_EQ(desc.m_options.m_bMessageMap, FALSE);
    EXPECT_FALSE(reader.HasBaseClassFlag());

    // The fault reported is the first in the order of the keys' first places.
    try {
        DescriptionReader(R"({"spec": {"fileName": 1, "className": 2, "fileName": "x"}})");
        ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& e) {
        EXPECT_STREQ(e.what(), "spec.className: expected a text");
    }
}

// The reader may read ahead of the text it is given, where the caller says there is room, and
// takes none of those bytes.
TEST(DescriptionReaderTest, BytesAfterTheTextAreNotRead) {
    std::string buffer = R"({"spec": {"className": "CShape"}})";
    const size_t nLength = buffer.size();
    buffer += std::string(DescriptionReader::kSpareBytes, '"');
    const DescriptionReader reader(std::string_view(buffer).substr(0, nLength),
                                   DescriptionReader::kSpareBytes);
    EXPECT_EQ(reader.GetDescription().m_spec.m_strClassName, "CShape");
}

// A description of many members: megabytes of text, more than the reader gives back at a time.
std::string ManyMembers(const std::string& strLast) {
    std::string json = R"({"spec": {"className": "CLarge"}, "members": [)";
    for (int i = 0; i < 40000; ++i) {
        json += R"({"name": "m_nMember)" + std::to_string(i) + R"(", "type": "int", "init": "0"},)";
    }
    return json + strLast;
}

// The text in a string with the spare capacity that spares the parser a copy, as a file is
// read; without it the parser reads a copy of its own.
std::string WithSpareCapacity(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + DescriptionReader::kSpareBytes);
    bytes += text;
    return bytes;
}

#ifdef _WIN32
constexpr int kRereads = 0;  // Windows keeps the pages of the text (Platform::DiscardPages)
#else
constexpr int kRereads = 1;
#endif

// A file's text given to the reader whole is read as the same text kept by the caller: the
// memory it gives back as it goes is not read again.
TEST(DescriptionReaderTest, TextGivenWholeReadsAsTextKept) {
    const std::string json = ManyMembers(R"({"name": "m_last", "type": "int"}]})");
    int nRereads = 0;
    DescriptionReader given(WithSpareCapacity(json), [&] {
        ++nRereads;
        return json;
    });
    EXPECT_EQ(nRereads, 0);
    ASSERT_EQ(given.GetDescription().m_members.GetSize(), 40001);
    EXPECT_EQ(given.GetDescription().m_members[39999].m_strName, "m_nMember39999");
    EXPECT_EQ(given.GetDescription().m_members[40000].m_strName, "m_last");
    EXPECT_EQ(given.GetDescription().m_spec.m_strClassName, "CLarge");
}

// A fault far into a file, which the quick parser leaves to the one with the messages: its
// message comes from the bytes read again, as it would from the text kept, not from the
// memory given back. Where the parser read a copy of its own, the bytes given are whole and
// not read again.
TEST(DescriptionReaderTest, TextGivenWholeIsReadAgainForTheMessagesOfALateFault) {
    // After the many members: nesting deeper than the quick parser goes, a number beyond a
    // double's range, a missing comma.
    const std::string lasts[] = {
        R"({"name": "m_last", "type": "int"}], "options": )" + std::string(300, '[') +
            std::string(300, ']') + "}",
        R"({"name": "m_last", "type": "int", "const": 1e999}]})",
        R"({"name": "m_last", "type": "int"}] "project": "x"})",
    };
    for (const std::string& strLast : lasts) {
        const std::string json = ManyMembers(strLast);
        std::string strKept;
        try {
            DescriptionReader{json};
            ADD_FAILURE() << strLast << ": accepted";
        } catch (const DescriptionError& e) {
            strKept = e.what();
        }
        for (const bool bSpareCapacity : {true, false}) {
            int nRereads = 0;
            try {
                DescriptionReader(bSpareCapacity ? WithSpareCapacity(json) : json, [&] {
                    ++nRereads;
                    return json;
                });
                ADD_FAILURE() << strLast << ": accepted";
            } catch (const DescriptionError& e) {
                EXPECT_EQ(e.what(), strKept) << strLast;
            }
            EXPECT_EQ(nRereads, bSpareCapacity ? kRereads : 0) << strLast;
        }
    }
}

}  // namespace
