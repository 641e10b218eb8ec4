#pragma once
// The single settings the hub hands to some components.
#include "control/WynData/IHubComponent.h"

namespace Wyn {

class IAlarmAnalyseComponent : public IHubComponent {
public:
    // 1 switches alarm processing on, 0 off.
    virtual int SetProcessing(int on) = 0;
};

class IIvsDrawComponent : public IHubComponent {
public:
    virtual int SetPeopleCaptions(const char* peopleIn, const char* peopleOut) = 0;
};

class IDownloadComponent : public IHubComponent {
public:
    virtual int SetRecMaxSize(int size) = 0;
};

class IANPRMonitorComponent : public IHubComponent {
public:
    virtual int SetRefreshPause(int pause) = 0;
};

class ITreeMsgTransfer : public IHubComponent {
public:
    virtual int SetShowDepWithoutDev(bool show) = 0;
};

} // namespace Wyn
