#include "protocol/messages/CFLAddISCSIRecordNotify.h"

CFLAddISCSIRecordNotifyRequest::CFLAddISCSIRecordNotifyRequest() : CuKvRequest(OP_addIscsiRecord, 256, 256) {}

void CFLAddISCSIRecordNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("streamtype", streamtype);
    fs.add("streamid", streamid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("filesize", filesize);
    fs.add("diskid", diskid);
    fs.add("filename", filename);
}
