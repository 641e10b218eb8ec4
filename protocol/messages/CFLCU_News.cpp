#include "protocol/messages/CFLCU_News.h"

#include "protocol/UrlHelper.h"

int CFLCU_GetNewsRequest::write(UrlHelper& url)
{
    return url.setInt("_type", _type) == 0 && url.setString("_new", _new) == 0 ? 0 : -1;
}

void CFLCU_GetNewsRequest::read(UrlHelper& url)
{
    _type = url.getInt("_type");
    url.getStringTo("_new", _new, sizeof _new);
}

int CFLCU_NotifyNewsRequestRequest::write(UrlHelper& url)
{
    return url.setInt("_flag", _flag) == 0 && url.setString("_newsId", _newsId) == 0 ? 0 : -1;
}

void CFLCU_NotifyNewsRequestRequest::read(UrlHelper& url)
{
    _flag = url.getInt("_flag");
    url.getStringTo("_newsId", _newsId, sizeof _newsId);
}
