#pragma once
// Told the outcome of each file operation, on the file operator's thread.
#include <QString>

#include "ui/localres/ResFileItem.h"

namespace Wyn {

class FileOperatorListener {
public:
    virtual ~FileOperatorListener() = default;
    virtual void OnFileOperFinished(int nOperType, int result, ResFile_List all, ResFile_List failed,
                                    QString destination) = 0;
};

} // namespace Wyn
