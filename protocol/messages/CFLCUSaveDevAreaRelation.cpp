#include "protocol/messages/CFLCUSaveDevAreaRelation.h"

CFLCUSaveDevAreaRelationResponse::CFLCUSaveDevAreaRelationResponse() : CuEmptyAnswer(1014, true) {}

CFLCUSaveDevAreaRelationRequest::CFLCUSaveDevAreaRelationRequest() : CuSeparateRequest(1014), CuCountedData(InPlace) {}
