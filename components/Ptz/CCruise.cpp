#include "components/Ptz/CCruise.h"

#include <cstring>

namespace Wyn {

CCruise::CCruise(int cruiseId, const char* cruiseName)
    : id(cruiseId), m_cursor(m_points.end()), m_cyclic(m_points.end())
{
    if (cruiseName)
        std::memcpy(name, cruiseName, strnlen(cruiseName, sizeof name - 1));
}

CCruise::CCruise(const CCruise& other)
    : id(other.id), pointId(other.pointId), m_cursor(m_points.end()), m_cyclic(m_points.end())
{
    std::memcpy(name, other.name, sizeof name);
    name[sizeof name - 1] = '\0';
    for (const auto& p : other.m_points)
        m_points.push_back(std::unique_ptr<CCruisePrePoint>(new CCruisePrePoint(*p)));
}

CCruisePrePoint* CCruise::AddPoint(int code, int stay)
{
    std::unique_ptr<CCruisePrePoint> p(new CCruisePrePoint);
    p->id = ++pointId;
    p->code = code;
    p->stay = stay;
    m_points.push_back(std::move(p));
    return m_points.back().get();
}

int CCruise::RemovePoint(int pointNumber)
{
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
        if ((*it)->id == pointNumber) {
            if (m_cursor == it)
                m_cursor = m_points.end();
            if (m_cyclic == it)
                m_cyclicPlaced = false;
            m_points.erase(it);
            return 0;
        }
    return -1;
}

void CCruise::ClearPoints()
{
    m_points.clear();
    m_cursor = m_points.end();
    m_cyclicPlaced = false;
}

CCruisePrePoint* CCruise::FirstPoint()
{
    m_cursor = m_points.begin();
    return m_cursor == m_points.end() ? nullptr : m_cursor->get();
}

CCruisePrePoint* CCruise::NextPoint()
{
    if (m_cursor == m_points.end() || ++m_cursor == m_points.end())
        return nullptr;
    return m_cursor->get();
}

CCruisePrePoint* CCruise::FirstPointCyclic()
{
    m_cyclic = m_points.begin();
    m_cyclicPlaced = m_cyclic != m_points.end();
    return m_cyclicPlaced ? m_cyclic->get() : nullptr;
}

CCruisePrePoint* CCruise::NextPointCyclic()
{
    if (!m_cyclicPlaced || m_points.empty())
        return nullptr;
    if (++m_cyclic == m_points.end())
        m_cyclic = m_points.begin();
    return m_cyclic->get();
}

} // namespace Wyn
