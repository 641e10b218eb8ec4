#pragma once
// The tree data manager: builds the organisation, favourites and history
// trees, keeps them current from the device-information component's
// notices on its worker thread, and keeps favourites and history in files.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/Common/CTaskThread.h"
#include "components/TreeDataManager/CTreeData.h"
#include "components/TreeDataManager/HistoryRecord.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "components/TreeDataManager/ITreeDataMgrListener.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoCBMessage.h"

class XMLHistoryDoc;
class XMLDirectory;
class XMLHistoryBase;

namespace Pavo {
class IPavoGeneral;
}
namespace Zqo {
class DGroupParser;
struct DeviceInfo;
struct DepInfo;
struct EncChannelInfo;
struct ChannelInfo;
} // namespace Zqo

namespace Wyn {

// One queued change for the worker thread.
struct TreeDataMsg {
    int kind = 0;
    int result = 0;
    int subKind = 0;
    int value = 0;
    std::string text;
    std::string id;
    std::vector<std::string> ids;
};

class CTreeDataManager : public ITreeDataMgrComponent, public IDeviceInfoListener {
public:
    CTreeDataManager();
    ~CTreeDataManager() override;

    // Hub: the login hands over the entity (SetPXK).
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int SetDataMgrModule(IDeviceInfoComponent* component) override;
    int SetListener(ITreeDataMgrListener* listener) override;
    int SetPXK(Pavo::IPavoEntity* entity) override;
    void ClearAll() override;
    int SaveOwnerFile() override;
    bool IsFavouritesReadable() override;
    int SaveOwnerTempFile() override;
    int GetFavFromSvr() override;
    TreeDataNode* GetDevice(int mask1, int mask2, int treeKind) override;
    TreeDataNode* GetFavorite(int mask1, int mask2, int treeKind) override;
    TreeDataNode* GetHistory(int mask1, int mask2, int treeKind) override;
    void SetSortType(int type, int order, int mode) override;
    void SetDevSortMode(int mode) override;
    void DeleteItemNode(TreeDataNode* node) override;
    TreeDataNode* InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent, TreeDataNode** after) override;
    int ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item) override;
    int SetItemNode(TreeDataNode* node, TreeDataNode* parent, TreeDataNode** after) override;
    int ModifyItemNodeName(TreeDataNode* node, const std::string& name) override;
    int GetNodeItem(TreeDataNode* node, Device_Tree_Item* out) override;
    TreeDataNode* GetNodeParentPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodeFirstChildPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodePrevSiblingPtr(TreeDataNode* node) override;
    TreeDataNode* GetNodeNextSiblingPtr(TreeDataNode* node) override;
    void ClearTree() override;
    int UnInit() override;
    void SetHistoryTag(const char* tag) override;
    int UpdateHistory(std::vector<Device_Tree_Item_Chnl*> items) override;
    int SetClientInfo(IClientInfoSource* source) override;
    void ClearHistory() override;
    void SaveHistory() override;
    void SetHistoryLimit(int limit) override;
    int HistoryLimit() const { return int(m_historyLimit); }
    void LockTree() override;
    void UnlockTree() override;
    void SetFavChangeNotify(bool on) override;
    bool IsDeviceHasRight(const char* devId, int treeKind) override;
    bool IsChannelHasRight(const char* channelId, int itemType, int treeKind) override;
    void SetFavoriteRootName(const char* name) override;
    void GetNvrChnlIp(const char* channelId, std::string* out) override;
    ITreeDataMgrComponent* CreateTreeManager() override;
    void ReloadFavourites() override;

    // Device-information notices: queued for the worker thread.
    int OnStatusChange(const char* id, int nodeType, int status) override;
    int OnStatusChangeFromPcs(const char*, int, int) override { return 0; }
    int OnGroupChange(int type, const char* depCode) override;
    int OnDeviceChange(int type, const char* depCode, const char* devId, const char* devName,
                       const char* channels) override;
    int OnDeviceDeleteBatch(const char*) override { return 0; }
    int OnGrantChange() override;
    int OnUserDelete(int) override { return 0; }
    int OnBayBatDevStatus() override;

    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

    // Tests and benchmarks: wait until the worker has handled every queued message.
    bool WaitIdle(int timeoutMs);
    // The id the node index holds for a node, empty when unknown.
    std::string IdOfNode(TreeDataNode* node);
    std::string GetHistoryFileName();

