#pragma once
// Records of the ESS, record-block and device-stream lists and their XML
// forms: one empty element per record, every number an attribute written
// "%d". Readers append a record per element and throw the cursor's error
// text (a missing attribute included).
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuCursorFields.h"

struct DevStreamInfo {
    uint32_t streamid = 0;
    char devid[64] = {0};
    uint32_t channelno = 0;
    uint32_t streamtype = 0;

    static constexpr const char* kItem = "List";
    void bind(CuFieldSet& fs);
};

struct BlockInfo {
    uint32_t id = 0;
    uint32_t streamid = 0;
    uint32_t recycleTimestamp = 0;
    int32_t beginTimestamp = 0;
    int32_t endTimestamp = 0;
    int32_t isLocked = 0;

    static constexpr const char* kItem = "List";
    void bind(CuFieldSet& fs);
};

struct EssInfo {
    uint32_t essno = 0;
    char essip[64] = {0};
    uint32_t essport = 0;
    char username[32] = {0};
    char password[32] = {0};

    static constexpr const char* kItem = "ESSList";
    void bind(CuFieldSet& fs);
};

namespace SsStreamXml {

// Under the cursor's element: one Item::kItem element per record.
template <class Item>
void write(XmlCursor& c, const std::vector<Item>& items)
{
    CuCursorFields::writeItems(c, Item::kItem, items, CuCursorFields::Numbers::Signed);
}
template <class Item>
void read(XmlCursor& c, std::vector<Item>& items)
{
    CuCursorFields::readItems(c, Item::kItem, items, CuCursorFields::Numbers::Signed);
}

// Loads length bytes of text and enters the root element.
void open(XmlCursor& c, const char* text, int length, const char* root);

// The whole list document under root, printed into out: 0, or -1 on a
// cursor error (out unchanged).
template <class Item>
int build(const char* root, const std::vector<Item>& items, std::string& out);
// Appends the records of a list document under root: 0, or -1 on a cursor
// error with its text in error (records read before it stay).
template <class Item>
int parse(const char* text, int length, const char* root, std::vector<Item>& items, std::string& error);

} // namespace SsStreamXml
