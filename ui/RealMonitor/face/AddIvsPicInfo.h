#pragma once
// One face alarm for the face picture writer (message type 0); its picture
// data waits in the writer's block pool under nPicBlockId.
#include <string>

#include "qbx/DMessage.h"

namespace Wyn {

class AddIvsPicInfo : public qbx::DMessage {
public:
    static const int kType = 0;
    static const int kAlarmDataSize = 204800;

    AddIvsPicInfo() : qbx::DMessage(kType) {}

    std::string strCameraId;
    std::string strDeviceName;
    std::string strChannelName;
    int nAlarmType = 0;
    int nPicBlockId = -1;
    long long nTime = 0;
    unsigned char alarmData[kAlarmDataSize] = {};

protected:
    ~AddIvsPicInfo() override = default;
};

} // namespace Wyn
