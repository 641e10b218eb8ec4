#pragma once
// File parser of recordings cut by the raw MPEG-4 stream parser: the file-parse
// base feeds the file through it and indexes every frame it delivers.
#include <new>

#include "streamparser/FileParseBase.h"
#include "streamparser/RawMPEG4Stream.h"

class CRawMPEG4File : public CFileParseBase {
public:
    CRawMPEG4File() : CFileParseBase(new (std::nothrow) CRawMPEG4Stream) {}
};
