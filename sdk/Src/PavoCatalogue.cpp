#include "sdk/Src/PavoCmdTable.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include <cstddef>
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

template <class T>
PavoCBMessage* BuildRecord(void* where, int)
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "record aligned beyond malloc");
    return new (where) T();
}

template <>
PavoCBMessage* BuildRecord<TvWallSignalAdjustMsg>(void* where, int nCmd)
{
    return new (where) TvWallSignalAdjustMsg(nCmd);
}

template <class T>
bool ShapeOf(PavoRecordShape* shape)
{
    shape->size = sizeof(T);
    shape->build = &BuildRecord<T>;
    return true;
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

bool GetRecordShape(int nCmd, PavoRecordShape* shape)
{
    if (!InRanges(nCmd) || !shape)
        return false;
    switch (nCmd) {
#define PAVO_CATALOGUE_SHAPE(id, cls, name)                                                                            \
    case id: return ShapeOf<cls>(shape);
        PAVO_COMMAND_CATALOGUE(PAVO_CATALOGUE_SHAPE)
#undef PAVO_CATALOGUE_SHAPE
    default: return false;
    }
}

} // namespace Pavo
