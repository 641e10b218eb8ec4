// Registers the face detection, face-library and intelligent-video data requests; their
// answers travel as the generic message.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUFaceData.h"

void RegisterFaceMessages()
{
    RegisterRequestClass<CFLCUFaceCongnitionRegRequest>();
    RegisterRequestClass<CFLCUStartFindFaceRequest>();
    RegisterRequestClass<CFLCUGetIvsfAlarmPicRequest>();
    RegisterRequestClass<CFLCUDetectFaceRequest>();
}
