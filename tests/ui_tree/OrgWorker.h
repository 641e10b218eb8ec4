#pragma once
// A tree message worker on an SDK entity whose organisation store holds the
// text given; the organisation and the server's favourites are delivered as
// the SDK delivers them.

#include <cstring>
#include <string>

#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {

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
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
    bool idle = true; // every delivery was handled in time
};

} // namespace treetest
