#include "ui/query/QQueryLocalResImp.h"

#include "components/picaccess/IPicAccessComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

void QQueryLocalResImp::SetAccessComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records)
{
    m_pPictures = pictures;
    m_pRecords = records;
}

int QQueryLocalResImp::Query(QueryCondBase* cond)
{
    auto* local = dynamic_cast<QueryLocalResCond*>(cond);
    if (!local)
        return -1;
    PicCaptureInfoSet pictures;
    RecordInfoSet records;
    const int type = local->nSearchType;
    if ((type == 0 || type == 2) && m_pPictures) {
        PicQueryCondition q;
        q.nStartTime = local->nBeginTime;
        q.nEndTime = local->nEndTime;
        // The catalogue binds both texts as parameters; they are only cut here.
        CopyUtf8Cut(local->szRemark, q.szRemark, sizeof q.szRemark);
        CopyUtf8Cut(local->szCaptureReason, q.szCatchReason, sizeof q.szCatchReason);
        q.channelIds = local->channelIds;
        if (m_pPictures->QueryPicInfo(&q, &pictures) != 0)
            QCommon::ShowMessageBox(nullptr, tr("query local picture failed!"), QCommon::MsgOk);
    }
    if ((type == 1 || type == 2) && m_pRecords) {
        ResQueryCondition q;
        q.nStartTime = local->nBeginTime;
        q.nEndTime = local->nEndTime;
        q.ids = local->channelIds;
        if (m_pRecords->QueryRecordInfo(&q, &records) != 0)
            QCommon::ShowMessageBox(nullptr, tr("query local record failed!"), QCommon::MsgOkCancel);
    }
    if (auto* subscriber = dynamic_cast<QQuerySubsscriber*>(local->pSubscriber))
        subscriber->QueryLocalResNotify(pictures, records, type);
    return 0;
}

} // namespace Wyn
