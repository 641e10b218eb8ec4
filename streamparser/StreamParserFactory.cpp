// Stream parsers by detected format.
#include <new>

#include "streamparser/FormatDetector.h"
#include "streamparser/TSStream.h"
#include "streamparser/ZVAVStream.h"

IStreamAnalzyer* CreateStreamParserByFormat(int format, int bufferSize) {
    CStreamParseBase* base = nullptr;
    IStreamAnalzyer* other = nullptr;
    switch (format) {
    case SP_FMT_ZVAV: base = new (std::nothrow) CZVAVStream; break;
    case SP_FMT_TS: base = new (std::nothrow) CTSStream(bufferSize); break;
    default: break;
    }
    if (base) {
        base->SetFrameLimit(bufferSize);
        return base;
    }
    return other;
}
