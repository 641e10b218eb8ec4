#include "protocol/messages/CFLCUTalkRecord.h"

#include "protocol/messages/CuAttrCodec.h"

void bindTalkRecord(CuFieldSet& fs, CuTalkRecord& r)
{
    fs.add("szTalkRecId", r.szTalkRecId);
    fs.add("szChnlId", r.szChnlId);
    fs.add("szFileName", r.szFileName);
    fs.add("szFileFtpPath", r.szFileFtpPath);
    fs.add("nProvider", r.nProvider);
    fs.add("nRecLength", r.nRecLength);
    fs.add("nRecStartTime", r.nRecStartTime);
    fs.add("nRecEndTime", r.nRecEndTime);
    fs.add("szDeptID", r.szDeptID);
    fs.add("szDevId", r.szDevId);
    fs.add("szAudioFile", r.szAudioFile);
    fs.add("nRecType", r.nRecType);
    fs.add("szAlarmId", r.szAlarmId);
    fs.add("nUserId", r.nUserId);
    fs.add("nUploadTime", r.nUploadTime);
    fs.add("szRemark", r.szRemark);
    fs.add("szChannelName", r.szChannelName);
    fs.add("szDeviceName", r.szDeviceName);
}

void CFLCUSaveTalkRecordRequest::bind(CuFieldSet& fs)
{
    bindTalkRecord(fs, record);
}

void CFLCUQueryTalkRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("startTime", startTime);
    fs.add("endTime", endTime);
    fs.add("chnlId", chnlId);
    fs.add("alarmId", alarmId);
}

namespace {

// The answer's attribute names are the keys without their type prefix ("sz", "n").
size_t typePrefix(const char* key)
{
    return key[0] == 's' && key[1] == 'z' ? 2 : 1;
}

} // namespace

int CFLCUQueryTalkRecordResponse::parseBody(const char* text, int length)
{
    qbx::pugi::xml_document doc;
    if (!text || length <= 0 || !doc.load_buffer(text, size_t(length)))
        return -1;
    qbx::pugi::xml_node root = doc.child("TalkRecords");
    if (!root)
        return -1;
    CuAttrCodec::readItems(root, "talkRecordInfo", records, &bindTalkRecord, &typePrefix);
    return 0;
}
