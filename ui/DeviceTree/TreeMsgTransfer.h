#pragma once
// The tree message worker: one queue thread between the SDK and every device
// tree. It turns the SDK's organisation answers, organisation changes,
// owner-file answers and status notices into tree XML documents and hands
// them to its listeners; it keeps the favourites text, writes history files
// and tracks the runtime status of the items in use.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "qbx/DMessage.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoCBMessage.h"
#include "ui/DeviceTree/ITreeMsgListener.h"
#include "ui/DeviceTree/NodeTypeMask.h"

class XMLHistoryDoc;

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
class IPavoPec;
} // namespace Pavo
namespace Zqo {
class DGroupParser;
}

namespace Wyn {

class ITreeMsgListener;

class TreeRequestMsg : public qbx::DMessage {
public:
    TreeRequestMsg() : qbx::DMessage(0) {}
    int nValue = -1;
    ITreeMsgListener* pListener = nullptr;
    qbx::DStr strText;
    int nRequest = 0;
    long nTicket = 0; // registrations: the listener's ticket when asked

protected:
    ~TreeRequestMsg() override = default;
};

class TreeGroupMsg : public qbx::DMessage {
public:
    TreeGroupMsg() : qbx::DMessage(2) {}
    int nGroupMsg = -1;
    int nChangeType = -1;
    qbx::DStr strText;

protected:
    ~TreeGroupMsg() override = default;
};

struct TreeZoneRecord {
    char szId[64] = {};
    int32_t nValue1 = 0, nValue2 = 0;
    uint8_t bFlag1 = 0, bFlag2 = 0;
};

struct TreeDoorRecord {
    char szId[64] = {};
    int32_t nState = 0;
};

class TreeStatusMsg : public qbx::DMessage {
public:
    TreeStatusMsg() : qbx::DMessage(1) {}
    int nStatusCmd = -1;
    qbx::DStr strId;
    int nStatus = -1;
    int nSession = -1;
    int nReportKind = -1;
    int nZoneState = -1;
    int nZoneCount = -1;
    int nDoorCount = -1;
    std::vector<TreeZoneRecord> pZones;
    std::vector<TreeDoorRecord> pDoors;

protected:
    ~TreeStatusMsg() override = default;
};

struct TreeItemStatus {
    int32_t nVideoCount = 0;
    int32_t nPicMonitorCount = 0;
    int32_t nPlaybackCount = 0;
    int32_t bOffline = 0;
    int32_t nStatus = 0;
};

class CTreeMsgTransfer : public qbx::DMessageQueueTpl<CTreeMsgTransfer> {
public:
    CTreeMsgTransfer();

    // Registers the SDK callback on the eight function modules, starts the thread; 0.
    int Init(Pavo::IPavoEntity* entity);
    // Unregisters the callback and stops the thread; 0.
    int UnInit();

    // Posting operations (any thread).
    void AddListener(ITreeMsgListener* listener, int kind, const qbx::DStr& historyPath);
    // Served at once: no call reaches the listener once this returns.
    void RemoveListener(ITreeMsgListener* listener);
    void RequestTree(ITreeMsgListener* listener);
    void FetchFavourites();
    void SaveFavourites(const qbx::DStr& text);
    void ExportFavourites(const qbx::DStr& path);
    void ImportFavourites(const qbx::DStr& path);
    void SaveHistory(ITreeMsgListener* listener, const qbx::DStr& historyXml);
    void SetShowDepWithoutDev(bool show);

    NodeTypeMask GetNodeTypeMask(const char* id);
    bool HasEncoderUnit(const char* deviceId);
    // The status a document shows for an item (queue thread, inside document builds).
    int GetItemStatus(const char* id, int deviceStatus, int deviceType);

    static int PavoMsgCallBack(int reserved, Pavo::PavoCBMessage* msg, void* user);

    // The favourites text as the platform holds it (converted to the current layout).
    qbx::DStr FavouritesText();
    // False while the favourites text last seen from the platform is no
    // favourites file: saving the tree's favourites would replace it.
    bool IsFavouritesReadable() const { return !m_bFavUnreadable; }
    // Tests: true once every message queued so far has been handled.
    bool WaitIdle(int timeoutMs);

    std::atomic<bool> m_bShowDepWithoutDev{false};

protected:
    ~CTreeMsgTransfer() override;
    void OnMessage(qbx::DMessage* msg) override;

private:
    void Post(qbx::DMessage* msg);
    void PostRequest(int request, ITreeMsgListener* listener, const qbx::DStr& text, int value = -1);
    void PostGroup(int groupMsg, int changeType, const qbx::DStr& text);
    int OnCallback(Pavo::PavoCBMessage* msg);
    bool TranslateStatus(Pavo::PavoCBMessage* msg);

