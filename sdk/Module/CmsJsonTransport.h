#pragma once
// Routing of the central server's general JSON transport messages
// ("generalJsonTransport", answers and notifications) by their "method".
// A request group whose answers travel this way adds its methods here when
// it registers; every other method takes the module base's JSON route.
#include <string>

#include "qbx/DJson.h"

namespace Pavo {

class CMSClientMdl;

// sequence: the protocol sequence of the message; value: its decoded JSON.
typedef int (*CmsJsonMethodFn)(CMSClientMdl& m, bool isResponse, int sequence, const Json::Value& value);

// Registering a method again replaces its handler (registration time only).
void CmsAddJsonMethod(const std::string& method, CmsJsonMethodFn fn);

} // namespace Pavo
