#pragma once
// A tree message worker on an SDK entity whose organisation store holds the
// text given; the organisation and the server's favourites are delivered as
// the SDK delivers them.

#include <cstring>
#include <string>

#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {

// The store's cameras of the favourites: Gate (900$1$0$0) and Yard (901$1$0$0),
// and a camera whose channel has no name (902$1$0$0).
inline const char* const kFavOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ"><Device id="900"/><Device id="901"/><Device id="902"/></Department>
  <Devices>
    <Device id="900" type="65538" name="Gate camera" status="1"><UnitNodes type="1" index="0">
      <Channel id="900$1$0$0" name="Gate" channelType="1"/></UnitNodes></Device>
    <Device id="901" type="65538" name="Yard camera" status="1"><UnitNodes type="1" index="0">
      <Channel id="901$1$0$0" name="Yard" channelType="1"/></UnitNodes></Device>
    <Device id="902" type="65538" name="Nameless camera" status="1"><UnitNodes type="1" index="0">
      <Channel id="902$1$0$0" name="" channelType="1"/></UnitNodes></Device>
  </Devices>
</Organization>
)XML";

struct OrgWorker {
    explicit OrgWorker(const std::string& orgText)
    {
        entity = NewOrgEntity(orgText.c_str());
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
        Deliver(new Pavo::GetGroupMsg);
    }
    ~OrgWorker()
    {
        worker->UnInit();
        worker->release();
        ReleaseOrgEntity(entity);
    }
    template <class M>
    void Deliver(M* m)
    {
        Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, m, worker);
        m->release();
        idle = worker->WaitIdle(5000) && idle;
    }
    // The server answers the favourites file.
    void ServerFavourites(const char* text)
    {
        auto* m = new Pavo::GetOwnerFileMsg;
        qbx::DStr::strcpy_x(m->fileName, sizeof m->fileName, "favorite.xml");
        m->data.assign(text, text + strlen(text) + 1);
        m->dataLen = int(strlen(text));
        Deliver(m);
    }
    // The server tells a device's or a channel's status (1 online, 2 offline).
    void DeviceStatus(const char* id, int status)
    {
        auto* m = new Pavo::DevStatusNotifyMsg;
        qbx::DStr::strcpy_x(m->szDeviceId, sizeof m->szDeviceId, id);
        m->nStatus = uint8_t(status);
        Deliver(m);
    }
    void ChannelStatus(const char* id, int status)
    {
        auto* m = new Pavo::ChnlStatusNotifyMsg;
        qbx::DStr::strcpy_x(m->szChannelId, sizeof m->szChannelId, id);
        m->nStatus = status;
        Deliver(m);
    }
    // The server tells an organisation change (kind and text as the SDK gives them).
    void OrgChange(int kind, const char* text)
    {
        auto* m = new Pavo::OrgChangeMsg;
        m->changeKind = kind;
        qbx::DStr::strcpy_x(m->changeText, sizeof m->changeText, text);
        Deliver(m);
    }
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
    bool idle = true; // every delivery was handled in time
};

// Unregisters a tree window from its worker when it goes out of scope: declared
// after the worker, the window leaves it before the worker goes.
struct LeaveWorker {
    explicit LeaveWorker(Wyn::QDeviceTreeWnd* w) : wnd(w) {}
    ~LeaveWorker()
    {
        if (wnd)
            wnd->UnregisterTreeListener();
    }
    Wyn::QDeviceTreeWnd* wnd;
};

} // namespace treetest
