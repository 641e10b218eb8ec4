#pragma once
// File parser of recordings cut by the WAVE stream parser: the file-parse
// base feeds the file through it and indexes every frame it delivers.
#include <new>

#include "streamparser/FileParseBase.h"
#include "streamparser/WavStream.h"

class CWavFile : public CFileParseBase {
public:
    CWavFile() : CFileParseBase(new (std::nothrow) CWavStream) {}
};
