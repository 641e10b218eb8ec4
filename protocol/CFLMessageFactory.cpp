#include "protocol/CFLMessageFactory.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/MessageCatalogue.h"
#include "qbx/DPrintLog.h"

namespace {

// One generic factory per table entry, so that a factory without arguments
// still knows its operation.
template <int Index>
CFLMessageRequest* genericRequest()
{
    int count = 0;
    return new (std::nothrow) CFLGenericRequest(CFLGetOperationTable(count)[Index].code);
}

template <int Index>
CFLMessageResponse* genericResponse()
{
    int count = 0;
    return new (std::nothrow) CFLGenericResponse(CFLGetOperationTable(count)[Index].code);
}

template <int... I>
constexpr std::array<CFLRequestFactory, sizeof...(I)> genericRequests(std::integer_sequence<int, I...>)
{
    return {{&genericRequest<I>...}};
}

template <int... I>
constexpr std::array<CFLResponseFactory, sizeof...(I)> genericResponses(std::integer_sequence<int, I...>)
{
    return {{&genericResponse<I>...}};
}

const std::array<CFLRequestFactory, kCFLOperationCount> kGenericRequests =
    genericRequests(std::make_integer_sequence<int, kCFLOperationCount>());
const std::array<CFLResponseFactory, kCFLOperationCount> kGenericResponses =
    genericResponses(std::make_integer_sequence<int, kCFLOperationCount>());

std::atomic<CFLRequestFactory> g_requests[kCFLOperationCount];
std::atomic<CFLResponseFactory> g_responses[kCFLOperationCount];
std::once_flag g_once;

void registerAll()
{
    for (int i = 0; i < kCFLOperationCount; ++i) {
        g_requests[i].store(kGenericRequests[static_cast<size_t>(i)]);
        g_responses[i].store(kGenericResponses[static_cast<size_t>(i)]);
    }
    RegisterCatalogueMessages();
}

void ensureRegistered()
{
    std::call_once(g_once, registerAll);
}

} // namespace

int RegisterMessageFactory(uint32_t code, CFLRequestFactory request, CFLResponseFactory response)
{
    int i = CFLFindOperationByCode(code);
    if (i < 0)
        return -1;
    if (request)
        g_requests[i].store(request);
    if (response)
        g_responses[i].store(response);
    return 0;
}

int RegisterMessageClassesOf(uint32_t requestCode, CFLRequestFactory request, uint32_t responseCode,
                             CFLResponseFactory response)
{
    if (requestCode != responseCode) {
        QBX_ERROR("protocol", "message classes of operations %u and %u registered as one", requestCode, responseCode);
        return -1;
    }
    if (RegisterMessageFactory(requestCode, request, response) != 0) {
        QBX_ERROR("protocol", "message class of operation %u: not in the operation table", requestCode);
        return -1;
    }
    return 0;
}

CFLRequestFactory CFLGetRequestFactory(uint32_t code)
{
    ensureRegistered();
    int i = CFLFindOperationByCode(code);
    return i < 0 ? nullptr : g_requests[i].load();
}

CFLResponseFactory CFLGetResponseFactory(uint32_t code)
{
    ensureRegistered();
    int i = CFLFindOperationByCode(code);
    return i < 0 ? nullptr : g_responses[i].load();
}

CFLMessageRequest* CFLCreateRequest(uint32_t code)
{
    CFLRequestFactory f = CFLGetRequestFactory(code);
    if (!f)
        return nullptr;
    try {
        return f();
    } catch (...) {
        QBX_ERROR("protocol", "request constructor of operation %u failed", code);
        return nullptr;
    }
}

CFLMessageResponse* CFLCreateResponse(uint32_t code)
{
    CFLResponseFactory f = CFLGetResponseFactory(code);
    if (!f)
        return nullptr;
    try {
        return f();
    } catch (...) {
        QBX_ERROR("protocol", "response constructor of operation %u failed", code);
        return nullptr;
    }
}
