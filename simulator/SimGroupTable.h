#pragma once
// Answers of request groups kept in their own files. Such a file defines
// "void RegisterSim<Name>Answers(SimGroupTable& t)" at the start of a line and
// adds its operations there; the build collects these functions into
// RegisterSimGroupAnswers(), called once per SimAnswers. An operation of the
// table is answered by its function instead of the empty answer of its class.
#include "protocol/CFLOperationIds.h"
#include <cstdint>
#include <map>
#include <string>

class CFLMessage;

namespace tolvasim {

class SimAnswers;
struct SimSessionState;

// The bytes to send back (empty: a 500 answer is sent instead).
typedef std::string (*SimGroupFn)(SimAnswers& sim, SimSessionState& s, const CFLMessage& request, const char* body,
                                  int bodyLength);

class SimGroupTable {
public:
    // Adding an operation again replaces its function.
    void Add(uint32_t operation, SimGroupFn fn) { m_fns[operation] = fn; }
    SimGroupFn Find(uint32_t operation) const
    {
        auto it = m_fns.find(operation);
        return it == m_fns.end() ? nullptr : it->second;
    }

private:
    std::map<uint32_t, SimGroupFn> m_fns;
};

void RegisterSimGroupAnswers(SimGroupTable& table);

} // namespace tolvasim
