#pragma once
// Listener of the face picture writer; both calls run on the writer's thread
// and their pointers are valid only during the call.
namespace Wyn {

struct MatchPicInfo;

class CIvsAlarmListen {
public:
    virtual ~CIvsAlarmListen() = default;
    virtual void OnFaceNotify(const char* cameraId, const char* picturePath) = 0;
    virtual void OnMatchNotify(MatchPicInfo* info) = 0;
};

} // namespace Wyn
