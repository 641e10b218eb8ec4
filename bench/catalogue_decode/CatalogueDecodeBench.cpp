// Decoding every catalogue operation's request and answer that carries an XML
// body through the factory (header, CFL_Asynch line and body into the class's
// fields), against TinyXML parsing the bodies of the same messages and
// nothing else. Items are messages on both sides.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/HTTPCommon.h"

namespace {

// The XML-bodied messages, whole and their bodies alone, in the same order.
struct Stream {
    std::vector<std::string> messages;
    std::vector<std::string> bodies;
};

void keep(CFLMessage* m, Stream& s)
{
    m->addRef();
    if (!dynamic_cast<CFLGenericRequest*>(m) && !dynamic_cast<CFLGenericResponse*>(m)) {
        if (auto* r = dynamic_cast<CFLMessageRequest*>(m))
            r->setServer("127.0.0.1", 9000);
        m->setSequence(9);
        m->setUseless("u");
        int length = 0;
        if (m->encode() == 0 && m->http().contentLength() < (int)HTTPCommon::kBodySize) {
            const char* out = m->http().output(length);
            std::string bytes(out, (size_t)length);
            size_t p = bytes.find("\r\n\r\n");
            if (p != std::string::npos && bytes.compare(p + 4, 1, "<") == 0) {
                s.messages.push_back(bytes);
                s.bodies.push_back(bytes.substr(p + 4));
            }
        }
    }
    m->release();
}

const Stream& stream()
{
    static const Stream s = [] {
        Stream out;
        int count = 0;
        const CFLOperationEntry* table = CFLGetOperationTable(count);
        for (int i = 1; i < count; ++i) {
            keep(CFLCreateRequest(table[i].code), out);
            keep(CFLCreateResponse(table[i].code), out);
        }
        return out;
    }();
    return s;
}

void BM_CatalogueDecode_Ours(benchmark::State& state)
{
    const Stream& s = stream();
    for (auto _ : state) {
        for (const std::string& bytes : s.messages) {
            int rc = 0;
            CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), rc);
            if (!m || rc <= 0) {
                state.SkipWithError("a message of the stream did not decode");
                return;
            }
            benchmark::DoNotOptimize(rc);
            m->release();
        }
    }
    state.counters["messages"] = double(s.messages.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s.messages.size()));
}
BENCHMARK(BM_CatalogueDecode_Ours);

void BM_CatalogueDecode_TinyXmlOnly(benchmark::State& state)
{
    const Stream& s = stream();
    for (auto _ : state) {
        for (const std::string& body : s.bodies) {
            TiXmlDocument doc;
            doc.Parse(body.c_str());
            benchmark::DoNotOptimize(doc.RootElement());
        }
    }
    state.counters["messages"] = double(s.bodies.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(s.bodies.size()));
}
BENCHMARK(BM_CatalogueDecode_TinyXmlOnly);

} // namespace

BENCHMARK_MAIN();
