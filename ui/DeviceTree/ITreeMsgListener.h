#pragma once
// What the tree message worker tells a tree: every call comes on the worker's
// thread with copies of the texts; a listener only copies what it needs.
#include "qbx/DStr.h"
#include "ui/DeviceTree/TreeText.h"
#include "ui/DeviceTree/TreeTextStream.h"

namespace Wyn {

class ITreeMsgListener {
public:
    virtual ~ITreeMsgListener() = default;
    // The whole tree, as asked for (organisation: first and second tree).
    virtual void NotifyReCreateTree(qbx::DStr /*treeXml*/, qbx::DStr /*secondTreeXml*/) {}
    // The same with texts shared with other listeners: by default handed on as copies.
    virtual void NotifyReCreateTreeShared(SharedTreeText treeXml, SharedTreeText secondTreeXml)
    {
        NotifyReCreateTree(qbx::DStr(JoinTreeText(treeXml)), qbx::DStr(JoinTreeText(secondTreeXml)));
    }
    // The organisation arrived or was read again.
    virtual void NotifyGroupInfo(qbx::DStr /*treeXml*/, qbx::DStr /*secondTreeXml*/, bool /*hasSecondTree*/) {}
    // The same with one text for every listener: by default handed on as copies.
    virtual void NotifyGroupInfoShared(SharedTreeText treeXml, SharedTreeText secondTreeXml, bool hasSecondTree)
    {
        NotifyGroupInfo(qbx::DStr(JoinTreeText(treeXml)), qbx::DStr(JoinTreeText(secondTreeXml)), hasSecondTree);
    }
    // Whether the listener takes the organisation's first text while it is
    // still being written (its reader waits for each piece on its own thread).
    virtual bool ReadsTextWhileWritten() const { return false; }
    // NotifyGroupInfoShared for such a listener: the first text comes through
    // the reader as it is written; told before the first piece.
    virtual void NotifyGroupInfoWhileWritten(TreeTextStream::Reader /*treeXml*/, SharedTreeText /*secondTreeXml*/,
                                             bool /*hasSecondTree*/)
    {
    }
    // NotifyReCreateTreeShared for such a listener.
    virtual void NotifyReCreateTreeWhileWritten(TreeTextStream::Reader /*treeXml*/, SharedTreeText /*secondTreeXml*/) {}
    virtual void NotifyFavourite(qbx::DStr /*favouritesXml*/) {}
    // Another history tree of the same file saved it.
    virtual void NotifyHistory(qbx::DStr /*historyXml*/) {}
    virtual void NotifyDeviceChange(int /*changeType*/, qbx::DStr /*xml*/) {}
    virtual void NotifyDepartmentChange(int /*changeType*/, qbx::DStr /*xml*/) {}
    // level 0 device status, 1 channel status.
    virtual void NotifyStatusChange(int /*level*/, qbx::DStr /*statusXml*/) {}
    virtual void NotifySecondTree(int /*hasSecondTree*/) {}
    virtual void NotifyDeviceDocument(qbx::DStr /*deviceXml*/) {}
    virtual void NotifyShowEmptyDepartments(bool show) = 0;
};

} // namespace Wyn
