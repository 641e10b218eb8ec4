#pragma once
// Task bridge of the live view: task component calls become signals.
#include <QMetaType>
#include <QObject>
#include <QString>

#include "components/Task/ITaskComponent.h"

Q_DECLARE_METATYPE(Wyn::SmartWnd_SplitInfo_t)

namespace Wyn {

class QTaskListener : public QObject, public ITaskListener {
    Q_OBJECT
public:
    explicit QTaskListener(QObject* parent = nullptr) : QObject(parent) {}

    bool Flag() const { return m_flag; }
    void SetFlag(bool on) { m_flag = on; }

    int OnOpenVideo(const char* cameraId, int streamType, int wndIndex) override;
    int OnSpliteWindow(SmartWnd_SplitInfo_t info) override;
    int OnSpliteWindow(int count) override;
    int OnRecoverWindow() override;
    int OnGetPlayWndInfo(int wndIndex, int* videoSwitch) override;
    int OnCloseAllWnd() override;
    int OnTaskNotify(int taskId, int type, void* userData, const char* projName) override;
    int OnProjNotify(const char* projName, int type, void* userData) override;

signals:
    void sgnOnOpenVideo(QString strCameraId, int nStreamType, int nWndIndex);
    void sgnOnSpliteWindow(Wyn::SmartWnd_SplitInfo_t splitInfo);
    void sgnOnSpliteWindow(int nWndCount);
    void sgnOnRecoverWindow();
    void sgnOnGetPlayWndInfo(int nWndIndex, int nVideoSwitch);
    void sgnOnCloseAllWnd();
    void sgnOnTaskNotify(int taskID, int type, void* pUserData = nullptr, QString strProjName = QString());
    void sgnOnProjNotify(QString strrProjName, int nType, void* pUserData = nullptr);

private:
    bool m_flag = false;
};

} // namespace Wyn
