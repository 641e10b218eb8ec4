#pragma once
// "CU_SetDevBurnerInfo" (2068): the header a device's disc burner writes on
// the discs. The body is the XML document "BurnerInfo"; a document of more
// than 8192 bytes is left out of encode() and sent apart as builtBody().
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "protocol/messages/CuMessage.h"

class TiXmlElement;

class CFLCUSetDevBurnerInfoRequest : public CFLMessageRequest {
public:
    CFLCUSetDevBurnerInfoRequest();
    // Every single-valued element, the nested "enable" and "speed" included.
    void bind(CuFieldSet& fs);

    // Adds a (title, content) case, each cut to at most 1023 characters.
    void addCustomCase(const std::string& title, const std::string& content);

    int encode() override;
    // The document; "" when it cannot be printed.
    std::string builtBody();
    // A header whose body is complete is read with it; the header of a body
    // that travels apart decodes alone. -2 for a short body under 8192 bytes,
    // -1 for a bad header or a body that is not a "BurnerInfo" document.
    int decode(const char* text, int length) override;
    // Fields from a document received apart: 0, or -1 as decode().
    int parseBody(const char* text, int length);

    std::string DeviceId;
    std::string CaseNo;
    std::string CaseName;
    std::string OfficialMan;
    std::string Position;
    std::string RelatedMan;
    std::string DiskNo;
    uint32_t CustomCase = 0;
    std::vector<std::pair<std::string, std::string>> customCases; // (title, content)
    std::string Password;
    uint32_t DataCheckOsdEn = 0;
    uint32_t AttachFileEn = 0;
    uint32_t multiBurnerCheckEnable = 0; // "MultiBurnerDataCheck"/"enable"
    uint32_t multiBurnerCheckSpeed = 0;  // "MultiBurnerDataCheck"/"speed"
    uint32_t channelNum = 0;

private:
    void bindHead(CuFieldSet& fs);
    void bindMiddle(CuFieldSet& fs);
    void bindCheck(CuFieldSet& fs);
    int readDocument(const char* text, size_t length);
};
