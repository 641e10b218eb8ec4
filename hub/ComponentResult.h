#pragma once
// Results of the components' and modules' operations besides 0 (success) and
// -1 (failure, or nothing loaded).

namespace Wyn {

enum ComponentResult : int {
    COMP_BAD_ARGUMENT = -7001,  // a bad argument or a missing collaborator or interface
    COMP_NOT_ALLOWED = -7002,   // not allowed in the current state, or a node without item
    COMP_NO_SDK_MODULE = -7003, // a required SDK function module is missing
    COMP_UNKNOWN_NODE = -7004,  // a node that the tree does not know
    COMP_LOGIN_REFUSED = -7100, // the login step machine refuses the call in its current step
    COMP_LOGIN_TIMED_OUT = -7101,
    COMP_NOT_INITIALISED = -7700, // the component has no engine or module yet
};

} // namespace Wyn
