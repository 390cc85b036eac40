// The class description as a file, between the dialogs and quillmark-gen: "&Open
// Description...", "Save Description &As..." and "Code &Style..." of the "Cl&ass" menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "ShellFixture.h"
#include "description/DescriptionWriter.h"
#include "framework/core/Profile.h"
#include "framework/gui/CommandIds.h"
#include "framework/gui/qt/QtNative.h"
#include "resources/ResourceIds.h"
#include "support/CommandOutput.h"
#include "support/ModalScript.h"
#include "support/ReproducibleClock.h"
#include "support/TestData.h"
#include "support/UserInput.h"
#include "ui/CClassDlg.h"
#include "ui/CClassOptionsDlg.h"
#include "ui/CCodeStyleDlg.h"
#include "ui/CMemberDlg.h"
#include "ui/CQuillmarkView.h"

namespace fs = std::filesystem;

namespace {

constexpr UINT kFileDialog = 0;
constexpr int kHeaderHpp = 1;
constexpr int kTypeInt = 2;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// quillmark-gen itself with the arguments (shell words, quoted where needed); its exit status
// and what it printed.
std::pair<int, std::string> RunGen(const std::string& strArguments) {
    return RunCommand(Quoted(QUILLMARK_GEN_PATH) + " " + strArguments);
}

// The name a running file dialog offers, in its file name field.
std::string OfferedName(CDialog& fileDialog) {
    auto* pDialog = qobject_cast<QFileDialog*>(QtWidget(fileDialog));
    auto* pName =
        pDialog ? pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    return pName ? pName->text().toStdString() : "no file dialog";
}

class DescriptionCommandsTest : public ShellFixture {
protected:
    // The command, with its file dialog answered strPath.
    void CommandChoosing(UINT nID, const std::string& strPath) {
        ModalScript script;
        script.Expect(kFileDialog, [&](CDialog& d) { ChooseFile(d, strPath.c_str()); });
        Command(nID);
    }

    // A copy of a description of tests/data in the test's folder.
    std::string CopyOf(const std::string& strData, const std::string& strName) {
        WriteFileBytes(File(strName), TestData(strData));
        return File(strName);
    }

    ReproducibleClock m_clock;
};

// A class made in the dialogs (a code style, a member, the options), saved as a description:
// quillmark-gen writes the same files from it, and prints it as it stands.
TEST_F(DescriptionCommandsTest, ADescriptionSavedFromTheDialogsGivesQuillmarkGenTheSameFiles) {
    Start();
    CQuillmarkView& view = ActiveView();
    const std::string strFileName = File("Shape");
    ModalScript script;
    script.Expect(IDD_CODE_STYLE, [](CDialog& d) {
        auto& style = static_cast<CCodeStyleDlg&>(d);
        PressMnemonic(style, 'p');  // "Use #&pragma once"
        TypeText(style.m_editNamespace, "geo::shapes");
        PickComboItem(style.m_comboHeaderExtension, kHeaderHpp);
        PressEnter(style);
    });
    Command(ID_CODE_STYLE);
    script
        .Expect(IDD_CREATE_CLASS,
                [&](CDialog& d) {
                    auto& dlg = static_cast<CClassDlg&>(d);
                    TypeText(dlg.m_editClassName, "CShape");
                    TypeText(Item(dlg, IDC_BASE_CLASS_NAME), "CObject");
                    TypeText(dlg.m_editFileName, strFileName.c_str());
                    PressMnemonic(dlg, 'r');  // "Membe&rs..."
                    PressMnemonic(dlg, 'm');  // "&More..."
                    ClickButton(dlg.m_btnCreateFiles);
                })
        .Expect(IDD_MEMBERS,
                [](CDialog& d) {
                    PressMnemonic(d, 'a');  // "&Add ..."
                    ClickButton(Item(d, IDOK));
                })
        .Expect(IDD_MEMBER,
                [](CDialog& d) {
                    auto& e = static_cast<CMemberDlg&>(d);
                    PickComboItem(e.m_comboType, kTypeInt);
                    TypeText(e.m_editName, "Count");
                    TypeText(e.m_editInit, "0");
                    ClickButton(e.m_btnOK);
                })
        .Expect(IDD_CLASS_OPTIONS, [](CDialog& d) {
            auto& options = static_cast<CClassOptionsDlg&>(d);
            ClickButton(options.m_btnKindDynCreate);
            ClickButton(options.m_chkFather);
            ClickButton(options.m_btnOK);
        });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));
    ASSERT_EQ(script.Pending(), 0u);
    ASSERT_TRUE(fs::exists(strFileName + ".hpp"));

    script.Expect(kFileDialog, [&](CDialog& d) {
        EXPECT_EQ(OfferedName(d), "Shape.json");  // beside the class's files
        ChooseFile(d, File("Shape.json").c_str());
    });
    Command(ID_SAVE_DESCRIPTION);
    EXPECT_TRUE(m_messages.Texts().empty());

    fs::create_directory(File("gen"));
    const auto [status, output] =
        RunGen("-o " + Quoted(File("gen/Shape")) + " " + Quoted(File("Shape.json")));
    ASSERT_EQ(status, 0) << output;
    for (const char* pszExtension : {".hpp", ".cpp"}) {
        EXPECT_EQ(ReadFileBytes(File("gen/Shape") + pszExtension),
                  ReadFileBytes(strFileName + pszExtension))
            << pszExtension;
    }
    const auto [printStatus, printed] = RunGen("--print-description " + Quoted(File("Shape.json")));
    EXPECT_EQ(printed, ReadFileBytes(File("Shape.json")));
}

