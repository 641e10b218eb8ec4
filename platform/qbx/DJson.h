#pragma once
// jsoncpp as the base library exports it.
#include <json/json.h>

namespace qbx {
namespace Json = ::Json;
} // namespace qbx
