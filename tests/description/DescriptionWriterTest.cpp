/*
 * Pins down the JSON that DescriptionToJson produces from a ClassDescription, mostly by sending
 * one sample through DescriptionReader first. The tests check that written text survives another
 * read and write, which keys appear and in what order, and where the optional project goes. One
 * builds a description by hand to reach a text that cannot be written. The last group feeds the
 * reader the examples kept inside the schema file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "description/DescriptionReader.h"
#include "description/DescriptionWriter.h"

namespace {

const char* const kFull = R"({
  "spec": {"className": "CShape", "fileName": "out/Shape", "implFunctions": false,
           "baseClassName": "CObject", "privateData": true, "virtualDestructor": false},
  "options": {"localFather": true, "mfcKind": 3, "schema": "2", "debugNew": false,
              "hasBaseClass": true},
  "style": {"namespace": "geo", "sourceExtension": ".cc"},
  "members": [{"name": "m_pszName", "type": "char", "kind": 2, "protection": 2,
               "const": true, "static": true, "init": "NULL"},
              {"name": "m_n\u00e9", "type": "int"}]
})";

// Comparing text with text cannot notice a key the writer drops both times; the key counts in the
// next test cover that.
TEST(DescriptionWriterTest, ReadingTheOutputBackGivesTheSameDescription) {
    const std::string first = DescriptionToJson(DescriptionReader(kFull).GetDescription());
    EXPECT_EQ(DescriptionToJson(DescriptionReader(first).GetDescription()), first);
}

TEST(DescriptionWriterTest, WritesEveryKeyWithCodesByName) {
    const auto json =
        nlohmann::json::parse(DescriptionToJson(DescriptionReader(kFull).GetDescription()));
    EXPECT_EQ(json["spec"].size(), 11u);
    // kFull sets privateData to true, yet it must not come out again.
    for (const char* pszDerived : {"privateData", "protectedData", "publicData"}) {
        EXPECT_FALSE(json["spec"].contains(pszDerived)) << pszDerived << " follows the members";
    }
    EXPECT_EQ(json["options"].size(), 14u);
    EXPECT_EQ(json["style"], nlohmann::json::parse(R"({"pragmaOnce": false, "namespace": "geo",
        "defaulted": false, "headerExtension": ".h", "sourceExtension": ".cc"})"));
    // nlohmann::json sorts its keys by name, so the order of the written text is visible only
    // through ordered_json.
    const auto ordered =
        nlohmann::ordered_json::parse(DescriptionToJson(DescriptionReader(kFull).GetDescription()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"spec", "options", "style", "members"}));
    EXPECT_EQ(json["options"]["mfcKind"], "SERIAL");
    EXPECT_EQ(json["spec"]["publicFunctions"], true);  // a default, filled in
    EXPECT_EQ(json["members"][0]["kind"], "Const Pointer");
    EXPECT_EQ(json["members"][0]["protection"], "public");
    EXPECT_EQ(json["members"][1]["name"], "m_n\xC3\xA9");
    EXPECT_EQ(json["members"][1]["kind"], "Data");
    EXPECT_EQ(json["members"][1]["init"], "");
}

TEST(DescriptionWriterTest, TheProjectFollowsTheMembersWhenThereIsOne) {
    const ClassDescription desc = DescriptionReader(kFull).GetDescription();
    EXPECT_FALSE(nlohmann::json::parse(DescriptionToJson(desc)).contains("project"));
    const std::string written = DescriptionToJson(desc, "win/Draw.vcxproj");
    // Matching raw text fixes the two-space indent and the place of the key as the last one, right
    // after the members array.
    EXPECT_NE(written.find("  ],\n  \"project\": \"win/Draw.vcxproj\"\n}"), std::string::npos)
        << written;
    EXPECT_EQ(DescriptionReader(written).GetProject(), "win/Draw.vcxproj");
}

TEST(DescriptionWriterTest, TextThatIsNoUtf8IsRefused) {
    ClassDescription desc;
    // 0xC4 starts a two-byte UTF-8 sequence, and here the text ends before the second byte.
    desc.m_spec.m_strClassName = "C\xC4";
    EXPECT_THROW(DescriptionToJson(desc), DescriptionError);
}

// The schema's examples are descriptions the reader accepts.
TEST(DescriptionSchemaTest, ReaderAcceptsTheSchemasExamples) {
    std::ifstream in(QUILLMARK_DESCRIPTION_SCHEMA);
    ASSERT_TRUE(in) << QUILLMARK_DESCRIPTION_SCHEMA;
    const auto schema = nlohmann::json::parse(in);
    ASSERT_GE(schema["examples"].size(), 2u);
    for (const auto& example : schema["examples"]) {
        EXPECT_NO_THROW(DescriptionReader reader(example.dump())) << example.dump();
    }
}

}  // namespace
