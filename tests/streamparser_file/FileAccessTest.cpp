#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "FileTestMedia.h"
#include "streamparser/FileManipulate.h"
#include "streamparser/QfsFile.h"
#include "streamparser/SPFile.h"
#include "streamparser/StreamParser.h"

using namespace filetest;

TEST(RemoteFileUrl, Parses)
{
    struct Case {
        const char* url;
        bool ok;
        const char *user, *password, *host;
        int port;
        const char* path;
    };
    const Case cases[] = {
        {"qfs://u:p@h:8000/dir/file", true, "u", "p", "h", 8000, "dir/file"},
        {"qfs://admin:a:b@c@store.local:9/x.mp4", true, "admin", "a:b@c", "store.local", 9, "x.mp4"},
        {"qfs://:p@h:8000/f", false, "", "", "", 0, ""},
        {"qfs://u:@h:8000/f", false, "", "", "", 0, ""},
        {"qfs://u:p@:8000/f", false, "", "", "", 0, ""},
        {"qfs://u:p@h:/f", false, "", "", "", 0, ""},
        {"qfs://u:p@h:8000/d:f", false, "", "", "", 0, ""},
        {"qfs://u:p@h:8000", false, "", "", "", 0, ""},
        {"ftp://u:p@h:8000/f", false, "", "", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string host, user, password, path;
        int port = 0;
        ASSERT_EQ(c.ok, ParseRemoteFileUrl(c.url, host, port, user, password, path));
        if (!c.ok)
            continue;
        EXPECT_EQ(c.user, user);
        EXPECT_EQ(c.password, password);
        EXPECT_EQ(c.host, host);
        EXPECT_EQ(c.port, port);
        EXPECT_EQ(c.path, path);
    }
}

TEST(FileAccess, RemotePathsWithoutAdapterAreNullFiles)
{
    // No adapter library sits next to the test program.
    for (int mode : {0, 1}) {
        CSPFilePtr f = CreateFileManipulate("qfs://u:p@127.0.0.1:8000/a.mp4", mode);
        ASSERT_FALSE(f.IsNull());
        EXPECT_EQ("Null", f->GetName());
        EXPECT_EQ(1, f->GetLength());
        char b[4];
        EXPECT_EQ(0, f->Read(b, 4));
        EXPECT_FALSE(f->Seek(0, 0));
    }
    EXPECT_FALSE(LoadQfsAdapter());
    EXPECT_EQ(0, SP_CloseQfsSession());
}

TEST(FileAccess, LocalFileReadsSeeksAndReportsItsName)
{
    const std::string path = WriteFile("local.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    CSPFilePtr f = CreateFileManipulate(path.c_str(), 0);
    ASSERT_FALSE(f.IsNull());
    EXPECT_EQ(path, f->GetName());
    EXPECT_EQ(9, f->GetLength());
    uint8_t b[16] = {0};
    EXPECT_EQ(4, f->Read(b, 4));
    EXPECT_EQ(4, b[3]);
    EXPECT_TRUE(f->Seek(-2, 2));
    EXPECT_EQ(2, f->Read(b, 16));
    EXPECT_EQ(8, b[0]);
    EXPECT_EQ(0, f->Read(b, 16));
    EXPECT_TRUE(f->Seek(1, 0));
    EXPECT_TRUE(f->Seek(1, 1));
    EXPECT_EQ(1, f->Read(b, 1));
    EXPECT_EQ(3, b[0]);
    EXPECT_TRUE(f->Seek(0, 7)); // unknown origin: nothing done
    EXPECT_FALSE(f->Seek(-1, 0));

    CSPFileReader reader(f, 0);
    EXPECT_TRUE(reader.Seek(4));
    EXPECT_EQ(0x08070605u, reader.ReadWord());
    EXPECT_EQ(8u, reader.position);
    EXPECT_EQ(1, reader.Read(b, 10));
    EXPECT_EQ(9u, reader.position);

    CSPFilePtr missing = CreateFileManipulate((MediaDir() + "/nothing-here").c_str(), 0);
    ASSERT_FALSE(missing.IsNull());
    EXPECT_EQ("Null", missing->GetName());
}

TEST(FileAccess, LengthBeyondFourGiBIsWhole)
{
    const std::string path = MediaDir() + "/sparse.bin";
    int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const off_t size = (off_t(1) << 32) + 10;
    if (::ftruncate(fd, size) != 0) {
        ::close(fd);
        GTEST_SKIP() << "no sparse files here";
    }
    ::close(fd);
    CSPFilePtr f = CreateFileManipulate(path.c_str(), 0);
    EXPECT_EQ(static_cast<int64_t>(size), f->GetLength());
    EXPECT_TRUE(f->Seek(int64_t(1) << 32, 0));
    uint8_t b[16];
    EXPECT_EQ(10, f->Read(b, 16));
    ::unlink(path.c_str());
}

namespace {
struct Counted : CNullFileManip {
    explicit Counted(int* d) : deaths(d) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};
} // namespace

TEST(FileAccess, SharedHolderDestroysOnLastRelease)
{
    int deaths = 0;
    Counted* raw = new Counted(&deaths);
    {
        CSPFilePtr a(raw);
        EXPECT_EQ(1, SPRefTableCount(raw));
        {
            CSPFilePtr b(a);
            CSPFilePtr c;
            c = b;
            EXPECT_EQ(3, SPRefTableCount(raw));
            CSPFilePtr& same = c;
            c = same; // assignment to itself keeps the count
            EXPECT_EQ(3, SPRefTableCount(raw));
        }
        EXPECT_EQ(0, deaths);
        EXPECT_EQ(1, SPRefTableCount(raw));
    }
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(0, SPRefTableCount(raw));
}
