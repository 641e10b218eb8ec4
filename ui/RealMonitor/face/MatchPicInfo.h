#pragma once
// One face-recognition result: the pictures written for it, the best
// candidate's person data and the video it came from.
#include <QMetaType>
#include <string>

namespace Wyn {

struct MatchPicInfo {
    std::string strDetectPic;
    std::string strCandidatePic[3];
    std::string strIdCode;
    std::string strSex;
    std::string strName;
    std::string strDeviceName;
    std::string strChannelName;
    std::string strCameraId;
    unsigned char bySimilarity[5] = {};
    long long nTime = 0;
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::MatchPicInfo*)
