#include "protocol/messages/CFLUploadPicture.h"

CFLUploadPictureRequest::CFLUploadPictureRequest() : CuKvRequest(OP_UploadPicture, 640, 640) {}

void CFLUploadPictureRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("deviceName", deviceName);
    fs.add("unit_seq", unit_seq);
    fs.add("chn_seq", chn_seq);
    fs.add("chnName", chnName);
    fs.add("operateTime", operateTime);
    fs.add("opratorId", opratorId);
    fs.add("opratorName", opratorName);
    fs.add("operateReason", operateReason);
    fs.add("alarmCode", alarmCode);
    fs.add("remark", remark);
    fs.add("picUrl", picUrl);
}

CFLUploadPictureResponse::CFLUploadPictureResponse() : CuXmlResponse(OP_UploadPicture) {}

void CFLUploadPictureResponse::bind(CuFieldSet& fs)
{
    fs.add("dbId", dbId);
}
