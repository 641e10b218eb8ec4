#pragma once
// Registration of the 21 function modules with the entity's registry.

namespace Pavo {

// Registers the creator of every function-module type (1 to 20 and 50).
// Call once before entities are created; calling again changes nothing.
void RegisterFuncModules();

} // namespace Pavo
