#include "ui/DeviceTree/TreeText.h"

namespace Wyn {

SharedTreeText TreeTextOf(std::string text)
{
    return SharedTreeText{std::make_shared<const std::string>(std::move(text))};
}

SharedTreeText TreeTextOf(std::vector<std::string> pieces)
{
    if (pieces.empty())
        return TreeTextOf(std::string());
    SharedTreeText out;
    out.reserve(pieces.size());
    for (std::string& p : pieces)
        out.push_back(std::make_shared<const std::string>(std::move(p)));
    return out;
}

std::string JoinTreeText(const SharedTreeText& text)
{
    size_t total = 0;
    for (const auto& p : text)
        total += p ? p->size() : 0;
    std::string out;
    out.reserve(total);
    for (const auto& p : text)
        if (p)
            out += *p;
    return out;
}

WatchedTreeText WatchTreeText(const SharedTreeText& text)
{
    return WatchedTreeText(text.begin(), text.end());
}

SharedTreeText HeldTreeText(const WatchedTreeText& watched)
{
    SharedTreeText out;
    out.reserve(watched.size());
    for (const auto& w : watched) {
        std::shared_ptr<const std::string> p = w.lock();
        if (!p)
            return SharedTreeText();
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace Wyn
