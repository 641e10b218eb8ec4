#include "protocol/messages/CFLCUSaveDevAreaRelation.h"

CFLCUSaveDevAreaRelationRequest::CFLCUSaveDevAreaRelationRequest()
    : CuSeparateRequest(OP_cuSaveDeviceAreaRelation), CuCountedData(InPlace)
{
}
