// The file parser that each detected format gets in file mode.
#include <new>

#include "streamparser/ASFFile.h"
#include "streamparser/AviFile.h"
#include "streamparser/FLVFile.h"
#include "streamparser/FileAnalyzer.h"
#include "streamparser/FileParseBase.h"
#include "streamparser/FormatDetector.h"
#include "streamparser/MKVFile.h"
#include "streamparser/MP4File.h"
#include "streamparser/NewFile.h"
#include "streamparser/RawMPEG4File.h"
#include "streamparser/WavFile.h"
#include "streamparser/ZVAVFile.h"
#include "streamparser/ZVOldFile.h"
#include "streamparser/ZVPTFile.h"

namespace {
// A file parser that could not make its stream parser is no parser.
template <class T>
IFileAnalzyer* WithStreamParser(T* file)
{
    if (file && !file->HasStreamParser()) {
        delete file;
        return nullptr;
    }
    return file;
}
}  // namespace

IFileAnalzyer* CreateFileParserByFormat(int format, int bufferSize)
{
    switch (format) {
    case SP_FMT_MP4: return new (std::nothrow) CMP4File;
    case SP_FMT_ASF: return new (std::nothrow) CASFFile;
    case SP_FMT_AVI: return new (std::nothrow) CAviFile;
    case SP_FMT_MKV: return new (std::nothrow) CMKVFile;
    case SP_FMT_FLV: return WithStreamParser(new (std::nothrow) CFLVFile);
    case SP_FMT_ZVAV: return WithStreamParser(new (std::nothrow) CZVAVFile);
    case SP_FMT_ZVPT: return WithStreamParser(new (std::nothrow) CZVPTFile);
    case SP_FMT_NEW: return WithStreamParser(new (std::nothrow) CNewFile);
    case SP_FMT_MPEG4: return WithStreamParser(new (std::nothrow) CRawMPEG4File);
    case SP_FMT_WAVE: return WithStreamParser(new (std::nothrow) CWavFile);
    case SP_FMT_OLD: return WithStreamParser(new (std::nothrow) CZVOldFile(bufferSize));
    default: return nullptr;
    }
}
