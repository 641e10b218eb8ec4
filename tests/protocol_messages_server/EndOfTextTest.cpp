// Received XML bodies that end inside a UTF-8 character, placed right before
// an unreadable page: every reader refuses them without reading past their end.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "protocol/messages/CFLCUGetOrgByID.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"
#include "protocol/messages/CFLCUSetPtzCfg.h"

namespace {

struct Guarded : ::testing::Test {
    size_t page = size_t(sysconf(_SC_PAGESIZE));
    char* area = nullptr;
    void SetUp() override
    {
        void* a = mmap(nullptr, page * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(MAP_FAILED, a);
        area = static_cast<char*>(a);
        ASSERT_EQ(0, mprotect(area + page, page, PROT_NONE));
    }
    void TearDown() override { munmap(area, page * 2); }
    // The text with its terminator as the last readable byte.
    const char* Place(const std::string& text)
    {
        char* at = area + page - text.size() - 1;
        memcpy(at, text.c_str(), text.size() + 1);
        return at;
    }
};

// The declaration makes TinyXML read the text as UTF-8.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char* const kCut[] = {"\xF3", "\xE4\xB8", "x\xF0\xF0"};

} // namespace

TEST_F(Guarded, PtzConfigurationBody)
{
    for (const char* cut : kCut) {
        const std::string text = kDeclaration + "<PtzCfgInfo devCode=\"" + cut;
        CFLCUSetPtzCfgRequest request;
        EXPECT_EQ(-1, request.parseBody(Place(text), int(text.size()))) << text;
    }
}

TEST_F(Guarded, BurnerDocument)
{
    for (const char* cut : kCut) {
        const std::string text = kDeclaration + "<BurnerInfo DeviceId=\"" + cut;
        CFLCUSetDevBurnerInfoRequest request;
        EXPECT_EQ(-1, request.parseBody(Place(text), int(text.size()))) << text;
    }
}

TEST_F(Guarded, OrganisationAnswer)
{
    for (const char* cut : kCut) {
        const std::string text = kDeclaration + "<orgxml v=\"" + cut;
        CFLCUGetOrgByIDResponse answer;
        EXPECT_EQ(-1, answer.parseBody(Place(text))) << text;
    }
}
