#include "protocol/messages/CFLCUQueryACCState.h"

CFLCUQueryACCStateRequest::CFLCUQueryACCStateRequest() : CuEmptyRequest(OP_cuQueryACCState) {}

CFLCUQueryACCStateResponse::CFLCUQueryACCStateResponse()
{
    setOperation(OP_cuQueryACCState);
    setMethodCode(HTTP_METHOD_POST);
}
