// Stream parsers by detected format.
#include <new>

#include "streamparser/AVIStream.h"
#include "streamparser/FlvStream.h"
#include "streamparser/FormatDetector.h"
#include "streamparser/HBStream.h"
#include "streamparser/NewStream.h"
#include "streamparser/PSStream.h"
#include "streamparser/RawMPEG4Stream.h"
#include "streamparser/TSStream.h"
#include "streamparser/WavStream.h"
#include "streamparser/ZVAVStream.h"
#include "streamparser/ZVOldStream.h"
#include "streamparser/ZVPTStream.h"

IStreamAnalzyer* CreateStreamParserByFormat(int format, int bufferSize)
{
    CStreamParseBase* base = nullptr;
    switch (format) {
    case SP_FMT_HB: base = new (std::nothrow) CHBStream(bufferSize); break;
    case SP_FMT_ZVPT: base = new (std::nothrow) CZVPTStream; break;
    case SP_FMT_AVI: base = new (std::nothrow) CAVIStream; break;
    case SP_FMT_WAVE: return new (std::nothrow) CWavStream;
    case SP_FMT_PS: base = new (std::nothrow) CPSStream(bufferSize); break;
    case SP_FMT_TS: base = new (std::nothrow) CTSStream(bufferSize); break;
    case SP_FMT_ZVAV: base = new (std::nothrow) CZVAVStream; break;
    case SP_FMT_NEW: base = new (std::nothrow) CNewStream; break;
    case SP_FMT_MPEG4: base = new (std::nothrow) CRawMPEG4Stream; break;
    case SP_FMT_OLD: return new (std::nothrow) CZVOldStream(bufferSize);
    case SP_FMT_FLV: base = new (std::nothrow) CFlvStream; break;
    default: return nullptr;  // MP4, MKV and ASF have no stream parser
    }
    if (base)
        base->SetFrameLimit(bufferSize);
    return base;
}
