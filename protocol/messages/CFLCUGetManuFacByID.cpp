#include "protocol/messages/CFLCUGetManuFacByID.h"

#include "protocol/CFLOperationTable.h"

CFLCUGetManuFacByIDRequest::CFLCUGetManuFacByIDRequest()
    : CuKvRequest(OP_cuGetManuFacByID, 128, 128, CuExactKeys, CuTrailingSeparator)
{
    setUnit(CFLUnitOf("OP_CLIENT"));
}

void CFLCUGetManuFacByIDRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetManuFacByIDResponse::CFLCUGetManuFacByIDResponse() : CuXmlResponse(OP_cuGetManuFacByID) {}

void CFLCUGetManuFacByIDResponse::bind(CuFieldSet& fs)
{
    fs.add("model", model);
    fs.add("devid", devid);
}
