#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>

#include "FileTestMedia.h"
#include "streamparser/FileAnalyzeOnce.h"
#include "streamparser/MP4File.h"
#include "streamparser/QfsFile.h"

using namespace filetest;

// The test adapter sits next to this program.
TEST(QfsFile, RemoteFilesReadThroughTheBoundAdapter)
{
    const std::string local =
        MakeMedia("remote.mp4", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2 "
                                "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac");
    const std::string url = "qfs://viewer:se:c@ret@127.0.0.1:9000" + local; // path part without its leading '/'

    CSPFilePtr remote = CreateFileManipulate(url.c_str(), 0);
    ASSERT_FALSE(remote.IsNull());
    ASSERT_EQ(url, remote->GetName());
    ASSERT_TRUE(LoadQfsAdapter());
    // The session got the URL's user, password (with its ':' and '@'), host and port.
    void* lib = dlopen((std::string(TOLVA_QFS_DIR) + "/libQfsAdapter.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, lib);
    auto login = reinterpret_cast<const char* (*)()>(dlsym(lib, "fakeQfsLogin"));
    ASSERT_NE(nullptr, login);
    EXPECT_STREQ("viewer|se:c@ret|127.0.0.1|9000", login());
    const std::vector<uint8_t> bytes = ReadFile(local);
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), remote->GetLength());
    std::vector<uint8_t> got(bytes.size());
    // One read gathers the whole count across short and empty adapter answers.
    ASSERT_EQ(static_cast<int>(bytes.size()), remote->Read(got.data(), static_cast<int>(got.size())));
    EXPECT_EQ(bytes, got);
    EXPECT_TRUE(remote->Seek(10, 0));
    uint8_t b[4];
    ASSERT_EQ(4, remote->Read(b, 4));
    EXPECT_EQ(0, std::memcmp(b, bytes.data() + 10, 4));
    EXPECT_EQ(0, remote->Write(b, 4));
    // At the end of the file a read gathers what there is and the file stays open.
    EXPECT_TRUE(remote->Seek(-2, 2));
    EXPECT_EQ(2, remote->Read(b, 4));
    EXPECT_TRUE(remote->Seek(0, 0));

    // Mode 1 is refused for remote files; a missing remote file is the null file.
    EXPECT_EQ("Null", CreateFileManipulate(url.c_str(), 1)->GetName());
    EXPECT_EQ("Null", CreateFileManipulate("qfs://viewer:x@127.0.0.1:9000/no/such/file", 0)->GetName());

    // The same index through the remote path as through the local one.
    CMP4File viaUrl, viaLocal;
    CollectingSink a, c;
    ASSERT_EQ(0, viaUrl.ParseFile(CreateFileManipulate(url.c_str(), 0), &a));
    ASSERT_EQ(0, viaLocal.ParseFile(CreateFileManipulate(local.c_str(), 0), &c));
    ASSERT_EQ(c.frames.size(), a.frames.size());
    for (size_t i = 0; i < a.frames.size(); ++i) {
        EXPECT_EQ(c.frames[i].index.nFrameOffset, a.frames[i].index.nFrameOffset);
        EXPECT_EQ(c.frames[i].bytes, a.frames[i].bytes);
    }
    int entries = 0;
    EXPECT_EQ(0, AnalyzeFileOnce(url.c_str(), &entries));
    EXPECT_EQ(static_cast<int>(c.frames.size()), entries);
}
