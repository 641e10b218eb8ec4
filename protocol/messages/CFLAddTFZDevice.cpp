#include "protocol/messages/CFLAddTFZDevice.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuPairWalk.h"

namespace {

const size_t kPairWidth = 2176;

// One list of 64 entries under one repeated key.
struct List {
    const char* key;
    char* texts; // kChannels entries of width bytes, or null for bPause
    size_t width;
    uint32_t* numbers;
};

} // namespace

CFLAddTFZDeviceRequset::CFLAddTFZDeviceRequset()
{
    setOperation(OP_funAddTfzDevice);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLAddTFZDeviceRequset::bind(CuFieldSet& fs)
{
    fs.add("port", port);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("name", name);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("ip", ip);
    fs.add("model", model);
    fs.add("provider", provider);
    fs.add("channelnum", channelnum);
    fs.add("minSpeed", minSpeed);
    fs.add("maxSpeed", maxSpeed);
    fs.add("bigminSpeed", bigminSpeed);
    fs.add("bigmaxSpeed", bigmaxSpeed);
}

#define TFZ_LISTS                                                                                                      \
    List lists[] = {{"chnlname", &chnlname[0][0], sizeof chnlname[0], nullptr},                                        \
                    {"channelno", &channelno[0][0], sizeof channelno[0], nullptr},                                     \
                    {"bPause", nullptr, 0, bPause},                                                                    \
                    {"direct", &direct[0][0], sizeof direct[0], nullptr},                                              \
                    {"laneNo", &laneNo[0][0], sizeof laneNo[0], nullptr},                                              \
                    {"flag1", &flag1[0][0], sizeof flag1[0], nullptr},                                                 \
                    {"flag2", &flag2[0][0], sizeof flag2[0], nullptr},                                                 \
                    {"bigmax", &bigmax[0][0], sizeof bigmax[0], nullptr},                                              \
                    {"bigmin", &bigmin[0][0], sizeof bigmin[0], nullptr},                                              \
                    {"smallmax", &smallmax[0][0], sizeof smallmax[0], nullptr},                                        \
                    {"smallmin", &smallmin[0][0], sizeof smallmin[0], nullptr}}

// Hand-written around the codec: the lists are repeated keys, 64 pairs
// each, which a field set does not hold.
int CFLAddTFZDeviceRequset::encode()
{
    TFZ_LISTS;
    char u[CFLMessage::kUselessSize];
    cuCopyText(u, sizeof u, useless());
    // A field set holds at most kMax fields: the pairs go out set by set.
    std::string body;
    auto put = [&](CuFieldSet& fs) {
        std::string part(HTTPCommon::kBodySize, '\0');
        int n = CuKvCodec::write(fs, kPairWidth, &part[0], part.size());
        if (n < 0)
            return false;
        body.append(part.data(), (size_t)n);
        body += '&';
        return true;
    };
    CuFieldSet first;
    first.add("port", port);
    first.add("devtype", devtype);
    first.add("id", id);
    first.add("name", name);
    first.add("username", username);
    first.add("userpsw", userpsw);
    first.add("ip", ip);
    if (!put(first))
        return -1;
    for (const List& l : lists) {
        CuFieldSet fs;
        for (int i = 0; i < kChannels; ++i) {
            if (l.texts)
                fs.text(l.key, l.texts + i * l.width, l.width);
            else
                fs.add(l.key, l.numbers[i]);
            if (fs.size() == CuFieldSet::kMax || i == kChannels - 1) {
                if (!put(fs))
                    return -1;
                fs = CuFieldSet();
            }
        }
    }
    CuFieldSet last;
    last.add("model", model);
    last.add("provider", provider);
    last.add("channelnum", channelnum);
    last.add("minSpeed", minSpeed);
    last.add("maxSpeed", maxSpeed);
    last.add("bigminSpeed", bigminSpeed);
    last.add("bigmaxSpeed", bigmaxSpeed);
    last.text("useless", u, sizeof u);
    if (!put(last))
        return -1;
    body.pop_back();
    // The body is bounded by the fixed buffer: pairs beyond it do not go out.
    size_t n = body.size() < HTTPCommon::kBodySize - 1 ? body.size() : HTTPCommon::kBodySize - 1;
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    memcpy(b, body.data(), n);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, (int)n);
    return encodeRequest();
}

int CFLAddTFZDeviceRequset::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    TFZ_LISTS;
    char u[CFLMessage::kUselessSize];
    cuCopyText(u, sizeof u, useless());
    CuFieldSet fs;
    bind(fs);
    fs.text("useless", u, sizeof u);
    int position[sizeof lists / sizeof lists[0]] = {0};
    const char* p = body();
    size_t len = p ? strnlen(p, (size_t)bodyLength()) : 0;
    size_t pos = 0;
    while (p && pos <= len) {
        const char* rest = p + pos;
        const char* amp = (const char*)memchr(rest, '&', len - pos);
        bool last = !amp || amp == rest;
        size_t pairLen = last ? len - pos : (size_t)(amp - rest);
        std::string pair(rest, pairLen < kPairWidth - 1 ? pairLen : kPairWidth - 1);
        size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            std::string key = pair.substr(0, eq);
            char keyBuf[kPairWidth];
            cuCopyText(keyBuf, sizeof keyBuf, key.c_str());
            const char* k = CuKvCodec::trim(keyBuf);
            bool isList = false;
            for (size_t j = 0; j < sizeof lists / sizeof lists[0]; ++j) {
                if (strcmp(k, lists[j].key) != 0)
                    continue;
                isList = true;
                // Further entries than the list holds are dropped.
                if (position[j] < kChannels) {
                    CuFieldSet one;
                    if (lists[j].texts)
                        one.text(lists[j].key, lists[j].texts + position[j] * lists[j].width, lists[j].width);
                    else
                        one.add(lists[j].key, lists[j].numbers[position[j]]);
                    CuKvCodec::read(pair.data(), pair.size(), kPairWidth, one);
                    ++position[j];
                }
                break;
            }
            if (!isList)
                CuKvCodec::read(pair.data(), pair.size(), kPairWidth, fs);
        }
        if (last)
            break;
        pos += pairLen + 1;
    }
    setUseless(u);
    return rc;
}

CFLAddTFZDeviceResponse::CFLAddTFZDeviceResponse() : CuXmlResponse(OP_funAddTfzDevice) {}

void CFLAddTFZDeviceResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
