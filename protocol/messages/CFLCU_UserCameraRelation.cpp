#include "protocol/messages/CFLCU_UserCameraRelation.h"

#include "protocol/UrlHelper.h"

int CuUserRelationRequest::write(UrlHelper& url)
{
    return url.setInt("_flag", _flag) == 0 && url.setString("_userId", _userId) == 0 &&
                   url.setString("_domainId", _domainId) == 0
               ? 0
               : -1;
}

void CuUserRelationRequest::read(UrlHelper& url)
{
    _flag = url.getInt("_flag");
    url.getStringTo("_userId", _userId, sizeof _userId);
    url.getStringTo("_domainId", _domainId, sizeof _domainId);
}
