#pragma once
// Facade of one organisation store: every store operation of ZqoImp under the
// same name, plus the helpers that only the facade has. Callers get copies only.
#include "model/ZqoImp.h"
#include "qbx/DStr.h"

namespace Zqo {

class DGroupParser : public ZqoImp {
public:
    DGroupParser() = default;

    // Device id of a channel id; with the always-cut flag cleared, a text that
    // is no known channel id passes through unchanged.
    int GetDevIdOfChnl(const char* chnlId, qbx::DStr& out);
    // Third field from the end, or -1.
    int GetChnlUnitType(const char* chnlId);
    // Names the device tree reads the store by: the index-th direct
    // sub-department of either tree, and the first tree's ordered id index.
    int GetDepChildInfo(const char* code, int index, DepInfo& out) { return GetSubDepInfo(code, index, out); }
    int GetDepChildInfo2(const char* code, int index, DepInfo& out) { return GetSubDepInfo2(code, index, out); }
    int GetIdCount() { return GetDevIdCount(); }
    int GetIdList(qbx::DStr* array, int n) { return GetDevIdList(array, n); }
    // Hold the store mutex across several operations (it is re-entrant).
    int Lock();
    int Unlock();
    void DisableAlwaysCut();

private:
    bool m_alwaysCut = true;
};

} // namespace Zqo
