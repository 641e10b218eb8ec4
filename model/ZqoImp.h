#pragma once
// Organisation store: two department trees, the device table with units and
// channels, and the device-id indexes, all under one re-entrant mutex.
// Every operation returns 0 (or a count) on success and -1 for "not found",
// and hands out copies only.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "model/ChannelInfo.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"
#include "model/ZqoDep.h"
#include "model/ZqoDepthCut.h"
#include "model/ZqoDevMgr.h"
#include "model/ZqoElemTree.h"
#include "qbx/DMutex.h"
#include "qbx/DStr.h"

namespace Zqo {

class ZqoSplitParse;

enum {
    ZQO_ERR_PARAM = -101, // null path or buffer
    ZQO_ERR_XML = -102,   // malformed XML, unreadable or unwritable file
};

class ZqoImp {
public:
    ZqoImp();
    virtual ~ZqoImp();
    ZqoImp(const ZqoImp&) = delete;
    ZqoImp& operator=(const ZqoImp&) = delete;

    // Loading and saving.
    // Parses buffer (in place: it may be modified); forceRoot 1 files the first
    // department under "001" whatever its code.
    int LoadBuffer(char* buffer, int length, int forceRoot);
    // The same for a text of the caller's that is not read afterwards: it is
    // emptied, its memory given back, once the load no longer reads it (a
    // large one as soon as its devices are in the store), at the latest on
    // return. Given again, which fills the text anew as it came, a large
    // text's pages also go as its devices are read; should it then have to
    // be parsed whole after all, again fills it first (false: the load fails
    // as an unreadable text does).
    int LoadText(std::string& text, int forceRoot, const std::function<bool(std::string&)>& again = nullptr);
    int LoadFile(const char* path);
    int SaveFile(const char* path);
    int SaveToString(qbx::DStr& out);
    void Clear();

    // Departments of the first tree.
    int GetDepInfo(const char* code, DepInfo& out);
    int GetRootDepInfo(DepInfo& out);
    int GetDepModifyTime(const char* code, qbx::DStr& out);
    int GetParentDepCode(const char* code, qbx::DStr& out);
    int IsPlatformDep(const char* code, bool& flag);
    int GetDepChildCount(const char* code, int kind);
    int GetSubDepInfo(const char* code, int pos, DepInfo& out);
    int GetSubDepInfoInOrder(const char* code, int pos, DepInfo& out);
    int GetDepChildId(const char* code, int pos, int flag, qbx::DStr& out);
    int GetChnlPrePoint(const char* code, const char* chnlId, int& out);
    int GetChnlSortInfo(const char* code, const char* chnlId, int& prePoint, int& sort);
    int GetDepCustomer(const char* code, DepCustomerInfo& out);
    int GetDepNet(const char* code, DepNetInfo& out);
    int GetDevIdCount();
    int GetDevIdList(qbx::DStr* array, int n);
    int AddDepChild(const char* code, int kind, const char* id);
    int RemoveDepChild(const char* code, int kind, const char* id);
    int SetDepName(const char* code, const DepInfo& info);
    int NewChildDepCode(const char* code, qbx::DStr& out);

    // Departments of the second tree.
    int GetRootDepInfo2(DepInfo& out);
    int GetDepInfo2(const char* code, DepInfo& out);
    int GetParentDepCode2(const char* code, qbx::DStr& out);
    int GetDepChildCount2(const char* code, int kind);
    int GetSubDepInfo2(const char* code, int pos, DepInfo& out);
    int GetDepChildId2(const char* code, int pos, int flag, qbx::DStr& out);
    int AddDep2(const char* code, const char* parentCode);
    int RemoveDep2(const char* code, const char* parentCode);

    // Devices.
    int GetDeviceInfo(DeviceInfo* out, const char* devId);
    int GetDeviceStatus(const char* devId, int* out);
    int SetDeviceStatus(const char* devId, int status);
    int AddDevice(const DeviceInfo& info, qbx::DStr& outId);
    int RemoveDevice(const char* devId);
    int GetDevIdByIpPort(const char* ip, int port, qbx::DStr& out);

