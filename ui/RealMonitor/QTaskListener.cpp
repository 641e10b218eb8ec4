#include "ui/RealMonitor/QTaskListener.h"

namespace Wyn {

namespace {
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

int QTaskListener::OnOpenVideo(const char* cameraId, int streamType, int wndIndex)
{
    emit sgnOnOpenVideo(utf8(cameraId), streamType, wndIndex);
    return 0;
}

int QTaskListener::OnSpliteWindow(SmartWnd_SplitInfo_t info)
{
    emit sgnOnSpliteWindow(info);
    return 0;
}

int QTaskListener::OnSpliteWindow(int count)
{
    emit sgnOnSpliteWindow(count);
    return 0;
}

int QTaskListener::OnRecoverWindow()
{
    emit sgnOnRecoverWindow();
    return 0;
}

int QTaskListener::OnGetPlayWndInfo(int wndIndex, int* videoSwitch)
{
    emit sgnOnGetPlayWndInfo(wndIndex, videoSwitch ? *videoSwitch : 0);
    return 0;
}

int QTaskListener::OnCloseAllWnd()
{
    emit sgnOnCloseAllWnd();
    return 0;
}

int QTaskListener::OnTaskNotify(int taskId, int type, void* userData, const char* projName)
{
    emit sgnOnTaskNotify(taskId, type, userData, utf8(projName));
    return 0;
}

int QTaskListener::OnProjNotify(const char* projName, int type, void* userData)
{
    emit sgnOnProjNotify(utf8(projName), type, userData);
    return 0;
}

} // namespace Wyn
