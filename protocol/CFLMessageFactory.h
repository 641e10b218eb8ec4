#pragma once
// Message factories of the operation table.
//
// How a catalogue registers its classes: add one call per operation to
// RegisterCatalogueMessages() in protocol/messages/MessageCatalogue.cpp,
//     RegisterMessageFactory(OP_cuLogin, &CFLNewRequest<CFLCULoginRequest>,
//                            &CFLNewResponse<CFLCULoginResponse>);
// RegisterCatalogueMessages() runs exactly once, before the first lookup of
// any factory. An operation with no registered class gets a generic object
// (CFLGenericRequest / CFLGenericResponse) carrying its operation code, so
// every operation decodes into an object of the right operation and kind.
// A catalogue class's encode should end with encodeRequest()/encodeResponse()
// (or check HTTPCommon::encode() for null) and its decode should use
// decodeChecked() with the completeness check its operation needs.
#include <cstdint>
#include <new>

#include "protocol/CFLMessage.h"

class CFLMessageRequest;
class CFLMessageResponse;

typedef CFLMessageRequest* (*CFLRequestFactory)();
typedef CFLMessageResponse* (*CFLResponseFactory)();

// Factory of one class: null when memory runs out; an exception from the
// constructor frees the storage and reaches the caller.
template <class T>
CFLMessageRequest* CFLNewRequest()
{
    return new (std::nothrow) T;
}
template <class T>
CFLMessageResponse* CFLNewResponse()
{
    return new (std::nothrow) T;
}

// Replaces the factories of an operation; a null factory keeps the current one.
// Returns 0, or -1 when the code is not in the operation table. Call it only
// from RegisterCatalogueMessages().
int RegisterMessageFactory(uint32_t code, CFLRequestFactory request, CFLResponseFactory response);

// The factories of an operation (the generic ones when none is registered);
// null when the code is not in the table.
CFLRequestFactory CFLGetRequestFactory(uint32_t code);
CFLResponseFactory CFLGetResponseFactory(uint32_t code);

// New empty request or response object of an operation (count 0); null when
// the code is not in the table, memory runs out or the constructor throws.
CFLMessageRequest* CFLCreateRequest(uint32_t code);
CFLMessageResponse* CFLCreateResponse(uint32_t code);

// The operation code a message class's constructor sets; 0 when memory runs out.
template <class T>
uint32_t CFLOperationOf()
{
    T* probe = new (std::nothrow) T;
    if (!probe)
        return 0;
    uint32_t code = static_cast<CFLMessage*>(probe)->operation();
    probe->release();
    return code;
}

// Registers a request class (response null: keeps the current one) and a
// response class (request null: likewise) under the codes their constructors
// set. Returns 0, or -1 (and registers nothing) when the two codes differ or
// the code is not in the operation table.
int RegisterMessageClassesOf(uint32_t requestCode, CFLRequestFactory request, uint32_t responseCode,
                             CFLResponseFactory response);

template <class Request, class Response>
int RegisterMessageClasses()
{
    return RegisterMessageClassesOf(CFLOperationOf<Request>(), &CFLNewRequest<Request>, CFLOperationOf<Response>(),
                                    &CFLNewResponse<Response>);
}

template <class Request>
int RegisterRequestClass()
{
    uint32_t code = CFLOperationOf<Request>();
    return RegisterMessageClassesOf(code, &CFLNewRequest<Request>, code, nullptr);
}
