#pragma once
// The tree data manager as the login and the tree windows use it.
#include <string>
#include <vector>

#include "hub/IHubComponent.h"

namespace Wyn {

class IDeviceInfoComponent;
class IClientInfoSource;
class ITreeDataMgrListener;
struct TreeDataNode;
struct Device_Tree_Item;
struct Device_Tree_Item_Chnl;

class ITreeDataMgrComponent : public IHubComponent {
public:
    virtual int SetDataMgrModule(IDeviceInfoComponent* component) = 0;
    virtual int SetListener(ITreeDataMgrListener* listener) = 0;
    virtual int SetPXK(Pavo::IPavoEntity* entity) = 0;
    virtual void ClearAll() = 0;
    // Stores the favourites tree as "favorite.xml" on the server (and a local copy).
    virtual int SaveOwnerFile() = 0;
    virtual int SaveOwnerTempFile() = 0;
    // False while the server's favourites text could not be read: storing the
    // favourites then would replace it.
    virtual bool IsFavouritesReadable() { return true; }
    // Asks for "favorite.xml": the request's sequence number or negative.
    virtual int GetFavFromSvr() = 0;
    virtual TreeDataNode* GetDevice(int mask1, int mask2, int treeKind) = 0;
    virtual TreeDataNode* GetFavorite(int mask1, int mask2, int treeKind) = 0;
    virtual TreeDataNode* GetHistory(int mask1, int mask2, int treeKind) = 0;
    virtual void SetSortType(int type, int order, int mode) = 0;
    virtual void SetDevSortMode(int mode) = 0;
    // Tree edits; listeners are told of each.
    virtual void DeleteItemNode(TreeDataNode* node) = 0;
    virtual TreeDataNode* InsertItemNode(const Device_Tree_Item& item, TreeDataNode* parent, TreeDataNode** after) = 0;
    virtual int ModifyItemNode(TreeDataNode* node, const Device_Tree_Item& item) = 0;
    virtual int SetItemNode(TreeDataNode* node, TreeDataNode* parent, TreeDataNode** after) = 0;
    virtual int ModifyItemNodeName(TreeDataNode* node, const std::string& name) = 0;
    virtual int GetNodeItem(TreeDataNode* node, Device_Tree_Item* out) = 0;
    virtual TreeDataNode* GetNodeParentPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodeFirstChildPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodePrevSiblingPtr(TreeDataNode* node) = 0;
    virtual TreeDataNode* GetNodeNextSiblingPtr(TreeDataNode* node) = 0;
    virtual void ClearTree() = 0;
    virtual int UnInit() = 0;
    virtual void SetHistoryTag(const char* tag) = 0;
    virtual int UpdateHistory(std::vector<Device_Tree_Item_Chnl*> items) = 0;
    // Where the server and user of the history file are read.
    virtual int SetClientInfo(IClientInfoSource* source) = 0;
    virtual void ClearHistory() = 0;
    virtual void SaveHistory() = 0;
    virtual void LockTree() = 0;
    virtual void UnlockTree() = 0;
    virtual void SetFavChangeNotify(bool on) = 0;
    virtual bool IsDeviceHasRight(const char* devId, int treeKind) = 0;
    virtual bool IsChannelHasRight(const char* channelId, int itemType, int treeKind) = 0;
    virtual void SetFavoriteRootName(const char* name) = 0;
    virtual void GetNvrChnlIp(const char* channelId, std::string* out) = 0;
    // Favourites trees: the favourites are read again from the shared
    // favourites text, replacing the tree; the listener is told.
    virtual void ReloadFavourites() {}
    // The most records the history keeps in its file and list (20 unless set; at least 1).
    virtual void SetHistoryLimit(int) {}
    // A further manager for one more tree, over the same entity, device
    // information and login as this one; the caller owns it. Null when this
    // kind of manager cannot make one.
    virtual ITreeDataMgrComponent* CreateTreeManager() { return nullptr; }
};

} // namespace Wyn
