#include "protocol/messages/CFLCUSaveDevAreaRelation.h"

CFLCUSaveDevAreaRelationResponse::CFLCUSaveDevAreaRelationResponse() : CuEmptyAnswer(OP_cuSaveDeviceAreaRelation, true)
{
}

CFLCUSaveDevAreaRelationRequest::CFLCUSaveDevAreaRelationRequest()
    : CuSeparateRequest(OP_cuSaveDeviceAreaRelation), CuCountedData(InPlace)
{
}