// A description opened in the dialogs and created there: the files quillmark-gen writes from
// it. The Code Style dialog shows the style it brought.
TEST_F(DescriptionCommandsTest, ADescriptionOpenedInTheDialogsCreatesWhatQuillmarkGenWrites) {
    const std::string strDescription = CopyOf("style/Shape.json", "Shape.json");
    Start();
    CQuillmarkView& view = ActiveView();
    CommandChoosing(ID_OPEN_DESCRIPTION, strDescription);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(view.m_strDescriptionPath.str(), strDescription);

    ModalScript script;
    script.Expect(IDD_CODE_STYLE, [](CDialog& d) {
        auto& style = static_cast<CCodeStyleDlg&>(d);
        EXPECT_EQ(Text(style.m_editNamespace), "geo::shapes");
        EXPECT_TRUE(IsChecked(style.m_chkDefaulted));
        EXPECT_EQ(Text(style.m_comboSourceExtension), ".cxx");
        PressEscape(style);
    });
    Command(ID_CODE_STYLE);
    const std::string strFileName = File("dialogs/Shape");
    fs::create_directory(File("dialogs"));
    script.Expect(IDD_CREATE_CLASS, [&](CDialog& d) {
        auto& dlg = static_cast<CClassDlg&>(d);
        EXPECT_EQ(Text(dlg.m_editClassName), "CShape");
        EXPECT_EQ(Text(dlg.m_editFileName), "out/Shape");
        EXPECT_TRUE(IsChecked(dlg.m_chkProtectedData));  // the members' protections
        EXPECT_TRUE(IsChecked(dlg.m_chkPrivateData));
        ClearText(dlg.m_editFileName);
        TypeText(dlg.m_editFileName, strFileName.c_str());
        ClickButton(dlg.m_btnCreateFiles);
    });
    ClickButton(*view.GetDlgItem(IDC_GENERATE_CLASS));
    EXPECT_TRUE(m_messages.Texts().empty());

    fs::create_directory(File("gen"));
    const auto [status, output] =
        RunGen("-o " + Quoted(File("gen/Shape")) + " " + Quoted(strDescription));
    ASSERT_EQ(status, 0) << output;
    for (const char* pszExtension : {".hpp", ".cxx"}) {
        EXPECT_EQ(ReadFileBytes(strFileName + pszExtension),
                  ReadFileBytes(File("gen/Shape") + pszExtension))
            << pszExtension;
        EXPECT_EQ(ReadFileBytes(strFileName + pszExtension),
                  TestData(std::string("style/Shape") + pszExtension));
    }
}

