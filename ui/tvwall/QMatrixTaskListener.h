#pragma once
// Qt bridge of a TV-wall task listener: the component's calls (SDK thread)
// become signals; the two selection notices come on the caller's thread.
#include <QObject>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace Wyn {

class QMatrixTaskListener : public QObject, public IMatrixTaskListener {
    Q_OBJECT
public:
    explicit QMatrixTaskListener(QObject* parent) : QObject(parent) {}
    int TaskNotify(int cmd, int result, int sequence, int wallId) override
    {
        emit SgnTaskNotify(cmd, result, sequence, wallId);
        return 0;
    }
    int NotifyTVWallInfo(int kind, int wallId) override
    {
        emit SgnNotifyTVWallInfo(kind, uint32_t(wallId));
        return 0;
    }
    int TaskUpdateNotify(int kind, int wallId, int taskId) override
    {
        emit sgnTaskUpdateNotify(kind, wallId, taskId);
        return 0;
    }
    int UpdateTVWallInfo(int wallId) override
    {
        emit sgnUpdateTVWallInfo(wallId);
        return 0;
    }
    int UpdateTVTaskInfo(int wallId, int taskId) override
    {
        emit sgnUpdateTVTaskInfo(wallId, taskId);
        return 0;
    }

signals:
    void SgnTaskNotify(int cmd, int result, int sequence, int wallId);
    void SgnNotifyTVWallInfo(int kind, uint32_t wallId);
    void sgnTaskUpdateNotify(int kind, int wallId, int taskId);
    void sgnUpdateTVWallInfo(int wallId);
    void sgnUpdateTVTaskInfo(int wallId, int taskId);
};

} // namespace Wyn
