#pragma once
// Holder of the record-query engine, the component the hub creates.
#include "components/Common/CEngineHolder.h"
#include "components/Query/CQueryImp.h"
#include "components/Query/IQueryComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class IDownUploadPicComponent;

class CQueryComponent : public IQueryComponent, public IHubComponent {
public:
    CQueryComponent();
    ~CQueryComponent() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int SetPxkPlayBack(Pavo::IPavoEntity* entity) override;
    // The picture up/download component the hub hands over; -1 without engine.
    int SetDownUploadPicComponent(IDownUploadPicComponent* component);
    IDownUploadPicComponent* DownUploadPicComponent() const;
    void StopQuery() override;
    int QueryRecord(const RecordQueryItem* items, int count) override;
    int QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                        IQuerySubsscriber* subscriber) override;
    int QueryRecordTag(const RecordTagQuery* query) override;
    int QueryRecordLock(const RecordLockQuery* query) override;
    int QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber) override;
    int CanncelQueryRequest() override;
    void SetQueryTimeout(int ms) override;

private:
    Pavo::IPavoPlayback* m_sdk = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    IDownUploadPicComponent* m_pictures = nullptr;
    CEngineHolder<CQueryImp> m_holder;
};

} // namespace Wyn