// What quillmark-gen refuses is refused here too, with the file and the key named; the
// window's description stays as it was. A description without a file name is taken: Create
// Class asks for one.
TEST_F(DescriptionCommandsTest, OpeningRefusesWhatQuillmarkGenRefusesAndChangesNothing) {
    Start();
    CQuillmarkView& view = ActiveView();
    view.m_desc.m_spec.m_strClassName = "CKept";
    const std::string before = Dump(view.m_desc);
    const struct {
        const char* pszJson;
        const char* pszFault;
    } cases[] = {
        {R"({"spec": {"className": "CShape",)",
         "not valid JSON: parse error at line 1, column 33: "
         "syntax error while parsing object key - "
         "unexpected end of input; expected string literal"},
        {R"({"style": {"pragmaonce": true}})", "style.pragmaonce: unknown key"},
        {R"({"members": [{"name": "m_n", "type": "int"}, {"name": "m_n", "type": "long"}]})",
         "members[1].name: \"m_n\" is the name of members[0] too: This class has already the "
         "member\nwith the same name.\nThink again!"},
        {R"({"style": {"namespace": "geo::class"}})",
         "style.namespace: \"geo::class\" is no namespace name: \"class\" is a keyword of C++"},
        {R"({"spec": {"fileName": "out/"}})",
         "spec.fileName: \"out/\" names a folder, not a file: the files would be \"out/.h\" and "
         "\"out/.cpp\""},
    };
    for (const auto& c : cases) {
        WriteFileBytes(File("bad.json"), c.pszJson);
        CommandChoosing(ID_OPEN_DESCRIPTION, File("bad.json"));
        EXPECT_EQ(m_messages.Texts().back().str(),
                  "Cannot open \"" + File("bad.json") + "\":\n" + c.pszFault);
        EXPECT_EQ(Dump(view.m_desc), before);
    }
    EXPECT_EQ(m_messages.Texts().size(), std::size(cases));

    WriteFileBytes(File("partial.json"), R"({"spec": {"className": "CShape"}})");
    CommandChoosing(ID_OPEN_DESCRIPTION, File("partial.json"));
    EXPECT_EQ(m_messages.Texts().size(), std::size(cases));
    EXPECT_EQ(view.m_desc.m_spec.m_strClassName, "CShape");
    EXPECT_EQ(view.m_desc.m_spec.m_strFileName, "");
}

// Saving asks before it replaces a file, as every write of the program does, and keeps the
// project that the opened description named for quillmark-gen.
TEST_F(DescriptionCommandsTest, SavingAsksBeforeReplacingAndKeepsTheProject) {
    WriteFileBytes(File("Shape.json"), R"({"spec": {"className": "CShape"},
                                           "project": "win/Draw.vcxproj"})");
    WriteFileBytes(File("old.json"), "old");
    Start();
    CommandChoosing(ID_OPEN_DESCRIPTION, File("Shape.json"));
    m_messages.QueueAnswer(IDNO);
    ModalScript script;
    script.Expect(kFileDialog, [&](CDialog& d) {
        EXPECT_EQ(OfferedName(d), "Shape.json");  // the file it came from
        ChooseFile(d, File("old.json").c_str());
    });
    Command(ID_SAVE_DESCRIPTION);
    EXPECT_EQ(m_messages.Texts().back().str(),
              File("old.json") + "\nThis file exist.\nReplace it?");
    EXPECT_EQ(ReadFileBytes(File("old.json")), "old");

    m_messages.QueueAnswer(IDYES);
    CommandChoosing(ID_SAVE_DESCRIPTION, File("old.json"));
    EXPECT_EQ(ReadFileBytes(File("old.json")),
              DescriptionToJson(ActiveView().m_desc, "win/Draw.vcxproj"));
    EXPECT_EQ(ActiveView().m_strDescriptionPath.str(), File("old.json"));
}

