#include "components/TreeDataManager/TreeSharedState.h"

#include <mutex>

namespace Wyn {
namespace TreeShared {

namespace {

struct State {
    std::mutex lock;
    Zqo::DGroupParser* parser = nullptr;
    Pavo::IPavoEntity* entity = nullptr;
    Pavo::IPavoGeneral* general = nullptr;
    std::string ownerFile;
    int managers = 0;
};

State& S()
{
    static State s;
    return s;
}

} // namespace

Zqo::DGroupParser* Parser()
{
    std::lock_guard<std::mutex> g(S().lock);
    return S().parser;
}

void SetParser(Zqo::DGroupParser* parser)
{
    std::lock_guard<std::mutex> g(S().lock);
    S().parser = parser;
}

Pavo::IPavoGeneral* General()
{
    std::lock_guard<std::mutex> g(S().lock);
    return S().general;
}

void SetEntity(Pavo::IPavoEntity* entity, Pavo::IPavoGeneral* general)
{
    std::lock_guard<std::mutex> g(S().lock);
    S().entity = entity;
    S().general = general;
}

std::string OwnerFileText()
{
    std::lock_guard<std::mutex> g(S().lock);
    return S().ownerFile;
}

void SetOwnerFileText(const std::string& text)
{
    std::lock_guard<std::mutex> g(S().lock);
    S().ownerFile = text;
}

void AddManager()
{
    std::lock_guard<std::mutex> g(S().lock);
    ++S().managers;
}

void RemoveManager()
{
    std::lock_guard<std::mutex> g(S().lock);
    if (--S().managers > 0)
        return;
    S().parser = nullptr;
    S().entity = nullptr;
    S().general = nullptr;
    S().ownerFile.clear();
}

} // namespace TreeShared
} // namespace Wyn
