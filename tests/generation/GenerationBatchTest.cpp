// Runs whose pairs wait in a batch: a question put to a person comes after the pairs of the
// runs before it are written; a question answered at once leaves them waiting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GenerationTestSupport.h"
#include "document/CQuillmarkFileInfo.h"
#include "generation/GenerationBatch.h"
#include "model/ClassDescription.h"
#include "support/ReproducibleClock.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A service whose questions are answered Yes at once, as quillmark-gen's --yes answers them;
// each message calls m_onShow first.
class AnsweredAtOnce final : public MessageBoxService {
public:
    AnsweredAtOnce() : m_pPrevious(MessageBoxService::Install(this)) {}
    ~AnsweredAtOnce() override { MessageBoxService::Install(m_pPrevious); }
    AnsweredAtOnce(const AnsweredAtOnce&) = delete;
    AnsweredAtOnce& operator=(const AnsweredAtOnce&) = delete;

    int Show(const CString&, UINT nType) override {
        if (m_onShow) m_onShow();
        return nType == MB_OK ? IDOK : IDYES;
    }
    void Beep() override {}
    bool AsksAPerson() const override { return false; }

    std::function<void()> m_onShow;

private:
    MessageBoxService* m_pPrevious;
};

class GenerationBatchTest : public testing::Test {
protected:
    ClassDescription Into(const std::string& strName) const {
        ClassDescription desc = WorkedExample();
        desc.m_spec.m_strFileName = CString(m_dir.File(strName));
        return desc;
    }

    // Runs the first description into a new pair, then the second into an existing one,
    // noting whether the first pair was written when the second's question came.
    bool FirstPairWrittenAtTheQuestion(const std::function<void(std::function<void()>)>& onAsk) {
        WriteFileBytes(m_dir.File("Second.h"), "old");
        bool bWritten = false;
        onAsk([&] { bWritten = fs::exists(m_dir.File("First.cpp")); });
        GenerationBatch batch;
        ClassDescription first = Into("First");
        ClassDescription second = Into("Second");
        const auto outcome = [](BOOL bDone) { EXPECT_TRUE(bDone); };
        EXPECT_TRUE(batch.Run(first, m_templates.m_strHFileHeader, m_templates.m_strCppFileHeader,
                              RunPreview(), outcome));
        EXPECT_TRUE(batch.Run(second, m_templates.m_strHFileHeader, m_templates.m_strCppFileHeader,
                              RunPreview(), outcome));
        batch.Commit();
        EXPECT_TRUE(fs::exists(m_dir.File("First.cpp")));
        EXPECT_NE(ReadFileBytes(m_dir.File("Second.h")), "old");
        return bWritten;
    }

    ReproducibleClock m_clock;
    TempDir m_dir;
    CQuillmarkFileInfo m_templates = DefaultFileInfo();
};

TEST_F(GenerationBatchTest, APersonIsAskedOnceThePairsBeforeAreWritten) {
    ScriptedMessageBoxService boxes;
    EXPECT_TRUE(FirstPairWrittenAtTheQuestion([&](std::function<void()> note) {
        boxes.SetAnswerer([note](const ScriptedMessageBoxService::Shown&) {
            note();
            return IDYES;
        });
    }));
}

TEST_F(GenerationBatchTest, AQuestionAnsweredAtOnceLeavesThePairsWaiting) {
    AnsweredAtOnce boxes;
    EXPECT_FALSE(FirstPairWrittenAtTheQuestion(
        [&](std::function<void()> note) { boxes.m_onShow = std::move(note); }));
}

}  // namespace