// A FIFO that nobody reads cannot take the description.
TEST_F(DescriptionCommandsTest, AFailedSaveSaysWhichFileAndWhy) {
    ASSERT_EQ(mkfifo(File("fifo.json").c_str(), 0600), 0);
    Start();
    m_messages.QueueAnswer(IDYES);  // "Replace it?"
    CommandChoosing(ID_SAVE_DESCRIPTION, File("fifo.json"));
    ASSERT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_messages.Texts().back().str(),
              "Cannot save \"" + File("fifo.json") + "\": a FIFO that no program reads.");
    EXPECT_EQ(ActiveView().m_strDescriptionPath, "");
}

// The Code Style dialog edits the active window's style and keeps it in the profile, from which
// every new window starts; other open windows keep theirs. Without a document window it edits
// the profile's alone.
TEST_F(DescriptionCommandsTest, TheCodeStyleIsKeptInTheProfileForNewWindows) {
    Start();
    CQuillmarkView& first = ActiveView();
    const auto setNamespace = [this](const char* pszNamespace) {
        ModalScript script;
        script.Expect(IDD_CODE_STYLE, [&](CDialog& d) {
            auto& style = static_cast<CCodeStyleDlg&>(d);
            ClearText(style.m_editNamespace);
            TypeText(style.m_editNamespace, pszNamespace);
            ClickButton(Item(style, IDOK));
        });
        Command(ID_CODE_STYLE);
    };
    setNamespace("geo");
    EXPECT_EQ(first.m_desc.m_style.m_strNamespace, "geo");
    EXPECT_EQ(Profile(ProfilePath()).GetProfileString("Code Style", "namespace"), "geo");

    Command(ID_FILE_NEW);
    CQuillmarkView& second = ActiveView();
    EXPECT_EQ(second.m_desc.m_style.m_strNamespace, "geo");
    setNamespace("shapes");
    EXPECT_EQ(second.m_desc.m_style.m_strNamespace, "shapes");
    EXPECT_EQ(first.m_desc.m_style.m_strNamespace, "geo");

    Command(ID_FILE_CLOSE);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(ChildCount(), 0);
    ModalScript script;
    script.Expect(IDD_CODE_STYLE, [](CDialog& d) {
        auto& style = static_cast<CCodeStyleDlg&>(d);
        EXPECT_EQ(Text(style.m_editNamespace), "shapes");
        ClickButton(style.m_chkPragmaOnce);
        PressEnter(style);
    });
    Command(ID_CODE_STYLE);
    Command(ID_FILE_NEW);
    EXPECT_EQ(ActiveView().m_desc.m_style.m_bPragmaOnce, TRUE);
    EXPECT_EQ(ActiveView().m_desc.m_style.m_strNamespace, "shapes");
}

// A value of an edited profile that the Code Style dialog would refuse keeps its default.
TEST_F(DescriptionCommandsTest, AStyleThatCannotBeUsedKeepsTheDefaults) {
    {
        Profile profile(ProfilePath());
        profile.WriteProfileString("Code Style", "pragmaOnce", "1");
        profile.WriteProfileString("Code Style", "namespace", "geo::2d");
        profile.WriteProfileString("Code Style", "headerExtension", ".hh");
        profile.WriteProfileString("Code Style", "sourceExtension", ".HH");
    }
    Start();
    const CodeStyle& style = ActiveView().m_desc.m_style;
    EXPECT_EQ(style.m_bPragmaOnce, TRUE);
    EXPECT_EQ(style.m_strNamespace, "");
    EXPECT_EQ(style.m_strHeaderExtension, ".hh");
    EXPECT_EQ(style.m_strSourceExtension, ".cpp");
}

}  // namespace
