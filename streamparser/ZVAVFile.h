#pragma once
// File parser of recordings cut by the ZVAV stream parser (ZVAV, zvav and ZVII frames): the file-parse
// base feeds the file through it and indexes every frame it delivers.
#include <new>

#include "streamparser/FileParseBase.h"
#include "streamparser/ZVAVStream.h"

class CZVAVFile : public CFileParseBase {
public:
    CZVAVFile() : CFileParseBase(new (std::nothrow) CZVAVStream) {}
};
