#pragma once
// One cruise of a camera's cruise document: a numbered, named tour over
// presets, each point with the seconds to stay there.
#include <list>
#include <memory>

namespace Wyn {

struct CCruisePrePoint {
    int id = 0;   // the point's number within the cruise
    int code = 0; // preset number to go to
    int stay = 0; // seconds to stay
};

class CCruise {
public:
    CCruise(int id, const char* name);
    CCruise(const CCruise& other);
    CCruise& operator=(const CCruise&) = delete;

    int id = 0;
    char name[32] = {}; // at most 31 bytes, unchanged
    int pointId = 0;    // the last number handed to a new point

    // Appended at the end of the tour with id pointId + 1, which becomes pointId.
    CCruisePrePoint* AddPoint(int code, int stay);
    // 0 after removing the first point with that id; -1 when there is none.
    int RemovePoint(int id);
    void ClearPoints();
    // Tour order; null at the end.
    CCruisePrePoint* FirstPoint();
    CCruisePrePoint* NextPoint();
    // The first point again after the last; null for an empty tour or an unplaced cursor.
    CCruisePrePoint* FirstPointCyclic();
    CCruisePrePoint* NextPointCyclic();
    const std::list<std::unique_ptr<CCruisePrePoint>>& Points() const { return m_points; }

private:
    using Points_t = std::list<std::unique_ptr<CCruisePrePoint>>;
    Points_t m_points;
    Points_t::iterator m_cursor;
    Points_t::iterator m_cyclic;
    bool m_cyclicPlaced = false;
};

} // namespace Wyn
