#pragma once
// The tree control's queue: messages handed from the worker's thread to the user-interface thread, in arrival order.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "ui/DeviceTree/ITreeMsgListener.h"

namespace Wyn {

// An element of the control's queue.
struct TreeCtrlMsg {
    // Kinds 0 to 7 as the tree message worker delivers them; ShowEmpty
    // carries its show-empty-departments slot.
    enum Kind {
        ReCreateTree = 0,
        GroupInfo = 1,
        DeviceChange = 2,
        DepartmentChange = 3,
        StatusChange = 4,
        Favourite = 5,
        History = 6,
        SecondTree = 7,
        ShowEmpty = 8
    };
    int nType = ReCreateTree;
    int nCode = 0;        // change type, or status level (0 device, 1 channel)
    std::string strData;  // tree, change or status XML
    std::string strData2; // kinds 0 and 1: the second organisation tree's XML
    // Kinds 0 and 1 of an organisation tree: the two texts, shared read-only
    // with the other trees (in place of strData and strData2).
    SharedTreeText tree;
    SharedTreeText tree2;
    // Kind 1: the first text while it is written, in place of tree.
    TreeTextStream::Reader stream;
    bool bFlag = false; // kind 7: the organisation has a second tree; ShowEmpty: show
};

class TreeCtrlMsgQueue {
public:
    // Told once per message pushed, after the lock is released (the control
    // signals the user-interface thread there).
    std::function<void()> pushed;

    // Appends the message at the end, its texts moved in (never copied); any thread.
    void PushMsg(TreeCtrlMsg&& msg);
    // The messages waiting.
    std::size_t QueueSize() const;
    // The first message moved out; false when none waits.
    bool TakeFirst(TreeCtrlMsg& out);
    // Every waiting message dropped unhandled.
    void Clear();

private:
    mutable std::mutex m_mutexMsg; // guards m_listMsg and nothing else
    std::deque<TreeCtrlMsg> m_listMsg;
};

} // namespace Wyn
