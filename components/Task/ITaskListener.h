#pragma once
// What the task component asks of a video grid and tells its users. Called
// with the component's listener lock held, on its worker thread or on the
// caller's thread: implementations only copy their arguments and post.
#include "components/Common/SmartWndSplitInfo.h"

namespace Wyn {

// Notification types of OnTaskNotify and OnProjNotify.
enum TaskNotifyType {
    TASK_NOTIFY_ADDED = 0,
    TASK_NOTIFY_MODIFIED = 1,
    TASK_NOTIFY_DELETED = 2,
    TASK_NOTIFY_IMPORTED = 3,
    TASK_NOTIFY_STARTED = 4,
    TASK_NOTIFY_STOPPED = 5,
    TASK_NOTIFY_UPLOADED = 6,      // the platform answered the upload of "task.xml"
    TASK_NOTIFY_FILE_RECEIVED = 7, // the platform's "task.xml" was read
    TASK_NOTIFY_SCHEME_UPLOADED = 13,
    TASK_NOTIFY_PAUSED = 14,
    TASK_NOTIFY_RESUMED = 15,
    PROJ_NOTIFY_ADDED = 16,
    PROJ_NOTIFY_MODIFIED = 17,
    PROJ_NOTIFY_DELETED = 18,
    PROJ_NOTIFY_STARTED = 19,
    PROJ_NOTIFY_STOPPED = 20,
};

class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    // Open a channel with a stream type in a window (0-based).
    virtual int OnOpenVideo(const char* channelId, int streamType, int wndIndex)
    {
        (void)channelId;
        (void)streamType;
        (void)wndIndex;
        return 0;
    }
    // Lay the grid out in a custom split.
    virtual int OnSpliteWindow(SmartWnd_SplitInfo_t split)
    {
        (void)split;
        return 0;
    }
    // Lay the grid out for a window count.
    virtual int OnSpliteWindow(int wndCount)
    {
        (void)wndCount;
        return 0;
    }
    // Give the grid back the layout it had before the task.
    virtual int OnRecoverWindow() { return 0; }
    // Set *playing to 1 when the window plays; it comes in as 1.
    virtual int OnGetPlayWndInfo(int wndIndex, int* playing)
    {
        (void)wndIndex;
        (void)playing;
        return 0;
    }
    virtual int OnCloseAllWnd() { return 0; }
    // projName may be null.
    virtual int OnTaskNotify(int taskId, int type, void* userData, const char* projName)
    {
        (void)taskId;
        (void)type;
        (void)userData;
        (void)projName;
        return 0;
    }
    virtual int OnProjNotify(const char* projName, int type, void* userData)
    {
        (void)projName;
        (void)type;
        (void)userData;
        return 0;
    }
};

} // namespace Wyn
