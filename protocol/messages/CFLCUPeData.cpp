#include "protocol/messages/CFLCUPeData.h"

#include "protocol/messages/CuXmlItems.h"

void CuPeSelection::bind(CuFieldSet& fs)
{
    fs.add("_type", _type);
    fs.add("_devCode", _devCode);
    fs.add("_unitSeq", _unitSeq);
    fs.add("_channelSeq", _channelSeq);
    fs.add("_beginDate", _beginDate);
    fs.add("_endDate", _endDate);
}

CFLCUGetPeDataCountRequest::CFLCUGetPeDataCountRequest() : CuKvRequest(OP_cuGetPeDataCount, 128, 128) {}

CFLCUGetPeDataCountResponse::CFLCUGetPeDataCountResponse() : CuKvResponse(OP_cuGetPeDataCount, 64, 64) {}

CFLCUGetPeDataRequest::CFLCUGetPeDataRequest() : CuKvRequest(OP_cuGetPeData, 128, 128) {}

void CFLCUGetPeDataRequest::bind(CuFieldSet& fs)
{
    CuPeSelection::bind(fs);
    fs.add("_startIndex", _startIndex);
    fs.add("_count", _count);
}

CFLCUGetPeDataResponse::CFLCUGetPeDataResponse() : CuSeparateResponse(OP_cuGetPeData) {}

int CFLCUGetPeDataResponse::parseBody(const char* data, int length)
{
    items.clear();
    if (!data || length <= 0)
        return 0;
    TiXmlDocument doc;
    const TiXmlElement* root = CuXmlItems::parse(doc, data, length);
    if (!root)
        return -1;
    for (const TiXmlElement* e = root->FirstChildElement("Data"); e; e = e->NextSiblingElement()) {
        CuPeDataItem i;
        cuCopyText(i.devCode, sizeof i.devCode, CuXmlItems::textOf(e, "devCode").c_str());
        i.unitSeq = CuXmlItems::int32Of(e, "unitSeq");
        i.channelSeq = CuXmlItems::int32Of(e, "channelSeq");
        i.type = CuXmlItems::int32Of(e, "type");
        i.value = CuXmlItems::doubleOf(e, "value");
        cuCopyText(i.picUrl, sizeof i.picUrl, CuXmlItems::textOf(e, "picUrl").c_str());
        i.date = CuXmlItems::int64Of(e, "date");
        i.dataStatus = CuXmlItems::int32Of(e, "dataStatus");
        items.push_back(i);
    }
    return 0;
}
