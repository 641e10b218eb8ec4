// Registers the face detection, face-library and intelligent-video data
// requests, with the answers that have a class of their own.
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUFaceData.h"

void RegisterFaceMessages()
{
    RegisterRequestClass<CFLCUFaceCongnitionRegRequest>();
    RegisterMessageClasses<CFLCUStartFindFaceRequest, CFLCUStartFindFaceReponese>();
    RegisterMessageClasses<CFLCUGetIvsfAlarmPicRequest, CFLCUGetIvsfAlarmPicResponse>();
    RegisterMessageClasses<CFLCUDetectFaceRequest, CFLCUDetectFaceResponse>();
}
