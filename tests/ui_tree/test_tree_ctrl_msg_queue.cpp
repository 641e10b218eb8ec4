// The tree control's queue without a control: order, one notice per message
// after the lock, texts moved in and out without copies, and dropping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/DeviceTree/TreeCtrlMsgQueue.h"

namespace treetest {
namespace {

using Wyn::TreeCtrlMsg;
using Wyn::TreeCtrlMsgQueue;

TreeCtrlMsg Msg(int kind, int code)
{
    TreeCtrlMsg m;
    m.nType = kind;
    m.nCode = code;
    return m;
}

TEST(TreeCtrlMsgQueue, MessagesComeOutInArrivalOrderWithOneNoticeEachSeenUnlocked)
{
    TreeCtrlMsgQueue q;
    std::vector<std::size_t> seen;
    // The notice may read the queue: it comes after the lock is released.
    q.pushed = [&] { seen.push_back(q.QueueSize()); };
    q.PushMsg(Msg(TreeCtrlMsg::SecondTree, 0));
    q.PushMsg(Msg(TreeCtrlMsg::ReCreateTree, 0));
    q.PushMsg(Msg(TreeCtrlMsg::StatusChange, 1));
    EXPECT_EQ((std::vector<std::size_t>{1, 2, 3}), seen);
    std::vector<int> kinds;
    TreeCtrlMsg m;
    while (q.TakeFirst(m))
        kinds.push_back(m.nType * 10 + m.nCode);
    EXPECT_EQ((std::vector<int>{70, 0, 41}), kinds);
    EXPECT_FALSE(q.TakeFirst(m));
    EXPECT_EQ(0u, q.QueueSize());
}

TEST(TreeCtrlMsgQueue, SharedTextsAndLongTextsAreMovedNotCopied)
{
    TreeCtrlMsgQueue q;
    auto tree = std::make_shared<const std::string>(4096, 'x');
    TreeCtrlMsg m = Msg(TreeCtrlMsg::GroupInfo, 0);
    m.tree = {tree};
    m.strData.assign(4096, 'y');
    const char* bytes = m.strData.data();
    q.PushMsg(std::move(m));
    EXPECT_EQ(2, tree.use_count()); // ours and the queued message's
    TreeCtrlMsg out;
    ASSERT_TRUE(q.TakeFirst(out));
    EXPECT_EQ(Wyn::SharedTreeText{tree}, out.tree);
    EXPECT_EQ(2, tree.use_count());
    EXPECT_EQ(bytes, out.strData.data()); // the same buffer, never copied
}

TEST(TreeCtrlMsgQueue, ClearDropsEveryWaitingMessageAndTheirTexts)
{
    TreeCtrlMsgQueue q;
    auto tree = std::make_shared<const std::string>("<Department/>");
    for (int i = 0; i < 3; ++i) {
        TreeCtrlMsg m = Msg(TreeCtrlMsg::ReCreateTree, i);
        m.tree = {tree};
        q.PushMsg(std::move(m));
    }
    EXPECT_EQ(3u, q.QueueSize());
    q.Clear();
    EXPECT_EQ(0u, q.QueueSize());
    EXPECT_EQ(1, tree.use_count());
    TreeCtrlMsg m;
    EXPECT_FALSE(q.TakeFirst(m));
}

TEST(TreeCtrlMsgQueue, MessagesOfSeveralThreadsAreEachTakenOnce)
{
    TreeCtrlMsgQueue q;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&q, t] {
            for (int i = 0; i < 500; ++i)
                q.PushMsg(Msg(t, i));
        });
    std::vector<int> next(4, 0);
    int taken = 0;
    TreeCtrlMsg m;
    while (taken < 2000) {
        if (!q.TakeFirst(m)) {
            std::this_thread::yield();
            continue;
        }
        // Each thread's messages keep their order.
        ASSERT_EQ(next[m.nType], m.nCode);
        ++next[m.nType];
        ++taken;
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_FALSE(q.TakeFirst(m));
}

} // namespace
} // namespace treetest
