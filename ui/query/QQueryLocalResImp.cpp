#include "ui/query/QQueryLocalResImp.h"

#include "ui/common/QCommon.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

void QQueryLocalResImp::SetAccessComponents(ILocalPicQuery* pictures, ILocalRecordQuery* records)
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
        LocalPicQuery q;
        q.beginTime = local->nBeginTime;
        q.endTime = local->nEndTime;
        char cut[256];
        CopyUtf8Cut(local->szRemark, cut, sizeof cut);
        q.remark = cut;
        CopyUtf8Cut(local->szCaptureReason, cut, sizeof cut);
        q.captureReason = cut;
        q.channelIds = local->channelIds;
        if (m_pPictures->QueryPictures(q, pictures) != 0)
            QCommon::ShowMessageBox(nullptr, tr("query local picture failed!"), 1);
    }
    if ((type == 1 || type == 2) && m_pRecords) {
        LocalRecordQuery q;
        q.beginTime = local->nBeginTime;
        q.endTime = local->nEndTime;
        q.channelIds = local->channelIds;
        if (m_pRecords->QueryRecords(q, records) != 0)
            QCommon::ShowMessageBox(nullptr, tr("query local record failed!"), 3);
    }
    if (auto* subscriber = dynamic_cast<QQuerySubsscriber*>(local->pSubscriber))
        subscriber->QueryLocalResNotify(pictures, records, type);
    return 0;
}

} // namespace Wyn
