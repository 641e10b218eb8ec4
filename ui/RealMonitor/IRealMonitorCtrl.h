#pragma once
// Settings interface of the live-view modules.
#include <QString>

namespace Wyn {

class IRealMonitorCtrl {
public:
    virtual ~IRealMonitorCtrl() = default;
    virtual int SetSplitNum(int n) = 0;
    virtual int SetAutoAdapt(bool on) = 0;
    virtual int SetStreamType(int type) = 0;
    virtual int SetPlayMode(int mode) = 0;
    virtual int SetConnectType(int type) = 0;
    virtual int SetDelayTime(int t) = 0;
    virtual int SetPtzBtnShow(bool on) = 0;
    virtual int SetShowFps(bool on) = 0;
    virtual int SetShowErrorInfo(bool on) = 0;
    virtual int SetRecordMaxTime(int t) = 0;
    virtual int SetRecordPath(QString path) = 0;
    virtual int SetMultiCast(bool on) = 0;
};

} // namespace Wyn
