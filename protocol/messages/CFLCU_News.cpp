#include "protocol/messages/CFLCU_News.h"

void CFLCU_GetNewsRequest::bind(CuFieldSet& fs)
{
    fs.add("_type", _type);
    fs.add("_new", _new);
}

void CFLCU_NotifyNewsRequestRequest::bind(CuFieldSet& fs)
{
    fs.add("_flag", _flag);
    fs.add("_newsId", _newsId);
}
