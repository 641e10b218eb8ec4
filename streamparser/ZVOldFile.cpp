#include "streamparser/ZVOldFile.h"

#include <new>

#include "streamparser/ZVOldStream.h"

CZVOldFile::CZVOldFile(int bufferSize) : CFileParseBase(new (std::nothrow) CZVOldStream(bufferSize)) {}

int CZVOldFile::OnFrame(SP_FRAME_INFO* info)
{
    if (info && info->nStreamType == 5) {
        Stop();
        return 0;
    }
    return CFileParseBase::OnFrame(info);
}
