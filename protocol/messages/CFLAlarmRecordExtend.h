#pragma once
// "AlarmRecordExtend" (2029): extends an alarm recording of a camera.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"
#include "protocol/messages/CuXmlHelperResponse.h"

class CFLAlarmRecordExtendRequest : public CuUrlRequest {
public:
    CFLAlarmRecordExtendRequest();
    void bind(CuFieldSet& fs) override;

    int64_t planid = 0;
    int64_t extendtime = 0;
    char cameraId[64] = {0};
    char alarmCode[64] = {0};
};

// The same four fields; a missing element reads 0 or empty.
class CFLAlarmRecordExtendResponse : public CuXmlHelperResponse {
public:
    CFLAlarmRecordExtendResponse();
    void bind(CuFieldSet& fs) override;

    int64_t planid = 0;
    int64_t extendtime = 0;
    char cameraId[64] = {0};
    char alarmCode[64] = {0};
};
