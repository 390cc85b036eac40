#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "framework/gui/CFileDialog.h"
#include "framework/gui/qt/QtNative.h"
#include "support/ModalScript.h"
#include "support/QtUserInput.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"
#include "support/UserInput.h"

namespace {

constexpr char kFilter[] =
    "C++ sources (*.cpp) | *.cpp |C++ headers (*.h) | *.h |All Files (*.*) | *.* ||";
constexpr DWORD kSaveFlags = OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST | OFN_SHOWHELP;

QFileDialog& Qt(CDialog& dialog) { return *qobject_cast<QFileDialog*>(QtWidget(dialog)); }

class CHelpTarget : public CWnd {
public:
    int m_nHelp = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {ON_COMMAND(ID_HELP, &CHelpTarget::OnHelp)};
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnHelp() { ++m_nHelp; }
};

TEST(FileDialogTest, TheFilterStringGivesDescriptionPatternPairsKeepingTheirBlanks) {
    const auto entries = CFileDialog::ParseFilter(kFilter);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].strDescription, "C++ sources (*.cpp) ");
    EXPECT_EQ(entries[0].strPattern, " *.cpp ");
    EXPECT_EQ(entries[1].strDescription, "C++ headers (*.h) ");
    EXPECT_EQ(entries[1].strPattern, " *.h ");
    EXPECT_EQ(entries[2].strDescription, "All Files (*.*) ");
    EXPECT_EQ(entries[2].strPattern, " *.* ");
    EXPECT_TRUE(CFileDialog::ParseFilter("").empty());
}

TEST(FileDialogTest, TheSaveFormStartsWithTheNameTheFirstFilterAndAHelpButtonThatAltHPresses) {
    TempDir dir;
    CHelpTarget owner;
    CFileDialog dialog(FALSE, ".h", dir.File("shape").c_str(), kSaveFlags, kFilter, &owner);
    ModalScript script;
    script.Expect(0, [&](CDialog& dlg) {
        QFileDialog& fd = Qt(dlg);
        EXPECT_EQ(fd.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(fd.defaultSuffix(), QStringLiteral("h"));
        EXPECT_EQ(fd.nameFilters().size(), 3);
        EXPECT_EQ(fd.selectedNameFilter(), QStringLiteral("C++ sources (*.cpp)"));
        EXPECT_EQ(fd.directory().absolutePath().toStdString(), dir.path().string());
        EXPECT_EQ(fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QStringLiteral("shape"));
        QPushButton* pHelp = fd.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
        ASSERT_NE(pHelp, nullptr);
        EXPECT_TRUE(pHelp->isVisible());
        pHelp->click();
        EXPECT_EQ(owner.m_nHelp, 1);
        // Alt+H presses it too and types nothing into the name; the button shows itself
        // pressed for a moment before it reports the click.
        auto* pName = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        pName->setFocus();
        PressMnemonic(dlg, 'h');
        EXPECT_TRUE(QTest::qWaitFor([&] { return owner.m_nHelp == 2; }, 2000));
        EXPECT_EQ(pName->text(), QStringLiteral("shape"));
        ChooseFile(dlg, dir.File("my.proj").c_str());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName().str(), dir.File("my.proj"));
}

TEST(FileDialogTest, CancelLeavesNoPath) {
    CFileDialog dialog(FALSE, ".h", "shape", kSaveFlags, kFilter);
    ModalScript script;
    script.Expect(0, [](CDialog& dlg) { PressEscape(dlg); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetPathName().IsEmpty());
}

TEST(FileDialogTest, ANameInAMissingFolderIsRefusedAndTheDialogStaysOpen) {
    TempDir dir;
    ScriptedMessageBoxService messages;
    CFileDialog dialog(FALSE, ".h", "", kSaveFlags, kFilter);
    ModalScript script;
    const std::string missing = (dir.path() / "missing" / "shape.h").string();
    script.Expect(0, [&](CDialog& dlg) {
        ChooseFile(dlg, missing.c_str());
        EXPECT_TRUE(dlg.IsWindowVisible());
        ChooseFile(dlg, dir.File("shape.h").c_str());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].str(),
              missing + "\nThe folder does not exist.\nCheck the path and try again.");
    EXPECT_EQ(dialog.GetPathName().str(), dir.File("shape.h"));
}

}  // namespace
