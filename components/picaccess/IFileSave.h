#pragma once
// Small file service of the local resources. Folders and names are UTF-8;
// paths are joined with "/".
#include <cstdio>

namespace Wyn {

class IFileSave {
public:
    virtual ~IFileSave() = default;
    // type non-zero: name + ".jpg", else ".bmp"; 0 when every byte was written.
    virtual int PicSaveAs(int type, const char* buffer, int length, const char* folder, const char* name) = 0;
    // name carries its extension; 0 removed, -1 not.
    virtual int DeleteFile(const char* folder, const char* name) = 0;
    // An empty file opened for binary writing, missing folders made; null on failure.
    virtual FILE* OpenFileForWrite(const char* folder, const char* name) = 0;
};

} // namespace Wyn
