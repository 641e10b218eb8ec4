#pragma once
// Video-quality diagnosis of the central server, read in pages under a query
// session the server opens: report counts and pages of a department
// ("cuGetDiagReportCount" 2168, "cuGetDiagReportData" 2169, "cuStopGetDiagReport"
// 2170), the diagnosed channels of a department ("cuGetVqdChnList" 2167), and the
// results of one channel ("cuGetChnDiagResultCount" 2171, "cuGetChnDiagResultData"
// 2172, "cuStopGetChnDiagResult" 2173).
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

// "orgCode" requests (2167, 2168).
template <uint32_t Op>
class CuVqdOrgRequest : public CuKvRequest<CuVqdOrgRequest<Op>> {
public:
    CuVqdOrgRequest() : CuKvRequest<CuVqdOrgRequest<Op>>(Op, 320, 320) {}
    void bind(CuFieldSet& fs) { fs.add("orgCode", orgCode); }
    char orgCode[256] = {0};
};

// Page requests (2169, 2172).
template <uint32_t Op>
class CuVqdPageRequest : public CuKvRequest<CuVqdPageRequest<Op>> {
public:
    CuVqdPageRequest() : CuKvRequest<CuVqdPageRequest<Op>>(Op, 64, 64) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("querySession", querySession);
        fs.add("startIndex", startIndex);
        fs.add("count", count);
    }
    int32_t querySession = 0;
    int32_t startIndex = 0;
    int32_t count = 0;
};

// Stop requests (2170, 2173).
template <uint32_t Op>
class CuVqdStopRequest : public CuKvRequest<CuVqdStopRequest<Op>> {
public:
    CuVqdStopRequest() : CuKvRequest<CuVqdStopRequest<Op>>(Op, 64, 64) {}
    void bind(CuFieldSet& fs) { fs.add("querySession", querySession); }
    int32_t querySession = 0;
};

// Count answers (2168, 2171): "count" and "querySession"; a missing key reads 0.
template <uint32_t Op>
class CuVqdCountResponse : public CuKvResponse<CuVqdCountResponse<Op>> {
public:
    CuVqdCountResponse() : CuKvResponse<CuVqdCountResponse<Op>>(Op, 64, 64) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("count", count);
        fs.add("querySession", querySession);
    }
    int32_t count = 0;
    int32_t querySession = 0;
};

typedef CuVqdOrgRequest<OP_cuGetVqdChnList> CFLCUGetVqdChnListRequest;
typedef CuVqdOrgRequest<OP_cuGetDiagReportCount> CFLCUGetDiagReportCountRequest;
typedef CuVqdCountResponse<OP_cuGetDiagReportCount> CFLCUGetDiagReportCountResponse;
typedef CuVqdPageRequest<OP_cuGetDiagReportData> CFLCUGetDiagReportDataRequest;
typedef CuVqdStopRequest<OP_cuStopGetDiagReport> CFLCUStopGetDiagReportRequest;
typedef CuVqdCountResponse<OP_cuGetChnDiagResultCount> CFLCUGetChnDiagResultCountResponse;
typedef CuVqdPageRequest<OP_cuGetChnDiagResultData> CFLCUGetChnDiagResultDataRequest;
typedef CuVqdStopRequest<OP_cuStopGetChnDiagResult> CFLCUStopGetChnDiagResultRequest;

class CFLCUGetChnDiagResultCountRequest : public CuKvRequest<CFLCUGetChnDiagResultCountRequest> {
public:
    CFLCUGetChnDiagResultCountRequest();
    void bind(CuFieldSet& fs);
    char cameraId[64] = {0};
    uint32_t beginDate = 0;
    uint32_t endDate = 0;
};

// Diagnosis values of one channel.
struct CuVqdValues {
    int32_t loss = 0;
    int32_t highbright = 0;
    int32_t lowbright = 0;
    int32_t clarify = 0;
    int32_t constract = 0;
    int32_t color = 0;
    int64_t diagTime = 0; // read as a 32-bit integer, widened with its sign
};

struct CuVqdReportItem {
    int32_t item = 0;
    std::string cameraId;
};

struct CuVqdChannelItem {
    std::string cameraId;
    CuVqdValues values;
};

// XML list answers, read from the separately received body. parseBody: 0;
// -1 for an empty body, -2 for a body that is not an XML document. Items are
// the root's children of the item name, in document order; a missing
// attribute reads 0 or empty.
class CFLCUGetDiagReportDataResponse : public CuSeparateResponse {
public:
    CFLCUGetDiagReportDataResponse();
    int parseBody(const char* data, int length);
    std::vector<CuVqdReportItem> items; // root "DiagReportInfo", items "DiagInfo"
};

class CFLCUGetVqdChnListResponse : public CuSeparateResponse {
public:
    CFLCUGetVqdChnListResponse();
    int parseBody(const char* data, int length);
    std::vector<CuVqdChannelItem> items; // root "VqdChnInfo", items "ChnInfo"
};

class CFLCUGetChnDiagResultDataResponse : public CuSeparateResponse {
public:
    CFLCUGetChnDiagResultDataResponse();
    int parseBody(const char* data, int length);
    std::vector<CuVqdValues> items; // root "VqdChnDiagResult", items "ChnResult"
};
