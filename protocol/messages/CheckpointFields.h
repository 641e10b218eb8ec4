#pragma once
// Field groups shared by the alarm, checkpoint alarm and watch-list messages.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// The head pairs of an alarm, "type" to "id", of any class holding them
// (their widths differ by message).
template <class A>
void cuBindAlarmHead(CuFieldSet& fs, A& a)
{
    fs.add("type", a.type);
    fs.add("status", a.status);
    fs.add("channelno", a.channelno);
    fs.add("alarmLevel", a.alarmLevel);
    fs.add("alarmTime", a.alarmTime);
    fs.add("devtype", a.devtype);
    fs.add("id", a.id);
}

// The six picture paths "img0Path" to "img5Path" of any class holding them
// (their widths differ by message).
template <class P>
void cuBindImagePaths(CuFieldSet& fs, P& p)
{
    fs.add("img0Path", p.img0Path);
    fs.add("img1Path", p.img1Path);
    fs.add("img2Path", p.img2Path);
    fs.add("img3Path", p.img3Path);
    fs.add("img4Path", p.img4Path);
    fs.add("img5Path", p.img5Path);
}

// What, where and when of an alarm raised on a channel.
struct CuAlarmHead {
    uint32_t type = 0;
    uint8_t status = 0;
    uint32_t channelno = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    char id[64] = {0};

    void bindAlarmHead(CuFieldSet& fs);
};

// The head of a system alarm, "id" to "alarmTime".
struct CuSystemAlarmHead {
    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t subType = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;

    void bindSystemHead(CuFieldSet& fs)
    {
        fs.add("id", id);
        fs.add("type", type);
        fs.add("status", status);
        fs.add("subType", subType);
        fs.add("alarmLevel", alarmLevel);
        fs.add("alarmTime", alarmTime);
    }
};

// The fields of an intelligent-video alarm: the alarm head and "alarmSeq".
struct CuIvsAlarmHead {
    uint32_t channelno = 0;
    char id[64] = {0};
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    uint32_t alarmSeq = 0;
};

// A checkpoint alarm's head with the picture server's addresses.
struct CheckpointAlarmHead : CuAlarmHead {
    char ptsIp[64] = {0};
    char ptsIpy[64] = {0};

    void bindHead(CuFieldSet& fs);
};

// The pictures of a checkpoint alarm and its message text.
struct CheckpointPictures {
    char img0Path[1024] = {0};
    char img1Path[1024] = {0};
    char img2Path[1024] = {0};
    char img3Path[1024] = {0};
    char img4Path[1024] = {0};
    char img5Path[1024] = {0};
    uint32_t picPort = 0;
    uint32_t picPorty = 0;
    char message[4096] = {0};

    void bindPictures(CuFieldSet& fs);
    // The picture paths keep at most 255 bytes of what arrives.
    void clipPaths();
};

// One watch-list (survey) entry; the ordering organisation's size differs by message.
template <size_t OrgSize>
struct SurveyFields {
    char optOrg[OrgSize] = {0};
    char captureOrg[128] = {0};
    char opteUser[128] = {0};
    uint32_t optAlart = 0;
    uint32_t optLevel = 0;
    uint32_t optState = 0;
    uint32_t carType = 0;
    char carTypeName[128] = {0};
    char carNum[128] = {0};
    uint32_t carNumColor = 0;
    char carLicenName[128] = {0};
    uint32_t carNumType = 0;
    char carnoTypeName[128] = {0};
    uint32_t carColor = 0;
    char carPower[128] = {0};
    uint32_t carLen = 0;
    char frameNo[128] = {0};
    uint32_t bckColor = 0;
    uint32_t optType = 0;
    uint64_t beginDate = 0;
    uint64_t endDate = 0;
    char identify[128] = {0};
    char ownName[128] = {0};
    char ownAddr[128] = {0};
    char ownPhone[128] = {0};
    char optNote[128] = {0};
    char orderlyPhone[32] = {0};
    char linkMan[16] = {0};
    char linkmanPhone[32] = {0};
    char oriUrl[1024] = {0};

    void bindSurvey(CuFieldSet& fs)
    {
        fs.add("optOrg", optOrg);
        fs.add("captureOrg", captureOrg);
        fs.add("opteUser", opteUser);
        fs.add("optAlart", optAlart);
        fs.add("optLevel", optLevel);
        fs.add("optState", optState);
        fs.add("carType", carType);
        fs.add("carTypeName", carTypeName);
        fs.add("carNum", carNum);
        fs.add("carNumColor", carNumColor);
        fs.add("carLicenName", carLicenName);
        fs.add("carNumType", carNumType);
        fs.add("carnoTypeName", carnoTypeName);
        fs.add("carColor", carColor);
        fs.add("carPower", carPower);
        fs.add("carLen", carLen);
        fs.add("frameNo", frameNo);
        fs.add("bckColor", bckColor);
        fs.add("optType", optType);
        fs.add("beginDate", beginDate);
        fs.add("endDate", endDate);
        fs.add("identify", identify);
        fs.add("ownName", ownName);
        fs.add("ownAddr", ownAddr);
        fs.add("ownPhone", ownPhone);
        fs.add("optNote", optNote);
        fs.add("orderlyPhone", orderlyPhone);
        fs.add("linkMan", linkMan);
        fs.add("linkmanPhone", linkmanPhone);
        fs.add("oriUrl", oriUrl);
    }
};

// "funSingleSurAdd" and "funSingleSurMod": one survey entry with its name and id.
template <class D, size_t OrgSize>
class CuSingleSurveyRequest : public CuKvRequest<D>, public SurveyFields<OrgSize> {
public:
    char optSurvet[30] = {0};
    uint32_t surveyId = 0;

    void bind(CuFieldSet& fs)
    {
        fs.add("optSurvet", optSurvet);
        fs.add("surveyId", surveyId);
        this->bindSurvey(fs);
    }

protected:
    CuSingleSurveyRequest(uint32_t op, uint16_t readWidth) : CuKvRequest<D>(op, 4224, readWidth) {}
};
