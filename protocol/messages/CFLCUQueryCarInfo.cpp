#include "protocol/messages/CFLCUQueryCarInfo.h"

CFLCUQueryCarInfoRequest::CFLCUQueryCarInfoRequest() : CuKvRequest(OP_cuQueryCarInfo, 192, 512) {}

void CFLCUQueryCarInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
}

CFLCUQueryCarInfoResponse::CFLCUQueryCarInfoResponse() : CuXmlResponse(OP_cuQueryCarInfo, CuShortWait) {}

void CFLCUQueryCarInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("name", name, CuRequired);
    fs.add("gender", gender, CuRequired);
    fs.add("department", department, CuRequired);
    fs.add("mobile", mobile, CuRequired);
    fs.add("phone", phone, CuRequired);
    fs.add("remark", remark, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("identification", identification);
    fs.add("addr", addr);
    fs.add("position", position);
}
