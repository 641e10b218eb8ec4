#include "protocol/messages/CFLCUQueryACCState.h"

CFLCUQueryACCStateResponse::CFLCUQueryACCStateResponse()
{
    setOperation(OP_cuQueryACCState);
    setMethodCode(HTTP_METHOD_POST);
}
