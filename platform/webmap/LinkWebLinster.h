#pragma once
// Call-back through which the map page reaches its host.

namespace Wyn {

class LinkWebLinster {
public:
    virtual ~LinkWebLinster() = default;
    // Command name and parameter text, both UTF-8; called on the UI thread.
    virtual int OnWebCall(const char* method, const char* params) = 0;
};

} // namespace Wyn
