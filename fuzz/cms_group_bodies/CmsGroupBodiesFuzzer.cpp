// Answer and report bodies of the central server's PTZ, diagnosis, people-
// count, energy and traffic operations through their readers: nothing is
// read past the bytes given, counts stay within their bounds, and a reader
// that fails leaves an empty list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "protocol/messages/CFLCUPeData.h"
#include "protocol/messages/CFLCUPeopleCount.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"
#include "protocol/messages/CFLTrafficMsg.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

template <class R>
void listReader(const char* text, int length)
{
    R r;
    int rc = r.parseBody(text, length);
    check(rc == 0 || r.items.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    int length = size > 1 << 20 ? 1 << 20 : int(size);

    CFLCUQueryPointTimeResponse presets;
    int held = presets.parseBody(text, length);
    check(held == length / 100);
    check(presets.count <= CFLCUQueryPointTimeResponse::kMaxEntries);

    listReader<CFLCUGetDiagReportDataResponse>(text, length);
    listReader<CFLCUGetVqdChnListResponse>(text, length);
    listReader<CFLCUGetChnDiagResultDataResponse>(text, length);
    listReader<CFLCUGetPeopleCountResponse>(text, length);
    listReader<CFLCUGetPeDataResponse>(text, length);

    CFLTrafficMsgRequest traffic;
    check(traffic.parseBody(text, length) == 0);
    check(traffic.getData().size() <= size_t(length));
    return 0;
}
