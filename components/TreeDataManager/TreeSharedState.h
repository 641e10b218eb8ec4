#pragma once
// State every tree data manager of the process shares.
#include <string>

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
} // namespace Pavo
namespace Zqo {
class DGroupParser;
}

namespace Wyn {
namespace TreeShared {

Zqo::DGroupParser* Parser();
void SetParser(Zqo::DGroupParser* parser);
Pavo::IPavoGeneral* General();
void SetEntity(Pavo::IPavoEntity* entity, Pavo::IPavoGeneral* general);
std::string OwnerFileText();
void SetOwnerFileText(const std::string& text);
// Counts live managers; the last one to go clears the shared state.
void AddManager();
void RemoveManager();

} // namespace TreeShared
} // namespace Wyn
