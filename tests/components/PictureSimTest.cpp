// Pictures against tolva-sim's picture side: after the login the central
// server client hands the FTP module the FTP folders the simulator names; a
// JPEG made by Qt is uploaded there, lands in the simulator's FTP folder
// byte for byte, comes back by download as the same picture, and is deleted.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

// Before any Qt header: the fixture has a member named like a Qt keyword.
#include "MediaSimFixture.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRet.h"

#include <QImage>

using namespace cmstest;
using namespace playertest;

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Operations of a record tag's picture on the FTP module.
enum { kDownload = 1, kUpload = 2, kDelete = 3 };

class PictureSim : public comptest::MediaSimFixture {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void RegisterMore() override { Pavo::RegisterFtpModule(); }
    void SetUp() override
    {
        MediaSimFixture::SetUp();
        if (HasFatalFailure())
            return;
        ftp = entity->GetServerModule(Pavo::PAVO_MDL_FTP);
        ASSERT_NE(nullptr, ftp);
        dir = media::CacheDir() + "/pictures_sim";
        mkdir(dir.c_str(), 0755);
    }
    // A tag picture operation on the FTP module; its result, -1 without an answer.
    int TagImage(int operation, const char* remote, const std::string& local)
    {
        qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_OPERATOR_TAG_IMAGE);
        auto* r = dynamic_cast<Pavo::OperatorTagImageMsg*>(msg->GetInnerMsg());
        if (!r)
            return -1;
        r->nOperationType = operation;
        qbx::DStr::strcpy_x(r->szRemoteFile, sizeof r->szRemoteFile, remote);
        qbx::DStr::strcpy_x(r->szLocalFile, sizeof r->szLocalFile, local.c_str());
        const size_t from = replies->Size();
        if (msg->SendTo(replies.get(), ftp, false) != 0)
            return -1;
        Seen a;
        return replies->WaitForRecord(r, a, 20000, from) ? a.result : -1;
    }
    Pavo::PavoModule* ftp = nullptr;
    std::string dir;
};

TEST_F(PictureSim, UploadDownloadAndDeleteOnThePictureSide)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    const std::string local = dir + "/tag.jpg", back = dir + "/tag_back.jpg";
    remove(back.c_str());
    ASSERT_TRUE(picture.save(QString::fromStdString(local), "JPG"));
    const std::string stored = media::CacheDir() + "/ftp/pictures/2/cam-1000001/tag.jpg";
    remove(stored.c_str());

    // The FTP folders arrive after the login's configuration answers.
    int uploaded = -1;
    ASSERT_TRUE(WaitFor(
        [&] {
            uploaded = TagImage(kUpload, "cam-1000001/tag.jpg", local);
            return uploaded != Pavo::PAVO_RET_FTPSERVER_NOT_FIND;
        },
        30000));
    ASSERT_EQ(0, uploaded);
    ASSERT_TRUE(Exists(stored));
    EXPECT_EQ(Contents(local), Contents(stored));

    ASSERT_EQ(0, TagImage(kDownload, "cam-1000001/tag.jpg", back));
    EXPECT_EQ(Contents(local), Contents(back));
    QImage loaded(QString::fromStdString(back));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(QSize(64, 48), loaded.size());
    EXPECT_TRUE(Near(loaded.pixelColor(32, 24), QColor(255, 0, 0)));

    ASSERT_EQ(0, TagImage(kDelete, "cam-1000001/tag.jpg", ""));
    EXPECT_FALSE(Exists(stored));
    // Gone from the picture side: a download fails and writes nothing.
    const std::string none = dir + "/none.jpg";
    remove(none.c_str());
    EXPECT_NE(0, TagImage(kDownload, "cam-1000001/tag.jpg", none));
}

} // namespace
