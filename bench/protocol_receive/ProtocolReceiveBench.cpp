// Receiving a buffer of 10,000 platform messages of mixed sizes: our receive
// assembler (cutting messages and filling the header fields of each message
// object) against http-parser framing the same bytes.
#include <benchmark/benchmark.h>
#include <http_parser.h>

#include <string>

#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"

namespace {

const int kMessages = 10000;
const size_t kPiece = 65536; // bytes handed over per network read

std::string makeBuffer()
{
    // Operations whose responses take any body. Sizes as the platform sends
    // them: mostly short key=value and XML bodies, some lists of several KB,
    // and one large body (picture or file) in fifty.
    const uint32_t ops[] = {309, 316, 317};
    const size_t sizes[] = {0, 24, 60, 120, 250, 480, 900, 1500, 3000, 6000};
    std::string out;
    for (int i = 0; i < kMessages; ++i) {
        auto* r = new CFLGenericResponse(ops[i % 3]);
        r->addRef();
        r->setSequence(static_cast<uint32_t>(i));
        r->setSession(77);
        r->setUnit(16);
        r->setContentTypeCode(i % 2 ? HTTP_CT_TEXT_XML : HTTP_CT_OCTET_STREAM);
        std::string body(i % 50 == 49 ? 20000 : sizes[i % 10], static_cast<char>('a' + i % 26));
        r->setContentLength(static_cast<int>(body.size()));
        if (body.size() < 8192)
            r->setBody(body.data(), static_cast<int>(body.size()));
        r->encode();
        if (body.size() < 8192)
            out.append(r->output(), static_cast<size_t>(r->outputLength()));
        else
            out += std::string(r->output()) + body;
        r->release();
    }
    return out;
}

const std::string& buffer()
{
    static const std::string b = makeBuffer();
    return b;
}

struct CountingOwner : CFLStreamOwner {
    long messages = 0;
    long errors = 0;
    int onMessage(intptr_t, intptr_t, CFLMessage* m) override
    {
        benchmark::DoNotOptimize(m->sequence());
        ++messages;
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage*, const char*) override
    {
        ++messages;
        return 0;
    }
    int onError(intptr_t, intptr_t, int) override
    {
        ++errors;
        return 0;
    }
};

void BM_ProtocolReceive_Ours(benchmark::State& state)
{
    // The reads as a session owns them: each with a writable byte behind it
    // (here the next read's first byte, which the assembler puts back).
    std::string b = buffer();
    CountingOwner owner;
    CFLStreamAssembler a(&owner);
    for (auto _ : state) {
        owner.messages = 0;
        for (size_t at = 0; at < b.size(); at += kPiece) {
            size_t n = b.size() - at < kPiece ? b.size() - at : kPiece;
            a.onOwnedData(&b[at], static_cast<int>(n));
        }
        if (owner.messages != kMessages)
            state.SkipWithError("wrong message count");
        benchmark::DoNotOptimize(owner.messages);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
    state.counters["messages"] = static_cast<double>(owner.messages);
}

int onComplete(http_parser* p)
{
    ++*static_cast<long*>(p->data);
    return 0;
}

void BM_ProtocolReceive_HttpParser(benchmark::State& state)
{
    const std::string& b = buffer();
    http_parser_settings s;
    http_parser_settings_init(&s);
    s.on_message_complete = onComplete;
    long messages = 0;
    for (auto _ : state) {
        messages = 0;
        http_parser p;
        http_parser_init(&p, HTTP_RESPONSE);
        p.data = &messages;
        for (size_t at = 0; at < b.size(); at += kPiece) {
            size_t n = b.size() - at < kPiece ? b.size() - at : kPiece;
            http_parser_execute(&p, &s, b.data() + at, n);
        }
        if (messages != kMessages || HTTP_PARSER_ERRNO(&p) != HPE_OK)
            state.SkipWithError("wrong message count");
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.size()));
    state.counters["messages"] = static_cast<double>(messages);
}

} // namespace

BENCHMARK(BM_ProtocolReceive_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtocolReceive_HttpParser)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