private:
    struct Section;

    void Push(const TreeDataMsg& msg);
    void Handle(const TreeDataMsg& msg);
    void ResetTree();

    // Organisation read.
    bool ReadNodeToTree(const Zqo::DepInfo& dep, TreeDataNode* parent, int mask1, int mask2);
    bool ReadDeviceToTree(const Zqo::DeviceInfo& device, TreeDataNode* depNode, int mask1, int mask2);
    int ReadChannelSections(const Zqo::DeviceInfo& device, TreeDataNode* devNode, int storeStatus, int mask1,
                            int mask2);
    bool DeviceFilterPasses(const Zqo::DeviceInfo& device, int mask1, int mask2);
    bool AddEncoderChannel(const Zqo::EncChannelInfo& channel, int devState, TreeDataNode* parent, int mask1, int mask2,
                           int unitIndex, bool tell);
    TreeDataNode* AppendChannel(TreeDataNode* parent, const Zqo::ChannelInfo& channel, int itemType, int state,
                                int unitIndex);
    static int EncoderItemType(int cameraType);
    static int DeviceItemState(int itemType, int status);
    static void FillDeviceItem(Device_Tree_Item_Dev& item, const Zqo::DeviceInfo& device, int itemType);
    // Every channel of the device's units of one type (all units, or unit 0 only) with its
    // unit index, until visit returns false.
    static void ForEachUnitChannel(Zqo::DGroupParser* parser, const char* devId, int unitType, bool allUnits,
                                   const std::function<bool(Zqo::ChannelInfo&, int)>& visit);
    int ChannelState(const std::string& channelId);

    // Edits.
    TreeDataNode* InsertNode(const Device_Tree_Item& item, TreeDataNode* parent, TreeDataNode* after, bool tell);
    void IndexNode(TreeDataNode* node, const std::string& id, bool byId);
    void RemoveNodeTree(TreeDataNode* node);
    void CollectSubtree(TreeDataNode* node, std::vector<TreeDataNode*>& out);
    void DropIndexes(TreeDataNode* node);
    bool Known(TreeDataNode* node) const;
    TreeDataNode* FirstNodeOfId(const std::string& id);
    std::vector<TreeDataNode*> NodesOfId(const std::string& id);
    bool FavouritesTree() const { return (m_nShowMask1 & 0x8) != 0; }
    bool ShowRulesPass(const Device_Tree_Item& item) const;
    int SetNode(TreeDataNode* node, TreeDataNode* parent, TreeDataNode** after);
    TreeDataNode* Link(TreeDataNode* node, const char* name, TreeDataNode* TreeDataNode::*link);

    // Changes.
    int ChangeDeviceState(int status, const std::string& devId);
    int ChangeChnlState(const std::string& channelId);
    void HandleGroupChangeMsg(const TreeDataMsg& msg);
    void HandleDeviceChangeMsg(TreeDataMsg msg);
    void MoveDevice(const TreeDataMsg& msg);
    int MakeDeviceChannels(const Zqo::DeviceInfo& device, TreeDataNode* parent, int devStatus, bool added, bool tell);
    int AddedChannelState(const Zqo::ChannelInfo& c, int kindOrder, int devStatus, int devType);
    void InsertEncoderChannel(const Zqo::EncChannelInfo& channel, int devStatus, TreeDataNode* parent, int unitIndex);

    // Favourites.
    void ReloadFavorite();
    bool ReadFavNodeToTree(int mask1);
    TreeDataNode* AppendFolder(XMLDirectory* dir, TreeDataNode* parent);
    bool RecycleDirToTree(XMLDirectory* dir, TreeDataNode* node, int mask1);
    void ReadFavCameraToTree(XMLHistoryBase* entry, TreeDataNode* parent);
    void SaveNodeToFavorite(TreeDataNode* node, TreeDataNode* parent, XMLDirectory* parentDir);
    int FavouriteState(const std::string& channelId);

    // History.
    void MergeHistory(const std::vector<HistoryRecord>& records);
    void LoadHistoryList(const std::string& path);
    void ReadHistoryToTree();

    std::unique_ptr<CTreeData> m_pTreeData;
    IDeviceInfoComponent* m_pDataMgrModule = nullptr;
    ITreeDataMgrListener* m_pTreeCtrl = nullptr;
    IClientInfoSource* m_pClientInit = nullptr;
    Pavo::IPavoEntity* m_pEntity = nullptr;
    std::map<TreeDataNode*, std::string> m_mapNodeToId;
    std::map<std::string, TreeDataNode*> m_mapIdToNode;
    int m_nShowMask1 = 0;
    int m_nShowMask2 = 0;
    int m_nTreeKind = 0;
    qbx::DMutex m_treeLock;

    // Held while the SDK's callback sets the favourites text and queues its
    // message: text and message go together.
    std::mutex m_ownerTextLock;

    std::unique_ptr<XMLHistoryDoc> m_favDoc;
    qbx::DMutex m_favLock;
    std::string m_favRootName = "Favourite";
    int m_nDirIdCounter = 0;
    bool m_favChangeNotify = false;
    // The last favourites text from the server did not parse: not overwritten.
    bool m_favUnreadable = false;
    std::string m_historyTag;
    std::string m_historyFile;
    std::vector<HistoryRecord> m_history;
    size_t m_historyLimit = 20;
    // The list holds the file's records (since the last clear).
    bool m_historyLoaded = false;
    bool m_registered = false;
    // The worker: handles the queued messages one at a time.
    CTaskThread m_queue{"TreeDataManager"};
};

} // namespace Wyn
