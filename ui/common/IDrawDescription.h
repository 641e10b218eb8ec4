#pragma once
// Receives the one-line description of an alarm picture's event.
#include <QString>

namespace Wyn {

class IDrawDescription {
public:
    virtual ~IDrawDescription() = default;
    virtual void OnDrawDescription(QString text) = 0;
};

} // namespace Wyn
