#include "tests/ui_tree/WorkerFixture.h"

#include <cstring>

#include "sdk/Src/PavoFuncModules.h"

namespace treetest {

Pavo::IPavoEntity* NewOrgEntity(const char* orgText)
{
    Pavo::RegisterFuncModules();
    Pavo::IPavoEntity* e = Pavo::PavoFactory::CreateSDKEntity(0);
    if (!e)
        return nullptr;
    e->Init();
    if (orgText) {
        std::vector<char> buffer(orgText, orgText + std::strlen(orgText));
        StoreOf(e)->LoadBuffer(buffer.data(), int(buffer.size()), 0);
    }
    return e;
}

void ReleaseOrgEntity(Pavo::IPavoEntity* entity)
{
    if (entity)
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

Zqo::DGroupParser* StoreOf(Pavo::IPavoEntity* entity)
{
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    return general ? general->GetOrgParser() : nullptr;
}

} // namespace treetest
