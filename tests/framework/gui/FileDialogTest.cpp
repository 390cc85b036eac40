/*
 * Runs CFileDialog as a user would and checks what it lists, which names it accepts and what path
 * it returns. DoModal blocks, so the tests register a callback with ModalScript beforehand; it
 * works on the open dialog and must end by closing it. Inside the callback, Qt() gives the
 * QFileDialog, whose child widgets are found by their object names. Two further tests check the
 * parsing of filter strings without opening a dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/gui/CFileDialog.h"
#include "framework/gui/qt/QtNative.h"
#include "support/ModalScript.h"
#include "support/QtUserInput.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"
#include "support/UserInput.h"

namespace {

// Pairs of description and pattern separated by bars and ended by a double bar. The blanks around
// the bars matter: ParseFilter keeps them, and Patterns() has to strip them.
constexpr char kFilter[] =
    "C++ sources (*.cpp) | *.cpp |C++ headers (*.h) | *.h |All Files (*.*) | *.* ||";
constexpr DWORD kSaveFlags = OFN_NOREADONLYRETURN | OFN_PATHMUSTEXIST | OFN_SHOWHELP;

// Works only while the dialog's window exists and is a QFileDialog, because the cast result is
// dereferenced unchecked.
QFileDialog& Qt(CDialog& dialog) { return *qobject_cast<QFileDialog*>(QtWidget(dialog)); }

// The names the dialog's list shows, once the folder has been read and nothing has changed for
// a while (the dialog reads folders in the background).
std::set<std::string> ListedNames(QFileDialog& fd) {
    // The object names used here and below belong to the widgets of Qt's own file dialog; a native
    // one would not contain them.
    auto* pList = fd.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto names = [pList] {
        std::set<std::string> listed;
        const QAbstractItemModel* pModel = pList->model();
        // Rows are counted below the view's root index, which is the folder on display; the model
        // itself holds a whole tree.
        for (int nRow = 0; nRow < pModel->rowCount(pList->rootIndex()); ++nRow) {
            listed.insert(
                pModel->index(nRow, 0, pList->rootIndex()).data().toString().toStdString());
        }
        return listed;
    };
    std::set<std::string> listed;
    int nStable = 0;
    // Four repeats of the same reading are needed, so a steady list takes five rounds of 30 ms. An
    // empty reading resets the count, hence a caller must expect at least one name.
    while (nStable < 4) {
        // qWait keeps the event loop running, without which the results of the background reading
        // would not reach the model.
        QTest::qWait(30);
        const std::set<std::string> now = names();
        nStable = now == listed && !now.empty() ? nStable + 1 : 0;
        listed = now;
    }
    return listed;
}

// Each filter of the Browse dialog lists the folders and exactly the files it names, in any
// letter case, whatever name the dialog starts with: a file the name in the file name box
// names, with or without the default extension, is not listed when the filter does not take
// it; "*.*" takes names without a dot too.
// A folder of sources, headers and other files, in mixed letter case, with a folder "sub.h".
void PutMixedFiles(const TempDir& dir) {
    for (const char* szName : {"Shape.cpp", "Shape.h", "Circle.CPP", "Circle.H", "notes.txt",
                               "Shape.hpp", "cpp", "Makefile.h.in", "sub.h/inner.cpp"}) {
        // Creating the parent of "sub.h/inner.cpp" makes "sub.h" a folder with a header's name.
        // For the other names the folder exists already and nothing happens.
        std::filesystem::create_directories(std::filesystem::path(dir.File(szName)).parent_path());
        WriteFileBytes(dir.File(szName), "x");
    }
}

TEST(FileDialogTest, EachFilterListsExactlyWhatItNames) {
    TempDir dir;
    PutMixedFiles(dir);
    // The folder "sub.h" is expected under every filter. The file "cpp" has no dot and "Shape.hpp"
    // a longer extension, so neither counts as a source or a header.
    const std::set<std::string> kSources = {"sub.h", "Shape.cpp", "Circle.CPP"};
    const std::set<std::string> kHeaders = {"sub.h", "Shape.h", "Circle.H"};
    const std::set<std::string> kAll = {"sub.h",      "Shape.cpp", "Shape.h",
                                        "Circle.CPP", "Circle.H",  "notes.txt",
                                        "Shape.hpp",  "cpp",       "Makefile.h.in"};
    // "Shape" becomes "Shape.h" with the default extension, and neither that file nor "notes.txt"
    // may slip into the list of sources.
    for (const char* szStart : {"Shape", "Shape.h", "notes.txt"}) {
        SCOPED_TRACE(szStart);
        CFileDialog dialog(FALSE, ".h", dir.File(szStart).c_str(), kSaveFlags, kFilter);
        ModalScript script;
        script.Expect(0, [&](CDialog& dlg) {
            QFileDialog& fd = Qt(dlg);
            EXPECT_EQ(ListedNames(fd), kSources);
            auto* pTypes = fd.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QTest::keyClick(pTypes, Qt::Key_Down);
            EXPECT_EQ(ListedNames(fd), kHeaders);
            QTest::keyClick(pTypes, Qt::Key_Down);
            EXPECT_EQ(ListedNames(fd), kAll);
            // Going back to the first filter shows that names admitted by "*.*" disappear again.
            QTest::keyClick(pTypes, Qt::Key_Home);
            EXPECT_EQ(ListedNames(fd), kSources);
            PressEscape(dlg);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// An owner window that counts the help commands it receives, so a test can see that the Help
// button reaches it.
class CHelpTarget : public CWnd {
public:
    int m_nHelp = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {ON_COMMAND(ID_HELP, &CHelpTarget::OnHelp)};
        // Chains to the base class's map for messages not listed here. Both tables are static
        // because the returned pointer is used after the function ends.
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnHelp() { ++m_nHelp; }
};

// As in the classic dialog, a name with wildcards typed as the file name filters the list, in
// the folder it names, and names no file.
TEST(FileDialogTest, AWildcardTypedAsTheNameFiltersTheList) {
    struct Row {
        const char* szTyped;
        std::set<std::string> listed;
    };
    // A typed name may hold several patterns separated by semicolons, and "?" stands for one
    // character, so "Circle.?" takes "Circle.H" but not "Circle.CPP". A folder in front of the
    // pattern changes the folder listed.
    const Row kRows[] = {
        {"*.txt", {"sub.h", "notes.txt"}},
        {"*.hpp;*.in", {"sub.h", "Shape.hpp", "Makefile.h.in"}},
        {"Circle.?", {"sub.h", "Circle.H"}},
        {"sub.h/*", {"inner.cpp"}},
    };
    TempDir dir;
    PutMixedFiles(dir);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.szTyped);
        CFileDialog dialog(FALSE, ".h", dir.File("Shape").c_str(), kSaveFlags, kFilter);
        ModalScript script;
        script.Expect(0, [&](CDialog& dlg) {
            QFileDialog& fd = Qt(dlg);
            auto* pName = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            pName->setText(QString::fromUtf8(row.szTyped));
            QTest::keyClick(pName, Qt::Key_Return);
            // Return would normally accept the name and close the dialog; with a wildcard it has
            // to stay open.
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_EQ(ListedNames(fd), row.listed);
            ChooseFile(dlg, dir.File("Chosen").c_str());
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName().str(), dir.File("Chosen.h"));
    }
}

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

TEST(FileDialogTest, APatternListGivesItsPatternsWithoutBlanks) {
    struct Row {
        const char* szPattern;
        std::vector<CString> patterns;
    };
    // The second row covers the splitting: pieces are cut at semicolons, blanks and tabs around
    // them are dropped, and the empty piece between ";;" gives no pattern.
    const Row kRows[] = {
        {" *.cpp ", {"*.cpp"}},
        {" *.c ; *.cpp;;\t*.h\t", {"*.c", "*.cpp", "*.h"}},
        {"*.*", {"*.*"}},
        {" ", {}},
        {"", {}},
    };
    for (const Row& row : kRows) {
        const CFileDialog::FilterEntry entry{"Any", row.szPattern};
        EXPECT_EQ(entry.Patterns(), row.patterns) << row.szPattern;
    }
}

TEST(FileDialogTest, TheSaveFormStartsWithTheNameTheFirstFilterAndAHelpButtonThatAltHPresses) {
    TempDir dir;
    CHelpTarget owner;
    CFileDialog dialog(FALSE, ".h", dir.File("shape").c_str(), kSaveFlags, kFilter, &owner);
    ModalScript script;
    script.Expect(0, [&](CDialog& dlg) {
        QFileDialog& fd = Qt(dlg);
        EXPECT_EQ(fd.acceptMode(), QFileDialog::AcceptSave);
        // The suffix is passed as ".h" but held by Qt without its dot.
        EXPECT_EQ(fd.defaultSuffix(), QStringLiteral("h"));
        EXPECT_EQ(fd.nameFilters().size(), 3);
        // The blank that ParseFilter keeps after the description is gone in the filter Qt shows.
        EXPECT_EQ(fd.selectedNameFilter(), QStringLiteral("C++ sources (*.cpp)"));
        EXPECT_EQ(fd.directory().absolutePath().toStdString(), dir.path().string());
        // The starting path is split: the folder goes to the dialog's directory, and the name box
        // holds just the last part.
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
        // With the focus in the name box, an Alt+H handled as plain typing would show up as an "h"
        // in the text.
        pName->setFocus();
        PressMnemonic(dlg, 'h');
        EXPECT_TRUE(QTest::qWaitFor([&] { return owner.m_nHelp == 2; }, 2000));
        EXPECT_EQ(pName->text(), QStringLiteral("shape"));
        // "my.proj" already has an extension, so the default ".h" is not appended.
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
    // The starting name "shape" must not come back as a path after a cancel.
    EXPECT_TRUE(dialog.GetPathName().IsEmpty());
}

TEST(FileDialogTest, ANameInAMissingFolderIsRefusedAndTheDialogStaysOpen) {
    TempDir dir;
    // Records the text of message boxes, so the refusal can be checked after the dialog has
    // closed.
    ScriptedMessageBoxService messages;
    CFileDialog dialog(FALSE, ".h", "", kSaveFlags, kFilter);
    ModalScript script;
    const std::string missing = (dir.path() / "missing" / "shape.h").string();
    script.Expect(0, [&](CDialog& dlg) {
        // The first choice is refused and leaves the dialog open; the second is valid and ends
        // DoModal with IDOK.
        ChooseFile(dlg, missing.c_str());
        EXPECT_TRUE(dlg.IsWindowVisible());
        ChooseFile(dlg, dir.File("shape.h").c_str());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Exactly one message means that the valid second choice raised none.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].str(),
              missing + "\nThe folder does not exist.\nCheck the path and try again.");
    EXPECT_EQ(dialog.GetPathName().str(), dir.File("shape.h"));
}

}  // namespace
