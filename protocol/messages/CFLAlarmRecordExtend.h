#pragma once
// "AlarmRecordExtend" (2029): extends an alarm recording of a camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAlarmRecordExtendRequest : public CuKvRequest<CFLAlarmRecordExtendRequest> {
public:
    CFLAlarmRecordExtendRequest();
    void bind(CuFieldSet& fs);

    int64_t planid = 0;
    int64_t extendtime = 0;
    char cameraId[64] = {0};
    char alarmCode[64] = {0};
};

// The same four fields, every element optional.
class CFLAlarmRecordExtendResponse : public CuXmlResponse<CFLAlarmRecordExtendResponse> {
public:
    CFLAlarmRecordExtendResponse();
    void bind(CuFieldSet& fs);

    int64_t planid = 0;
    int64_t extendtime = 0;
    char cameraId[64] = {0};
    char alarmCode[64] = {0};
};
