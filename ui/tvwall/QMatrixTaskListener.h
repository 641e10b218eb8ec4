#pragma once
// Qt bridge of a TV-wall task listener: the component's calls (SDK thread)
// become queued signals.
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

signals:
    void SgnTaskNotify(int cmd, int result, int sequence, int wallId);
    void SgnNotifyTVWallInfo(int kind, uint32_t wallId);
};

} // namespace Wyn
