// The picture file writer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "TempDir.h"
#include "components/picaccess/CFileSave.h"

using namespace Wyn;

namespace {
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(FileSave, WritesThePictureIntoANewFolderChainAndReplacesOldFiles)
{
    TempDir dir;
    CFileSave save;
    const std::string folder = dir.Path("a/\xC3\xBC/c");
    EXPECT_EQ(save.PicSaveAs(1, "\xFF\xD8jpeg", 6, folder.c_str(), "shot"), 0);
    EXPECT_EQ(Read(folder + "/shot.jpg"), "\xFF\xD8jpeg");
    EXPECT_EQ(save.PicSaveAs(0, "BM", 2, (folder + "/").c_str(), "shot"), 0);
    EXPECT_EQ(Read(folder + "/shot.bmp"), "BM");
    EXPECT_EQ(save.PicSaveAs(1, "xy", 2, folder.c_str(), "shot"), 0);
    EXPECT_EQ(Read(folder + "/shot.jpg"), "xy");
}

TEST(FileSave, RefusalsAndFailures)
{
    TempDir dir;
    CFileSave save;
    // A length of 0 leaves an empty file and reports failure.
    EXPECT_EQ(save.PicSaveAs(1, "x", 0, dir.Path().c_str(), "empty"), -1);
    struct stat st;
    ASSERT_EQ(::stat(dir.Path("empty.jpg").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(save.PicSaveAs(1, "x", 1, nullptr, "n"), -1);
    EXPECT_EQ(save.PicSaveAs(1, "x", 1, dir.Path().c_str(), nullptr), -1);
    EXPECT_EQ(save.PicSaveAs(1, "x", 1, std::string(256, 'f').c_str(), "n"), -1);
    std::ofstream(dir.Path("file")) << "x";
    EXPECT_EQ(save.PicSaveAs(1, "x", 1, dir.Path("file/sub").c_str(), "n"), -1);
    EXPECT_EQ(CFileSave::CheckDirWithUnicode(dir.Path("file/sub").c_str()), -1);
    EXPECT_EQ(save.DeleteFile(dir.Path().c_str(), "missing.jpg"), -1);
    EXPECT_EQ(save.DeleteFile(dir.Path().c_str(), "empty.jpg"), 0);
    EXPECT_EQ(save.DeleteFile(nullptr, "x"), -1);
    EXPECT_EQ(save.OpenFileForWrite(dir.Path("file/x").c_str(), "r.zav"), nullptr);
    FILE* f = save.OpenFileForWrite(dir.Path("rec").c_str(), "r.zav");
    ASSERT_NE(f, nullptr);
    fputs("data", f);
    fclose(f);
    EXPECT_EQ(Read(dir.Path("rec/r.zav")), "data");
}

TEST(FileSave, PathJoining)
{
    std::string out;
    EXPECT_TRUE(MakeFilePath(&out, 512, "/a", "n", "jpg"));
    EXPECT_EQ(out, "/a/n.jpg");
    EXPECT_TRUE(MakeFilePath(&out, 512, "/a/", "n", ""));
    EXPECT_EQ(out, "/a/n");
    EXPECT_FALSE(MakeFilePath(&out, 8, "/abc", "name", "jpg"));
    EXPECT_FALSE(MakeFilePath(&out, 512, "/a", nullptr, "jpg"));
}
