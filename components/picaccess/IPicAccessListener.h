#pragma once
// Listener of the picture-access component, called on the renderer's thread.
#include <cstdint>

namespace Wyn {

enum PicAccess_Ret_e { PIC_ACCESS_OK = 0, PIC_ACCESS_NONE = 1, PIC_ACCESS_FAIL = 6 };

// One picture as the component reports it; data is valid during the call.
struct PicCapRet_t {
    uint32_t value1 = PIC_ACCESS_NONE; // result code, a PicAccess_Ret_e
    uint32_t value2 = 1;               // picture type: 0 BMP, 1 JPEG
    int length = 0;
    const char* data = nullptr;
};
typedef PicCapRet_t PicCapRetInfo;

class IPicAccessListener {
public:
    virtual ~IPicAccessListener() = default;
    virtual int OnCaptureResult(int seq, const PicCapRet_t* capture) = 0;
    virtual int OnMultiCaptureResult(int index, PicAccess_Ret_e result) = 0;
    virtual int OnSavePicResult() = 0;
    // A picture of a continuous capture was handled (path empty when it failed).
    virtual int OnMultiPicSaved(int, int, const char*, int64_t) { return 0; }
};

} // namespace Wyn
