#include "protocol/messages/CFLCUModifyDevAreaRelation.h"

CFLCUModifyDevAreaRelationResponse::CFLCUModifyDevAreaRelationResponse() : CuEmptyAnswer(OP_cuModifyDevAreaInfos, true)
{
}

CFLCUModifyDevAreaRelationRequest::CFLCUModifyDevAreaRelationRequest()
    : CuSeparateRequest(OP_cuModifyDevAreaInfos), CuCountedData(InPlace)
{
}