    void OnTreeRequestMsg(qbx::DMessage* msg);
    void OnTreeGroupMsg(qbx::DMessage* msg);
    void OnHandleTreeStatusMsg(qbx::DMessage* msg);
    void OnPavoCmdGetGroup(const TreeGroupMsg& msg);
    // The organisation's first and second tree texts, built once for the
    // trees that ask until the organisation or a status changes (queue thread).
    struct OrgTexts {
        SharedTreeText first;
        SharedTreeText second;
        bool hasSecond = false;
    };
    OrgTexts OrgTreeTexts(Zqo::DGroupParser* store);
    // Under the store's lock: whether there is a second tree, and its text
    // (one empty piece when none).
    void WriteSecondTree(Zqo::DGroupParser* store, OrgTexts& texts);
    // Out of date: built again when next asked for.
    void DropOrgTexts();
    // Whether the organisation tree asking (null: every one, and there is
    // one) reads the first text while it is written (none is kept).
    bool StreamsOrgText(ITreeMsgListener* asking);
    // The texts given to the tree asking (null: to every organisation tree,
    // and each history tree gets its file's tree), the first one while it is
    // written.
    void GiveOrgTextsWhileWritten(Zqo::DGroupParser* store, ITreeMsgListener* asking);
    // The door and alarm-host queries asked for before the organisation arrived.
    void QueryPending();
    void SendHistory(ITreeMsgListener* listener, const qbx::DStr& path);
    // A history tree's own file's tree, once the organisation is loaded.
    void SendFileHistory(ITreeMsgListener* listener);
    void ConvertFavourites();
    void ConvertFav002To310(XMLHistoryDoc* old, qbx::DStr& out);
    void UpgradeFavourites(const qbx::DStr& text, qbx::DStr& out);
    void RebuildFavouriteTree();
    // Converts the favourites and sends their tree to the favourites listeners.
    void PublishFavourites();

    // Listener calls: the table is read under m_listenerLock for every call.
    template <class F>
    void ForEachListener(F f)
    {
        std::lock_guard<std::recursive_mutex> g(m_listenerLock);
        // Copied: a listener call may register or remove listeners.
        const std::map<ITreeMsgListener*, int> listeners = m_mapListener;
        for (const auto& l : listeners)
            if (m_mapListener.count(l.first))
                f(l.first, l.second);
    }

    // Status tracking.
    void NotifyStatus(int level, const qbx::DStr& text);
    void ChannelDoc(const char* id, qbx::DStr& out);
    void DeviceDoc(const char* id, int value, bool withStore, qbx::DStr& out);
    void SessionOpened(const TreeStatusMsg& m, int TreeItemStatus::*count, int bit);
    void SessionClosed(const TreeStatusMsg& m, int TreeItemStatus::*count, int bit);
    int QueryDoor(const char* deviceId);

    Zqo::DGroupParser* Store();
    Pavo::IPavoGeneral* General();
    Pavo::IPavoPec* Pec();

    std::recursive_mutex m_listenerLock;
    std::map<ITreeMsgListener*, int> m_mapListener;
    std::map<ITreeMsgListener*, qbx::DStr> m_mapListenerPath;
    // The registration still queued for a listener: its ticket; a removal
    // drops it, so a stale request never registers a listener again.
    std::map<ITreeMsgListener*, long> m_mapPendingAdd;
    long m_nAddTicket = 0;
    Pavo::IPavoEntity* m_pPavoEntity = nullptr;
    std::atomic<bool> m_bGroupLoaded{false};
    std::atomic<bool> m_bFavLoaded{false};
    std::atomic<bool> m_bFavUnreadable{false};
    std::map<qbx::DStr, int> m_mapPendingQuery;
    std::map<qbx::DStr, TreeItemStatus> m_mapItemStatus;
    std::map<int, qbx::DStr> m_mapSessionToID;
    // What OrgTreeTexts built last: held until a tree has asked for it or was
    // given it, then only while some tree still holds it.
    OrgTexts m_orgTexts;
    WatchedTreeText m_orgFirstHeld;
    WatchedTreeText m_orgSecondHeld;
    std::mutex m_favLock;
    qbx::DStr m_strFavXml;
    qbx::DStr m_strFavTreeXml;

    std::mutex m_idleLock;
    std::condition_variable m_idleWake;
    long m_nPosted = 0;
    long m_nDone = 0;

    friend class qbx::DMessageQueueTpl<CTreeMsgTransfer>;
};

} // namespace Wyn
