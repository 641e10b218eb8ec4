#include "components/Query/CQueryComponent.h"

#include "components/DownUploadPic/IDownUploadPicComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

CQueryComponent::CQueryComponent()
    : m_holder([this]() -> std::shared_ptr<CQueryImp> {
          if (!m_sdk)
              return nullptr;
          auto e = std::make_shared<CQueryImp>(m_sdk, m_general);
          return e->Start() == 0 ? e : nullptr;
      })
{
}

CQueryComponent::~CQueryComponent()
{
    StopQuery();
}

int CQueryComponent::Attach(const HubComponents& hub)
{
    const int rc = SetPxkPlayBack(hub.entity);
    if (rc == 0)
        SetDownUploadPicComponent(hub.get<IDownUploadPicComponent>(HUB_PIC_TRANSFER));
    return rc;
}
void CQueryComponent::Detach()
{
    StopQuery();
    m_pictures = nullptr;
}

int CQueryComponent::SetPxkPlayBack(Pavo::IPavoEntity* entity)
{
    m_sdk = entity ? dynamic_cast<Pavo::IPavoPlayback*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PLAYBACK)) : nullptr;
    m_general = entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    if (!m_sdk) {
        QBX_ERROR("record query", "SetPxkPlayBack: no playback module");
        return -1;
    }
    return m_holder.Get() ? 0 : -1;
}

int CQueryComponent::SetDownUploadPicComponent(IDownUploadPicComponent* component)
{
    if (!m_holder.Peek())
        return -1;
    m_pictures = component;
    return 0;
}

IDownUploadPicComponent* CQueryComponent::DownUploadPicComponent() const
{
    return m_pictures;
}

void CQueryComponent::StopQuery()
{
    if (std::shared_ptr<CQueryImp> e = m_holder.Release())
        e->Stop();
}

int CQueryComponent::QueryRecord(const RecordQueryItem* items, int count)
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->QueryRecord(items, count) : COMP_BAD_ARGUMENT;
}

int CQueryComponent::QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                                     IQuerySubsscriber* subscriber)
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->QueryRecordDate(channelId, source, recordType, begin, end, subscriber) : COMP_BAD_ARGUMENT;
}

int CQueryComponent::QueryRecordTag(const RecordTagQuery* query)
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->QueryRecordTag(query) : COMP_BAD_ARGUMENT;
}

int CQueryComponent::QueryRecordLock(const RecordLockQuery* query)
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->QueryRecordLock(query) : COMP_BAD_ARGUMENT;
}

int CQueryComponent::QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber)
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->QueryAlarmRecord(alarmId, subscriber) : COMP_BAD_ARGUMENT;
}

int CQueryComponent::CanncelQueryRequest()
{
    std::shared_ptr<CQueryImp> e = m_holder.Peek();
    return e ? e->CanncelQueryRequest() : -1;
}

void CQueryComponent::SetQueryTimeout(int ms)
{
    if (std::shared_ptr<CQueryImp> e = m_holder.Peek())
        e->SetTimeout(ms);
}

} // namespace Wyn
