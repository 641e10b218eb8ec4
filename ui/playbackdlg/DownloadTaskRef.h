#pragma once
// A download task held by a table row: the row keeps the task alive for as
// long as it carries it.
#include <QMetaType>
#include <QStandardItem>

#include "components/Download/DownloadRecords.h"

namespace Wyn {

struct DownloadTaskRef {
    qbx::DRef<PlayBackCtrl_DownLoad_Info> task;
};

// The task of a row's first item (user role), or null.
inline PlayBackCtrl_DownLoad_Info* TaskOfItem(const QStandardItem* item);

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::DownloadTaskRef)

namespace Wyn {

inline PlayBackCtrl_DownLoad_Info* TaskOfItem(const QStandardItem* item)
{
    if (!item)
        return nullptr;
    const QVariant v = item->data(Qt::UserRole);
    return v.canConvert<DownloadTaskRef>() ? v.value<DownloadTaskRef>().task.get() : nullptr;
}

inline void SetItemTask(QStandardItem* item, PlayBackCtrl_DownLoad_Info* task)
{
    item->setData(QVariant::fromValue(DownloadTaskRef{qbx::DRef<PlayBackCtrl_DownLoad_Info>(task)}), Qt::UserRole);
}

} // namespace Wyn

#include "components/Download/RecordfileInfo.h"

namespace Wyn {

// A record file held by a row of the by-file window.
struct RecordfileRef {
    qbx::DRef<RecordfileInfo> record;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::RecordfileRef)
