#include "protocol/messages/CFLCUVqdDiagnosis.h"

#include "protocol/messages/CuXmlItems.h"

CFLCUGetChnDiagResultCountRequest::CFLCUGetChnDiagResultCountRequest()
    : CuKvRequest(OP_cuGetChnDiagResultCount, 128, 128)
{
}

void CFLCUGetChnDiagResultCountRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraId", cameraId);
    fs.add("beginDate", beginDate);
    fs.add("endDate", endDate);
}

namespace {

CuVqdValues ValuesOf(const TiXmlElement* e)
{
    CuVqdValues v;
    v.diagTime = CuXmlItems::int32Of(e, "diagTime");
    v.loss = CuXmlItems::int32Of(e, "loss");
    v.highbright = CuXmlItems::int32Of(e, "highbright");
    v.lowbright = CuXmlItems::int32Of(e, "lowbright");
    v.clarify = CuXmlItems::int32Of(e, "clarify");
    v.constract = CuXmlItems::int32Of(e, "constract");
    v.color = CuXmlItems::int32Of(e, "color");
    return v;
}

// Calls add for every child of the root named item; 0, -1 or -2 as parseBody.
template <class F>
int ReadItems(const char* data, int length, const char* item, F add)
{
    if (!data || length <= 0)
        return -1;
    TiXmlDocument doc;
    const TiXmlElement* root = CuXmlItems::parse(doc, data, length);
    if (!root)
        return -2;
    for (const TiXmlElement* e = root->FirstChildElement(item); e; e = e->NextSiblingElement(item))
        add(e);
    return 0;
}

} // namespace

CFLCUGetDiagReportDataResponse::CFLCUGetDiagReportDataResponse() : CuSeparateResponse(OP_cuGetDiagReportData) {}

int CFLCUGetDiagReportDataResponse::parseBody(const char* data, int length)
{
    items.clear();
    return ReadItems(data, length, "DiagInfo", [this](const TiXmlElement* e) {
        items.push_back({CuXmlItems::int32Of(e, "item"), CuXmlItems::textOf(e, "cameraId")});
    });
}

CFLCUGetVqdChnListResponse::CFLCUGetVqdChnListResponse() : CuSeparateResponse(OP_cuGetVqdChnList) {}

int CFLCUGetVqdChnListResponse::parseBody(const char* data, int length)
{
    items.clear();
    return ReadItems(data, length, "ChnInfo", [this](const TiXmlElement* e) {
        items.push_back({CuXmlItems::textOf(e, "cameraId"), ValuesOf(e)});
    });
}

CFLCUGetChnDiagResultDataResponse::CFLCUGetChnDiagResultDataResponse() : CuSeparateResponse(OP_cuGetChnDiagResultData)
{
}

int CFLCUGetChnDiagResultDataResponse::parseBody(const char* data, int length)
{
    items.clear();
    return ReadItems(data, length, "ChnResult", [this](const TiXmlElement* e) { items.push_back(ValuesOf(e)); });
}
