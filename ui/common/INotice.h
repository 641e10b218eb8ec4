#pragma once
// The notice pop-up as the hub sees it.
#include <QString>

namespace Wyn {

class INotice {
public:
    virtual ~INotice() = default;
    virtual void ShowNotify(QString text) = 0;
};

} // namespace Wyn