    // Units.
    int GetUnitCount(const char* devId, int unitType, int& out);
    int GetChnlCount(const char* devId, int unitType, int unitIndex);
    int GetUnitChnlNum(const char* devId, int unitType, int unitIndex);
    int GetUnitStreamType(const char* devId, int unitType, int unitIndex);
    int GetEncUnitSubType(const char* devId, int unitIndex, int& out);
    int SetEncUnitSubType(const char* devId, int unitIndex, int value);
    int GetUnitSubType(const char* devId, int unitIndex, int& out, int unitType);
    int GetZeroChnEncode(const char* devId, int unitIndex, int& out);
    int GetAssociatedDevCode(const char* devId, int unitIndex, qbx::DStr& out);
    int GetDoorController(const char* devId, int unitIndex, int& out);
    int GetFingerprintValidate(const char* devId, int unitIndex, int& out);
    int GetVoiceUnitInfo(const char* devId, int unitIndex, qbx::DStr& ip, int& port, int& statusport,
                         qbx::DStr& clientip);
    int GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo& out);

    // Channels of a unit's first list.
    int GetChnlInfo(ChannelInfo* out, const char* chnlId);
    int GetChnlInfoByPos(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out);
    int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* out);
    int SetChnlInfo(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* record);
    int GetChnlStatus(const char* chnlId, int& out);
    int SetChnlStatus(const char* chnlId, int status);
    bool IsExist(const char* id, int flag);

    // Channels of the second (checkpoint) list of unit index 0.
    int GetSecondChnlCount(const char* devId, int unitType);
    int GetSecondChnlInfo(const char* devId, int unitType, int pos, ChannelInfo* out, int size);
    int GetSecondChnlInfoById(const char* chnlId, ChannelInfo* out, int size);
    int GetSecondChnlStatus(const char* chnlId, int& out);
    int SetSecondChnlStatus(const char* chnlId, int status);
    bool IsExistInSecondList(const char* id, int flag);

    bool IsSecondTreeLoaded();
    // Departments the loads since the last Clear left out for their depth.
    DepthCut GetDepthCut();
    qbx::DMutex& Mutex() { return m_mutex; }

private:
    ZqoDep* FindDep1(const char* code);
    ZqoDep* FindDep2(const char* code);
    ZqoDep* FindDepEither(const char* code);
    ZqoDevUnit* FindUnit(const char* devId, int unitType, int unitIndex);
    // Device and unit of a channel id: unit type from the id, unit index from
    // the id (or fixed when unitIndex >= 0).
    ZqoDevUnit* UnitOfChnl(const char* chnlId, int unitType, int fixedIndex);
    // The device an id names: the id itself when flag is set, else its device part.
    ZqoDevice* DeviceOfId(const char* id, int flag);
    int ParentDepCode(ZqoDep* root, const char* code, qbx::DStr& out);
    int ChildCount(ZqoDep* dep, int kind);
    int ChildId(ZqoDep* dep, int pos, int flag, qbx::DStr& out);
    static int CopyChannel(const ZqoChnl* chnl, int unitType, ChannelInfo* out);
    static int CopySecondChannel(const ZqoChnl* chnl, int unitType, ChannelInfo* out, int size);
    // deviceLists, when given, hold the device elements in place of the
    // children of "Devices" (see ZqoSplitParse).
    int ReadDocument(pugi::xml_document& doc, int forceRoot, bool secondTree,
                     const std::vector<pugi::xml_node>* deviceLists = nullptr);
    // Reads the department trees of a document from flat elements (null
    // where absent): tree1 holds dep1; deep: elements may lie deeper than
    // the trees keep.
    void ReadTrees(ZqoElemTree& tree1, const ZqoElem& dep1, const ZqoElem& dep2, bool deep, int forceRoot,
                   bool secondTree);
    // One-thread load of a large document whose device elements are read
    // piece by piece (see ZqoSplitParse); false, with the store unchanged,
    // when the document is to be parsed whole.
    // What a load may do with a text of the caller's; each is optional.
    struct TextHooks {
        std::function<void()> done;              // the text is read no more
        std::function<void(size_t)> readTo;      // nor its bytes before the offset, unless parsed whole after all
        std::function<bool(char*&, int&)> whole; // the text whole again for a whole parse; false when it is not
    };
    int Load(char* buffer, int length, int forceRoot, const TextHooks* hooks);
    bool LoadStreamed(ZqoSplitParse& split, const char* buffer, size_t length, int forceRoot, const TextHooks* hooks);

    ZqoDevIdIndex m_index1;
    ZqoDevIdIndex m_index2;
    ZqoDepRef m_root1;
    ZqoDepRef m_root2;
    ZqoDevMgr m_devMgr;
    qbx::DMutex m_mutex;
    bool m_secondTreeLoaded = false;
    // Under a lock of its own: read at login while a tree may hold the store long.
    std::mutex m_depthCutLock;
    DepthCut m_depthCut;
};

} // namespace Zqo
