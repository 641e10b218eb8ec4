#pragma once
// Old-format file parser: the file-parse base over the old-format stream
// parser; the pass ends at the first frame of stream type 5.
#include "streamparser/FileParseBase.h"

class CZVOldFile : public CFileParseBase {
public:
    explicit CZVOldFile(int bufferSize);
    int OnFrame(SP_FRAME_INFO* info) override;
};
