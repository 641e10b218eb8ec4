#include "sdk/Module/CmsHandlerTable.h"

namespace Pavo {

CmsHandlerTable& CmsHandlerTable::Instance()
{
    static CmsHandlerTable table;
    return table;
}

template <class M, class K>
static typename M::mapped_type Lookup(const M& map, const K& key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

CmsRequestFn CmsHandlerTable::FindRequest(int cmd) const
{
    return Lookup(m_requests, cmd);
}

CmsAnswerFn CmsHandlerTable::FindAnswer(int operation, int parkedCmd) const
{
    CmsAnswerFn fn = Lookup(m_answers, std::make_pair(operation, parkedCmd));
    return fn ? fn : Lookup(m_answers, std::make_pair(operation, -1));
}

CmsNotifyFn CmsHandlerTable::FindNotify(int operation) const
{
    return Lookup(m_notifies, operation);
}

CmsNoticeFn CmsHandlerTable::FindNotice(int cmd) const
{
    return Lookup(m_notices, cmd);
}

CmsFunctionFn CmsHandlerTable::FindFunction(int code) const
{
    return Lookup(m_functions, code);
}

} // namespace Pavo
