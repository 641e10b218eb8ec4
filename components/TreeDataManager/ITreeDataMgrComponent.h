#pragma once
// The tree data manager as the login and the tree windows use it.
#include <vector>

#include "control/WynData/IHubComponent.h"

namespace Wyn {

class IDeviceInfoComponent;
class IClientInitComponent;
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
    // Asks for "favorite.xml": the request's sequence number or negative.
    virtual int GetFavFromSvr() = 0;
    virtual TreeDataNode* GetDevice(int mask1, int mask2, int treeKind) = 0;
    virtual TreeDataNode* GetFavorite(int mask1, int mask2, int treeKind) = 0;
    virtual TreeDataNode* GetHistory(int mask1, int mask2, int treeKind) = 0;
    virtual void ClearTree() = 0;
    virtual int UnInit() = 0;
    virtual void SetHistoryTag(const char* tag) = 0;
    virtual int UpdateHistory(std::vector<Device_Tree_Item_Chnl*> items) = 0;
    virtual int SetClientInfo(IClientInitComponent* component) = 0;
    virtual void ClearHistory() = 0;
    virtual void LockTree() = 0;
    virtual void UnlockTree() = 0;
};

} // namespace Wyn
