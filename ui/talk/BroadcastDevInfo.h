#pragma once
// One device of the talk module's broadcast list.
#include <QString>

namespace Wyn {

struct BroadcastDevInfo {
    enum State { NotOpened = 0, Requesting, Opened, FailToOpen, TalkException, Offline, NoRight };

    QString strDevId;
    QString strDevName;
    QString strLocation; // the device's own address, else its access address
    int nDevType = -1;
    int nPort = -1;
    int nSessionId = -1;
    bool bSoundOn = false;
    int nTalkType = 1;
    int nState = NotOpened;
};

} // namespace Wyn
