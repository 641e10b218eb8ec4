#pragma once
// File parser of recordings cut by the ZVPT packet parser: the file-parse
// base feeds the file through it and indexes every frame it delivers.
#include <new>

#include "streamparser/FileParseBase.h"
#include "streamparser/ZVPTStream.h"

class CZVPTFile : public CFileParseBase {
public:
    CZVPTFile() : CFileParseBase(new (std::nothrow) CZVPTStream) {}
};
