#include "sdk/Src/PavoCmdTable.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <new>

namespace Pavo {

namespace {

template <class T>
PavoCBMessage* NewRecord(int)
{
    return new (std::nothrow) T();
}

template <>
PavoCBMessage* NewRecord<TvWallSignalAdjustMsg>(int nCmd)
{
    return new (std::nothrow) TvWallSignalAdjustMsg(nCmd);
}

bool InRanges(int nCmd)
{
    return (nCmd >= 0 && nCmd <= 5000) || (nCmd >= 5100 && nCmd <= 5200);
}

} // namespace

PavoCBMessage* CreateInnerRecord(int nCmd)
{
    if (!InRanges(nCmd))
        return nullptr;
    switch (nCmd) {
#define PAVO_CATALOGUE_CASE(id, cls, name)                                                                             \
    case id: return NewRecord<cls>(id);
        PAVO_COMMAND_CATALOGUE(PAVO_CATALOGUE_CASE)
#undef PAVO_CATALOGUE_CASE
    default: return nullptr;
    }
}

bool IsCatalogued(int nCmd)
{
    switch (nCmd) {
#define PAVO_CATALOGUE_ID(id, cls, name) case id:
        PAVO_COMMAND_CATALOGUE(PAVO_CATALOGUE_ID)
#undef PAVO_CATALOGUE_ID
        return true;
    default: return false;
    }
}

} // namespace Pavo
