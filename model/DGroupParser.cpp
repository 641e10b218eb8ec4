#include "model/DGroupParser.h"

#include "model/ZqoId.h"

namespace Zqo {

int DGroupParser::GetDevIdOfChnl(const char* chnlId, qbx::DStr& out)
{
    qbx::DMutexGuard guard(Mutex());
    if (!chnlId)
        return -1;
    if (m_alwaysCut || IsExist(chnlId, 0)) {
        char buf[DEVID_BUF_SIZE] = {};
        int size = sizeof(buf);
        if (GetDevIdFromChnlId(buf, size, chnlId)) {
            out = buf;
            return 0;
        }
        out = chnlId;
        return -1;
    }
    out = chnlId;
    return 0;
}

int DGroupParser::GetChnlUnitType(const char* chnlId)
{
    int v;
    if (!chnlId || !GetChnlIdField(chnlId, 3, v))
        return -1;
    return v;
}

int DGroupParser::Lock()
{
    Mutex().Lock();
    return 0;
}

int DGroupParser::Unlock()
{
    Mutex().Unlock();
    return 0;
}

void DGroupParser::DisableAlwaysCut()
{
    qbx::DMutexGuard guard(Mutex());
    m_alwaysCut = false;
}

} // namespace Zqo
