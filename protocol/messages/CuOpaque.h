#pragma once
// Classes of the operations whose body no catalogue describes (only the
// classes and their bases are named): the body is kept as it arrived and sent
// as the caller set it; the large-message ones keep their data block.
#include <cstdint>

#include "protocol/CFLLargeMessageRequest.h"
#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/CFLOperationIds.h"
#include "protocol/CFLUnknownPacketRequest.h"
#include "protocol/CFLUnknownPacketResponse.h"

template <uint32_t Op>
class CuOpaqueRequest : public CFLUnknownPacketRequest {
public:
    CuOpaqueRequest() { setOperation(Op); }
};

template <uint32_t Op>
class CuOpaqueResponse : public CFLUnknownPacketResponse {
public:
    CuOpaqueResponse() { setOperation(Op); }
};

template <uint32_t Op>
class CuOpaqueLargeRequest : public CFLLargeMessageRequest {
public:
    CuOpaqueLargeRequest()
    {
        setOperation(Op);
        setMethodCode(HTTP_METHOD_POST);
    }
};

template <uint32_t Op>
class CuOpaqueLargeResponse : public CFLLargeMessageResponse {
public:
    CuOpaqueLargeResponse()
    {
        setOperation(Op);
        setMethodCode(HTTP_METHOD_POST);
    }
};

using CFLFunVQDSDiagReport = CuOpaqueRequest<OP_VQDSDiagReport>;
using CFLFunVQDSDiagReportResponse = CuOpaqueResponse<OP_VQDSDiagReport>;
using CFLDMSStartCatchPicRequest = CuOpaqueLargeRequest<OP_dms_StartCatchPic>;
using CFLDMSStartCatchPicResponse = CuOpaqueResponse<OP_dms_StartCatchPic>;
using CFLCUSaveAllInterrogationInfoRequestEx = CuOpaqueRequest<OP_saveInterrogationEx>;
using CFLCUSaveAllInterrogationInfoResponseEx = CuOpaqueResponse<OP_saveInterrogationEx>;
using CFLCUQueryInterrogationPersonInfoRequestEx = CuOpaqueRequest<OP_QueryInterrogationEx>;
using CFLCUQueryInterrogationPersonInfoResponseEx = CuOpaqueLargeResponse<OP_QueryInterrogationEx>;
using CFLTyreAlarmRequest = CuOpaqueRequest<OP_TyreAlarm>;
using CFLTyreAlarmResponse = CuOpaqueLargeResponse<OP_TyreAlarm>;
using CFLCUSetFiberNetRequest = CuOpaqueLargeRequest<OP_cuSetFiberNet>;
using CFLCUSetFiberNetResponse = CuOpaqueResponse<OP_cuSetFiberNet>;
using CFLAddTFZDeviceExRequset = CuOpaqueRequest<OP_funAddTfzDeviceEx>;
using CFLAddTFZDeviceExResponse = CuOpaqueResponse<OP_funAddTfzDeviceEx>;
