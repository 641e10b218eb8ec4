#pragma once
// Information record of the cell of the local play window: the file it plays
// and how it plays it (play state, speed, sound, volume and reverse are the
// base record's fields).
#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

class LocalPlayWndInfo : public BaseWndInfo {
public:
    enum { KindLocal = 2 };
    // provider: 1 ".zav" files, 2 ".hav" files, 0 others.
    LocalPlayWndInfo();
    void Reset() override;

    QString strFilePath;
};

} // namespace Wyn
