#pragma once
// The renderer as the picture-access component uses it.
#include "components/Render/IRenderComponent.h"

namespace Wyn {

class IPicCapture {
public:
    virtual ~IPicCapture() = default;
    virtual int SetRender(IRenderComponent* render, fRenderCallback callback, void* user) = 0;
    virtual int SetUser(int user) = 0;
    virtual int GetPicSize(int port, int* width, int* height) = 0;
    // The request's sequence number, -1 when refused.
    virtual int GetPicBuffer(int port, int type, uint8_t* buffer, int capacity, int* length) = 0;
};

class CPicCapture : public IPicCapture {
public:
    int SetRender(IRenderComponent* render, fRenderCallback callback, void* user) override;
    int SetUser(int user) override;
    int GetPicSize(int port, int* width, int* height) override;
    int GetPicBuffer(int port, int type, uint8_t* buffer, int capacity, int* length) override;

private:
    IRenderComponent* m_pRender = nullptr;
    fRenderCallback m_callback = nullptr;
    void* m_user = nullptr;
    int m_nUser = 0;
};

} // namespace Wyn
