#pragma once
// Listener of the picture-access component, called on its thread.
#include <cstdint>

namespace Wyn {

enum PicAccess_Ret_e { PIC_ACCESS_OK = 0, PIC_ACCESS_FAIL = 1 };

// A capture as the component reports it; data is valid during the call.
struct PicCapRet_t {
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    int length = 0;
    const char* data = nullptr;
};

class IPicAccessListener {
public:
    virtual ~IPicAccessListener() = default;
    virtual int OnCaptureResult(int seq, const PicCapRet_t* capture) = 0;
    virtual int OnMultiCaptureResult(int index, PicAccess_Ret_e result) = 0;
    virtual int OnSavePicResult() = 0;
    virtual int OnReserved4() { return 0; }
};

} // namespace Wyn
