#pragma once
// General JSON transport requests of the central server client's groups.
#include "qbx/DJson.h"

namespace Pavo {

class CMSClientMdl;
class PavoMessage;

// Sends value in the JSON library's styled form under sequence and parks msg
// where the JSON answers are looked up (session 0). addressed: the request
// carries the session's server address and port. Returns the send result.
int CmsSendJsonRequest(CMSClientMdl& m, PavoMessage* msg, const Json::Value& value, int sequence, bool addressed);

} // namespace Pavo
