#pragma once
// The instant-messaging user change of function-message code 1, run by the
// code-1 handler after its organisation change.
class CFLCUMessageRequest;

namespace Pavo {

class CMSClientMdl;

// For the logged-in user only (param2): a command-55 notification with
// param2, msg1 and msg2; 0, or -1 when it could not be sent.
int CmsImUserChanged(CMSClientMdl& m, const CFLCUMessageRequest& message);

} // namespace Pavo
