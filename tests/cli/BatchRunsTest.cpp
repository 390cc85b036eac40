// quillmark-gen with many descriptions, whose pairs wait with their folders locked and are
// committed together: several runs into one folder, by other paths and through a link, never
// wait for their own locks; a run that writes a waiting pair's file is asked about it as if
// that pair were written, and the last text stays; two batches taking the same folders in
// opposite orders both finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "GenProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kReplaceTail = "\nThis file exist.\nReplace it?\n";

class BatchRunsTest : public testing::Test {
protected:
    // A description of the class CName, base strBase, written to strOut.h and strOut.cpp.
    std::string Description(const std::string& strName, const std::string& strOut,
                            const std::string& strBase = "CObject") {
        const std::string strPath =
            m_dir.File(strName + "-" + std::to_string(m_nDescriptions++) + ".json");
        WriteFileBytes(strPath, R"({"spec": {"className": "C)" + strName +
                                    R"(", "baseClassName": ")" + strBase + R"(", "fileName": ")" +
                                    strOut + R"("}})");
        return strPath;
    }

    std::string Folder(const std::string& strName) {
        fs::create_directory(m_dir.File(strName));
        return m_dir.File(strName);
    }

    // The texts a run of one class writes alone.
    std::string PairAlone(const std::string& strName, const std::string& strBase) {
        const std::string strOut = Folder("alone") + "/" + strName;
        EXPECT_EQ(RunGen({"-y", Description(strName, strOut, strBase)}).nStatus, 0);
        return ReadFileBytes(strOut + ".h") + ReadFileBytes(strOut + ".cpp");
    }

    static bool HasOwnFiles(const std::string& strFolder) {
        for (const auto& entry : fs::directory_iterator(strFolder)) {
            if (entry.path().filename().string().starts_with(".qm")) return true;
        }
        return false;
    }

    TempDir m_dir;
    int m_nDescriptions = 0;
};

TEST_F(BatchRunsTest, OneFolderByOtherPathsAndALinkIsLockedOnce) {
    const std::string strOut = Folder("out");
    fs::create_directory_symlink(strOut, m_dir.File("link"));
    const std::string strByDots = m_dir.File("out/../out");
    const std::vector<std::string> args = {
        "-y",
        Description("First", strOut + "/First"),
        Description("Second", m_dir.File("link") + "/Second"),
        Description("Third", strByDots + "/Third"),
        Description("Fourth", strOut + "/Fourth"),
    };
    const GenResult result = RunGen(args);
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, "");
    for (const char* pszName : {"First", "Second", "Third", "Fourth"}) {
        EXPECT_TRUE(fs::exists(strOut + "/" + pszName + ".h")) << pszName;
        EXPECT_TRUE(fs::exists(strOut + "/" + pszName + ".cpp")) << pszName;
    }
    EXPECT_FALSE(HasOwnFiles(strOut));
}

// The second description writes the first one's pair, by the same path or another one to it:
// it is asked about it, and the answer decides which text stays.
TEST_F(BatchRunsTest, ARunWritingAWaitingPairsFilesIsAskedAboutThem) {
    const std::string strObject = PairAlone("Shape", "CObject");
    const std::string strWnd = PairAlone("Shape", "CWnd");
    ASSERT_NE(strObject, strWnd);
    const std::string strOut = Folder("out");
    fs::create_directory_symlink(strOut, m_dir.File("link"));
    const struct {
        const char* pszWhat;
        std::string strSecondOut;
    } paths[] = {
        {"the same path", strOut + "/Shape"},
        {"through a link to the folder", m_dir.File("link") + "/Shape"},
        {"by another path", m_dir.File("out/../out/Shape")},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.pszWhat);
        for (const bool bYes : {true, false}) {
            fs::remove(strOut + "/Shape.h");
            fs::remove(strOut + "/Shape.cpp");
            const std::string strFirst = Description("Shape", strOut + "/Shape", "CObject");
            const std::string strSecond = Description("Shape", path.strSecondOut, "CWnd");
            const GenResult result = RunGen({bYes ? "-y" : "-n", strFirst, strSecond});
            EXPECT_EQ(result.nStatus, bYes ? 0 : 1);
            const std::string strAsked =
                strSecond + ":\n" + path.strSecondOut + ".h" + kReplaceTail;
            EXPECT_EQ(result.strErr,
                      bYes ? strAsked + path.strSecondOut + ".cpp" + kReplaceTail : strAsked);
            EXPECT_EQ(ReadFileBytes(strOut + "/Shape.h") + ReadFileBytes(strOut + "/Shape.cpp"),
                      bYes ? strWnd : strObject);
            EXPECT_FALSE(HasOwnFiles(strOut));
        }
    }
}

// Each batch holds the first folder's pairs waiting when it comes to the other one, which the
// other batch holds: neither may wait for the other while it holds its own.
TEST_F(BatchRunsTest, TwoBatchesTakingFoldersInOppositeOrdersBothFinish) {
    constexpr int kRunsPerFolder = 30;
    constexpr int kRounds = 5;
    const std::string strLeft = Folder("left");
    const std::string strRight = Folder("right");
    const auto batch = [&](const std::string& strFirst, const std::string& strThen,
                           const std::string& strName) {
        std::vector<std::string> args = {"-y"};
        for (const std::string& strFolder : {strFirst, strThen}) {
            for (int i = 0; i < kRunsPerFolder; ++i) {
                args.push_back(Description(strName + std::to_string(i),
                                           strFolder + "/" + strName + std::to_string(i)));
            }
        }
        return args;
    };
    const std::vector<std::string> leftFirst = batch(strLeft, strRight, "Left");
    const std::vector<std::string> rightFirst = batch(strRight, strLeft, "Right");
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        auto left = std::async(std::launch::async, [&] { return RunGen(leftFirst); });
        const GenResult right = RunGen(rightFirst);
        const GenResult leftResult = left.get();
        EXPECT_EQ(leftResult.nStatus, 0) << leftResult.strErr;
        EXPECT_EQ(right.nStatus, 0) << right.strErr;
    }
    EXPECT_FALSE(HasOwnFiles(strLeft));
    EXPECT_FALSE(HasOwnFiles(strRight));
}

// Under a low limit on open files the waiting pairs are committed as often as they must be,
// rather than a run failing for want of a file.
TEST_F(BatchRunsTest, ManyRunsUnderALowOpenFileLimitAreAllWritten) {
    constexpr int kRuns = 60;
    const std::string strOut = Folder("out");
    std::string strCommand = "ulimit -n 64 && exec " + std::string(QUILLMARK_GEN_PATH) + " -y";
    for (int i = 0; i < kRuns; ++i) {
        const std::string strName = "Many" + std::to_string(i);
        strCommand += " " + Description(strName, strOut + "/" + strName);
    }
    const GenResult result = RunShell(strCommand, {});
    EXPECT_EQ(result.nStatus, 0);
    EXPECT_EQ(result.strErr, "");
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_TRUE(fs::exists(strOut + "/Many" + std::to_string(i) + ".cpp")) << i;
    }
    EXPECT_FALSE(HasOwnFiles(strOut));
}

}  // namespace
