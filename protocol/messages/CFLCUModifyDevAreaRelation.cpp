#include "protocol/messages/CFLCUModifyDevAreaRelation.h"

CFLCUModifyDevAreaRelationRequest::CFLCUModifyDevAreaRelationRequest()
    : CuSeparateRequest(OP_cuModifyDevAreaInfos), CuCountedData(InPlace)
{
}
