/*
 * Follows messages from SendMessage, PostMessage and a button click to the handlers named in a
 * class's message map. A sent message runs its handler before the call returns, while a posted one
 * waits for the event loop, which the tests stand in for by calling sendPostedEvents. The
 * remaining cases cover a window or object that goes while a message is queued, and a handler that
 * throws.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "TestDialogs.h"
#include "framework/core/CMemoryException.h"
#include "framework/gui/qt/QtNative.h"
#include "support/ScriptedMessageBoxService.h"
#include "support/UserInput.h"

namespace {

constexpr UINT WM_TEST_NOTICE = WM_USER + 50;

// A CWnd bound to a bare QWidget that it owns. DestroyTheWindow deletes the widget alone, so a
// test can keep the object and lose its window.
class CNoticeTarget : public CWnd {
public:
    CNoticeTarget() : m_pWindow(std::make_unique<QWidget>()) { QtAttach(*this, m_pWindow.get()); }

    void DestroyTheWindow() { m_pWindow.reset(); }

    int m_nNotices = 0;
    LPARAM m_lLastParam = 0;

protected:
    const MessageMap* GetMessageMap() const override {
        // Both tables are static because the caller gets a pointer to them that must outlive this
        // call. The link to CWnd's map lets the lookup go on there for messages not listed here.
        static const MessageMapEntry kEntries[] = {
            ON_MESSAGE(WM_TEST_NOTICE, &CNoticeTarget::OnNotice)};
        static const MessageMap kMap{CWnd::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    LRESULT OnNotice(WPARAM, LPARAM lParam) {
        ++m_nNotices;
        m_lLastParam = lParam;
        // Returning the parameter lets a test see that SendMessage hands back the handler's own
        // result: 7 goes in and 7 comes out.
        return lParam;
    }

    std::unique_ptr<QWidget> m_pWindow;
};

TEST(MessageTest, SendRunsTheHandlerNowAndPostRunsItFromTheEventLoop) {
    CNoticeTarget target;
    EXPECT_EQ(target.SendMessage(WM_TEST_NOTICE, 0, 7), 7);
    EXPECT_EQ(target.SendMessage(WM_USER + 51), 0);  // no handler
    EXPECT_EQ(target.m_nNotices, 1);

    EXPECT_TRUE(target.PostMessage(WM_TEST_NOTICE, 0, 9));
    // Still 1: posting alone runs no handler. The count reaches 2 only once the posted events are
    // delivered.
    EXPECT_EQ(target.m_nNotices, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(target.m_nNotices, 2);
    EXPECT_EQ(target.m_lLastParam, 9);
}

TEST(MessageTest, AMessageStillQueuedWhenItsWindowOrObjectGoesIsDropped) {
    CNoticeTarget target;
    target.PostMessage(WM_TEST_NOTICE);
    target.DestroyTheWindow();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(target.m_nNotices, 0);
    // Without a window there is nowhere to queue the message, and the result says so.
    EXPECT_FALSE(target.PostMessage(WM_TEST_NOTICE));

    auto pGone = std::make_unique<CNoticeTarget>();
    pGone->PostMessage(WM_TEST_NOTICE);
    pGone.reset();
    QCoreApplication::sendPostedEvents();  // must not reach the deleted object
}

// A handler that runs out of memory: the framework reports it and the dialog goes on.
class CFailingDlg : public CDialog {
public:
    CFailingDlg() : CDialog(NestingTemplate()) {}

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry kEntries[] = {
            ON_BN_CLICKED(nesting::kOpen, &CFailingDlg::OnOpen)};
        static const MessageMap kMap{CDialog::GetMessageMap(), kEntries};
        return &kMap;
    }

private:
    void OnOpen() { throw CMemoryException(); }
};

TEST(MessageTest, AnExceptionLeavingAHandlerIsReportedAndStopsThere) {
    ScriptedMessageBoxService messages;
    CFailingDlg dialog;
    ShowModeless(dialog, NestingTemplate());
    ClickButton(*dialog.GetDlgItem(nesting::kOpen));
    // The click has returned normally, so the exception did not travel on into the test. ASSERT
    // stops here if there is no message, which keeps the index below valid.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Out of memory.");
    EXPECT_TRUE(dialog.IsWindowVisible());
}

}  // namespace
