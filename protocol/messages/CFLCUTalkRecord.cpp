#include "protocol/messages/CFLCUTalkRecord.h"

#include "protocol/UrlHelper.h"
#include "qbx/DXml.h"

int CFLCUSaveTalkRecordRequest::write(UrlHelper& url)
{
    const CuTalkRecord& r = record;
    bool ok = url.setString("szTalkRecId", r.szTalkRecId) == 0 && url.setString("szChnlId", r.szChnlId) == 0 &&
              url.setString("szFileName", r.szFileName) == 0 && url.setString("szFileFtpPath", r.szFileFtpPath) == 0 &&
              url.setInt("nProvider", r.nProvider) == 0 && url.setInt("nRecLength", r.nRecLength) == 0 &&
              url.setUInt64("nRecStartTime", r.nRecStartTime) == 0 &&
              url.setUInt64("nRecEndTime", r.nRecEndTime) == 0 && url.setString("szDeptID", r.szDeptID) == 0 &&
              url.setString("szDevId", r.szDevId) == 0 && url.setString("szAudioFile", r.szAudioFile) == 0 &&
              url.setInt("nRecType", r.nRecType) == 0 && url.setString("szAlarmId", r.szAlarmId) == 0 &&
              url.setUInt("nUserId", r.nUserId) == 0 && url.setUInt64("nUploadTime", r.nUploadTime) == 0 &&
              url.setString("szRemark", r.szRemark) == 0 && url.setString("szChannelName", r.szChannelName) == 0 &&
              url.setString("szDeviceName", r.szDeviceName) == 0;
    return ok ? 0 : -1;
}

void CFLCUSaveTalkRecordRequest::read(UrlHelper& url)
{
    CuTalkRecord& r = record;
    r.szTalkRecId = url.getString("szTalkRecId");
    r.szChnlId = url.getString("szChnlId");
    r.szFileName = url.getString("szFileName");
    r.szFileFtpPath = url.getString("szFileFtpPath");
    r.nProvider = url.getInt("nProvider");
    r.nRecLength = url.getInt("nRecLength");
    r.nRecStartTime = url.getUInt64("nRecStartTime");
    r.nRecEndTime = url.getUInt64("nRecEndTime");
    r.szDeptID = url.getString("szDeptID");
    r.szDevId = url.getString("szDevId");
    r.szAudioFile = url.getString("szAudioFile");
    r.nRecType = url.getInt("nRecType");
    r.szAlarmId = url.getString("szAlarmId");
    r.nUserId = url.getUInt("nUserId");
    r.nUploadTime = url.getUInt64("nUploadTime");
    r.szRemark = url.getString("szRemark");
    r.szChannelName = url.getString("szChannelName");
    r.szDeviceName = url.getString("szDeviceName");
}

int CFLCUQueryTalkRecordRequest::write(UrlHelper& url)
{
    bool ok = url.setUInt64("startTime", startTime) == 0 && url.setUInt64("endTime", endTime) == 0 &&
              url.setString("chnlId", chnlId) == 0 && url.setString("alarmId", alarmId) == 0;
    return ok ? 0 : -1;
}

void CFLCUQueryTalkRecordRequest::read(UrlHelper& url)
{
    startTime = url.getUInt64("startTime");
    endTime = url.getUInt64("endTime");
    chnlId = url.getString("chnlId");
    alarmId = url.getString("alarmId");
}

int CFLCUQueryTalkRecordResponse::parseBody(const char* text, int length)
{
    qbx::pugi::xml_document doc;
    if (!text || length <= 0 || !doc.load_buffer(text, size_t(length)))
        return -1;
    qbx::pugi::xml_node root = doc.child("TalkRecords");
    if (!root)
        return -1;
    for (qbx::pugi::xml_node n = root.child("talkRecordInfo"); n; n = n.next_sibling("talkRecordInfo")) {
        CuTalkRecord r;
        r.szTalkRecId = n.attribute("TalkRecId").as_string();
        r.szChnlId = n.attribute("ChnlId").as_string();
        r.szFileName = n.attribute("FileName").as_string();
        r.szFileFtpPath = n.attribute("FileFtpPath").as_string();
        r.nProvider = n.attribute("Provider").as_int();
        r.nRecLength = n.attribute("RecLength").as_int();
        r.nRecStartTime = n.attribute("RecStartTime").as_ullong();
        r.nRecEndTime = n.attribute("RecEndTime").as_ullong();
        r.szDeptID = n.attribute("DeptID").as_string();
        r.szDevId = n.attribute("DevId").as_string();
        r.szAudioFile = n.attribute("AudioFile").as_string();
        r.nRecType = n.attribute("RecType").as_int();
        r.szAlarmId = n.attribute("AlarmId").as_string();
        r.nUserId = n.attribute("UserId").as_uint();
        r.nUploadTime = n.attribute("UploadTime").as_ullong();
        r.szRemark = n.attribute("Remark").as_string();
        r.szChannelName = n.attribute("ChannelName").as_string();
        r.szDeviceName = n.attribute("DeviceName").as_string();
        records.push_back(r);
    }
    return 0;
}
