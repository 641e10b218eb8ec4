#include "protocol/messages/CFLCUModifyDevAreaRelation.h"

CFLCUModifyDevAreaRelationResponse::CFLCUModifyDevAreaRelationResponse() : CuEmptyAnswer(1015, true) {}

CFLCUModifyDevAreaRelationRequest::CFLCUModifyDevAreaRelationRequest() : CuSeparateRequest(1015), CuCountedData(InPlace) {}
