#pragma once
// File parser of recordings cut by the new-format stream parser: the file-parse
// base feeds the file through it and indexes every frame it delivers.
#include <new>

#include "streamparser/FileParseBase.h"
#include "streamparser/NewStream.h"

class CNewFile : public CFileParseBase {
public:
    CNewFile() : CFileParseBase(new (std::nothrow) CNewStream) {}
};
