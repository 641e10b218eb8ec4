// The file parser that each detected format gets in file mode.
#include <new>

#include "streamparser/FileAnalyzer.h"
#include "streamparser/ASFFile.h"
#include "streamparser/AviFile.h"
#include "streamparser/FLVFile.h"
#include "streamparser/FileParseBase.h"
#include "streamparser/FormatDetector.h"
#include "streamparser/MKVFile.h"
#include "streamparser/MP4File.h"

namespace {
IFileAnalzyer* OverStreamParser(int format, int bufferSize)
{
    IStreamAnalzyer* stream = CreateStreamParserByFormat(format, bufferSize);
    if (!stream)
        return nullptr;
    CFileParseBase* file = new (std::nothrow) CFileParseBase(stream);
    if (!file)
        delete stream;
    return file;
}
} // namespace

IFileAnalzyer* CreateFileParserByFormat(int format, int bufferSize)
{
    switch (format) {
    case SP_FMT_MP4:
        return new (std::nothrow) CMP4File;
    case SP_FMT_ASF:
        return new (std::nothrow) CASFFile;
    case SP_FMT_AVI:
        return new (std::nothrow) CAviFile;
    case SP_FMT_MKV:
        return new (std::nothrow) CMKVFile;
    case SP_FMT_FLV: {
        CFLVFile* f = new (std::nothrow) CFLVFile;
        if (f && !f->HasStreamParser()) {
            delete f;
            return nullptr;
        }
        return f;
    }
    case SP_FMT_ZVAV:
    case SP_FMT_ZVPT:
    case SP_FMT_NEW:
    case SP_FMT_MPEG4:
    case SP_FMT_WAVE:
        return OverStreamParser(format, bufferSize);
    default:
        return nullptr;
    }
}
