#include "qbx/DCharsetConv.h"
#include "qbx/DPrintLog.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>

namespace qbx {

struct DCharsetConv::Impl {
    std::mutex mutex; // an iconv descriptor is not shareable between threads
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    int from = -1;
    int to = -1;

    void close()
    {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
        cd = reinterpret_cast<iconv_t>(-1);
    }
};

const char* DCharsetConv::PageName(int cp)
{
    switch (cp) {
    case CP_UTF8: return "UTF-8";
    case 0:
    case 2:
    case 3:
    case 4:
    case 5: return "GB18030";
    default: return nullptr;
    }
}

DCharsetConv::DCharsetConv(int fromCp, int toCp) : d(new Impl)
{
    SetCP(fromCp, toCp);
}

DCharsetConv::~DCharsetConv()
{
    d->close();
    delete d;
}

int DCharsetConv::SetCP(int fromCp, int toCp)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->close();
    d->from = fromCp;
    d->to = toCp;
    const char* from = PageName(fromCp);
    const char* to = PageName(toCp);
    if (!from || !to) {
        QBX_ERROR("qbx", "DCharsetConv: unknown code page %d -> %d", fromCp, toCp);
        return -1;
    }
    d->cd = iconv_open(to, from);
    if (d->cd == reinterpret_cast<iconv_t>(-1)) {
        QBX_ERROR("qbx", "DCharsetConv: iconv_open %s -> %s: %s", from, to, strerror(errno));
        return -1;
    }
    return 0;
}

int DCharsetConv::Conv(const char* src, int len, char* dst, size_t dstSize)
{
    if (!dst || dstSize == 0) {
        QBX_ERROR("qbx", "DCharsetConv::Conv: %s", dst ? "size 0" : "null destination");
        return -1;
    }
    dst[0] = '\0';
    if (!src) {
        QBX_ERROR("qbx", "DCharsetConv::Conv: null source");
        return -1;
    }
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->cd == reinterpret_cast<iconv_t>(-1)) {
        QBX_ERROR("qbx", "DCharsetConv::Conv: no conversion %d -> %d", d->from, d->to);
        return -1;
    }
    iconv(d->cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(src);
    size_t inLeft = len < 0 ? strlen(src) : static_cast<size_t>(len);
    char* out = dst;
    size_t outLeft = dstSize - 1;
    while (inLeft > 0) {
        size_t r = iconv(d->cd, &in, &inLeft, &out, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break; // what fits is written, whole characters only
        // Invalid or cut sequence: one '?' for the byte, then go on.
        if (outLeft == 0)
            break;
        *out++ = '?';
        --outLeft;
        ++in;
        --inLeft;
        iconv(d->cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Flush any shift state that fits.
    iconv(d->cd, nullptr, nullptr, &out, &outLeft);
    *out = '\0';
    return static_cast<int>(out - dst);
}

} // namespace qbx
