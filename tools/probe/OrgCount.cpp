#include "OrgCount.h"
#include "model/DGroupParser.h"
#include "model/DepInfo.h"
#include <string>
#include <vector>

namespace {

int CountDepartments(Zqo::DGroupParser& store, const std::string& code)
{
    int n = 1;
    int children = store.GetDepChildCount(code.c_str(), 0);
    for (int i = 0; i < children; ++i) {
        Zqo::DepInfo sub;
        if (store.GetSubDepInfo(code.c_str(), i, sub) == 0)
            n += CountDepartments(store, sub.strCoding.c_str());
    }
    return n;
}

} // namespace

OrgCount CountOrganisation(Zqo::DGroupParser& store)
{
    OrgCount c;
    Zqo::DepInfo root;
    if (store.GetRootDepInfo(root) == 0)
        c.departments = CountDepartments(store, root.strCoding.c_str());
    int n = store.GetDevIdCount();
    if (n <= 0)
        return c;
    std::vector<qbx::DStr> ids;
    ids.resize(size_t(n));
    store.GetDevIdList(ids.data(), n);
    for (const qbx::DStr& id : ids) {
        if (!id.c_str()[0])
            continue;
        ++c.devices;
        // Unit types of the organisation document and their units, by index.
        for (int type = 1; type <= 32; ++type) {
            int units = 0;
            if (store.GetUnitCount(id.c_str(), type, units) != 0 || units <= 0)
                continue;
            for (int index = 0, found = 0; index < 256 && found < units; ++index) {
                int k = store.GetChnlCount(id.c_str(), type, index);
                if (k >= 0) {
                    ++found;
                    c.channels += k;
                }
            }
        }
    }
    return c;
}
