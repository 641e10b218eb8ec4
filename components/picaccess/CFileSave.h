#pragma once
#include <string>

#include "components/picaccess/IFileSave.h"

namespace Wyn {

// folder + "/" (unless it ends in "/" or "\\") + name + "." + ext (no "." for
// an empty ext); false for a missing name, a folder of 256 bytes or more or a
// result of outSize bytes or more.
bool MakeFilePath(std::string* out, size_t outSize, const char* folder, const char* name, const char* ext);

class CFileSave : public IFileSave {
public:
    int PicSaveAs(int type, const char* buffer, int length, const char* folder, const char* name) override;
    int DeleteFile(const char* folder, const char* name) override;
    FILE* OpenFileForWrite(const char* folder, const char* name) override;
    // 0 when the folder exists or was made with its parents, -1 otherwise.
    static int CheckDirWithUnicode(const char* folder);
};

} // namespace Wyn
