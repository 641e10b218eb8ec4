#pragma once
// The local-resources module as the hub sees it.
#include <QString>

namespace Wyn {

class ILocalResCtrl {
public:
    virtual ~ILocalResCtrl() = default;
    virtual void SetThumbFolder(QString path) = 0;
};

} // namespace Wyn
