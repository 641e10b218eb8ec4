#include "components/picaccess/IPicCapture.h"

namespace Wyn {

int CPicCapture::SetRender(IRenderComponent* render, fRenderCallback callback, void* user)
{
    if (!render)
        return -1;
    if (m_pRender && m_callback)
        m_pRender->DelResultCallback(m_callback, m_user);
    m_pRender = render;
    m_callback = callback;
    m_user = user;
    m_pRender->AddResultCallback(callback, user);
    return 0;
}

int CPicCapture::SetUser(int user)
{
    if (user == 0)
        return -1;
    m_nUser = user;
    return 0;
}

int CPicCapture::GetPicSize(int port, int* width, int* height)
{
    return m_pRender ? m_pRender->GetPicSize(port, width, height) : -1;
}

int CPicCapture::GetPicBuffer(int port, int type, uint8_t* buffer, int capacity, int* length)
{
    if (!m_pRender || port < 1 || !buffer || capacity < 1 || !length)
        return -1;
    return m_pRender->GetPicBuffer(port, buffer, capacity, length, type);
}

} // namespace Wyn
