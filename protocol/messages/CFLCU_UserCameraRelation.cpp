#include "protocol/messages/CFLCU_UserCameraRelation.h"

void CuUserRelationRequest::bind(CuFieldSet& fs)
{
    fs.add("_flag", _flag);
    fs.add("_userId", _userId);
    fs.add("_domainId", _domainId);
}
