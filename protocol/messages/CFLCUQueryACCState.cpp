#include "protocol/messages/CFLCUQueryACCState.h"

CFLCUQueryACCStateRequest::CFLCUQueryACCStateRequest() : CuEmptyRequest(2227) {}

CFLCUQueryACCStateResponse::CFLCUQueryACCStateResponse()
{
    setOperation(2227);
    setMethodCode(HTTP_METHOD_POST);
}
