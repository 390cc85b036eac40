/*
 * Checks the conversion between CString bytes and QString text, first by calling the two
 * converters directly, then through the edit controls of a shown dialog. There a text goes in with
 * SetWindowText, may be typed into, and is read back with WindowText. Byte strings spell non-ASCII
 * characters as escapes, so an expected value fixes the encoding as well as the characters.
 */
#include <gtest/gtest.h>

#include <QString>

#include "TestDialogs.h"
#include "framework/gui/qt/QtText.h"
#include "support/UserInput.h"

namespace {

TEST(TextTest, BytesDecodeAsUtf8WhenValidAndAsWindows1252Otherwise) {
    EXPECT_EQ(ToQString("caf\xC3\xA9"), QString::fromUtf8("café"));
    // E9 followed by a space is no UTF-8 sequence, so the text is read as Windows-1252, where 80
    // is the euro sign and 96 the en dash.
    EXPECT_EQ(ToQString("caf\xE9 \x80 \x96"), QString::fromUtf8("café € –"));
    EXPECT_EQ(ToCString(QString::fromUtf8("café")), "caf\xC3\xA9");
    EXPECT_EQ(ToCString(QString::fromUtf8("café € –"), TRUE), "caf\xE9 \x80 \x96");
    // A character Windows-1252 lacks sends the whole text to UTF-8.
    EXPECT_EQ(ToCString(QString::fromUtf8("é ж"), TRUE), "\xC3\xA9 \xD0\xB6");
    // Every byte survives the round trip, those without a character in Windows-1252 too.
    std::string allBytes;
    for (int byte = 1; byte < 256; ++byte) allBytes.push_back(static_cast<char>(byte));
    EXPECT_EQ(ToCString(ToQString(CString(allBytes)), TRUE).str(), allBytes);
}

class EditTextTest : public ::testing::Test {
protected:
    void SetUp() override { ShowModeless(m_dlg, EveryControlTemplate()); }

    CEveryControlDlg m_dlg;
};

TEST_F(EditTextTest, AnUneditedTextComesBackByteForByte) {
    const CString cases[] = {"// caf\xE9\r\n// line\r\n", "lone\nfeed\r\nand\rreturn",
                             "utf-8 \xE2\x82\xAC\r\n"};
    for (const CString& text : cases) {
        m_dlg.m_editMultiLine.SetWindowText(text);
        EXPECT_EQ(WindowText(m_dlg.m_editMultiLine), text);
    }
}

TEST_F(EditTextTest, AnEditedTextKeepsItsEncodingAndGetsCrLfLineEnds) {
    m_dlg.m_editMultiLine.SetWindowText("caf\xE9\r\n");
    // The x lands in front of the text, so the caret is expected at the start after SetWindowText.
    TypeText(m_dlg.m_editMultiLine, "x");
    EXPECT_EQ(WindowText(m_dlg.m_editMultiLine), "xcaf\xE9\r\n");

    // No-break spaces and line separators stay what they are.
    const std::string noBreakSpace = "\xC2\xA0", lineSeparator = "\xE2\x80\xA8";
    m_dlg.m_editMultiLine.SetWindowText(CString("a" + noBreakSpace + "b" + lineSeparator));
    TypeText(m_dlg.m_editMultiLine, "x");
    EXPECT_EQ(WindowText(m_dlg.m_editMultiLine),
              CString("xa" + noBreakSpace + "b" + lineSeparator));

    m_dlg.m_edit.SetWindowText("caf\xC3\xA9");
    TypeText(m_dlg.m_edit, "s");
    EXPECT_EQ(WindowText(m_dlg.m_edit), "caf\xC3\xA9s");
}

}  // namespace
