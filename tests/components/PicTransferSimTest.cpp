// The picture up/download component against tolva-sim's picture FTP server
// (pyftpdlib): a picture sent and fetched back byte for byte, each outcome
// with its sequence and operation, a refused account, refused arguments, and
// the component the hub hands to the record query.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "components/DownUploadPic/CDownUploadPic.h"
#include "components/DownUploadPic/CDownUploadPicInstance.h"
#include "components/Query/CQueryComponent.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/simulator/SimFtp.h"

using namespace Wyn;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Outcomes : public IDownUploadPicListener {
public:
    int OnPicTransferResult(int sequence, int operation, int result) override
    {
        std::lock_guard<std::mutex> l(lock);
        seen.push_back({sequence, operation, result});
        cv.notify_all();
        return 0;
    }
    bool Wait(size_t n)
    {
        std::unique_lock<std::mutex> l(lock);
        return cv.wait_for(l, std::chrono::seconds(60), [&] { return seen.size() >= n; });
    }
    std::vector<int> At(size_t i)
    {
        std::lock_guard<std::mutex> l(lock);
        return seen.at(i);
    }
    std::mutex lock;
    std::condition_variable cv;
    std::vector<std::vector<int>> seen;
};

class PicTransferSim : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Pavo::RegisterFuncModules();
        Pavo::RegisterFtpModule();
    }
    void SetUp() override
    {
        ASSERT_TRUE(ftp.Start()) << "tolva-sim's FTP server did not start";
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        ASSERT_NE(entity, nullptr);
        entity->Init();
        local = ftp.media + "/shot.jpg";
        bytes = std::string("\xFF\xD8\xFF\xE0 picture \x00\x01\x02\r\n\xFF\xD9", 21);
        std::ofstream(local, std::ios::binary) << bytes;
    }
    void TearDown() override
    {
        if (entity) {
            entity->UnInit();
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        }
    }
    simtest::SimFtp ftp;
    Pavo::IPavoEntity* entity = nullptr;
    std::string local, bytes;
};

} // namespace

TEST_F(PicTransferSim, APictureGoesUpAndComesBackByteForByte)
{
    CDownUploadPic pictures;
    EXPECT_EQ(-7700, pictures.UploadPic(local.c_str(), "ftp://127.0.0.1/x.jpg", "u", "p"));
    EXPECT_EQ(-1, pictures.Init(nullptr));
    ASSERT_EQ(0, pictures.Init(entity));
    Outcomes outcomes;
    ASSERT_EQ(0, pictures.AddListen(&outcomes));
    EXPECT_EQ(-7001, pictures.AddListen(nullptr));

    const std::string remote = ftp.Url("pictures/1") + "shot.jpg";
    const struct {
        const char* local;
        const char* remote;
        const char* user;
    } refused[] = {{nullptr, remote.c_str(), "u"},
                   {"", remote.c_str(), "u"},
                   {local.c_str(), nullptr, "u"},
                   {local.c_str(), "", "u"},
                   {local.c_str(), remote.c_str(), nullptr}};
    for (const auto& r : refused)
        EXPECT_EQ(-7001, pictures.UploadPic(r.local, r.remote, r.user, "p"));

    const int up = pictures.UploadPic(local.c_str(), remote.c_str(), ftp.user.c_str(), ftp.password.c_str());
    ASSERT_GE(up, 0);
    ASSERT_TRUE(outcomes.Wait(1));
    EXPECT_EQ(outcomes.At(0), (std::vector<int>{up, PIC_TRANSFER_UPLOAD, 0}));
    EXPECT_EQ(ReadFile(ftp.Path("pictures/1/shot.jpg")), bytes);

    const std::string back = ftp.media + "/back.jpg";
    const int down = pictures.DownloadPic(remote.c_str(), back.c_str(), ftp.user.c_str(), ftp.password.c_str());
    ASSERT_GT(down, up);
    ASSERT_TRUE(outcomes.Wait(2));
    EXPECT_EQ(outcomes.At(1), (std::vector<int>{down, PIC_TRANSFER_DOWNLOAD, 0}));
    EXPECT_EQ(ReadFile(back), bytes);

    // A wrong password: a failure, and nothing written.
    const std::string other = ftp.Url("pictures/2") + "shot.jpg";
    const int refusedUp = pictures.UploadPic(local.c_str(), other.c_str(), ftp.user.c_str(), "wrong");
    ASSERT_GE(refusedUp, 0);
    ASSERT_TRUE(outcomes.Wait(3));
    EXPECT_EQ(outcomes.At(2)[0], refusedUp);
    EXPECT_NE(outcomes.At(2)[2], 0);
    EXPECT_TRUE(ReadFile(ftp.Path("pictures/2/shot.jpg")).empty());

    // A listener that left hears nothing more; after detaching nothing is sent.
    EXPECT_EQ(0, pictures.DeleteListen(&outcomes));
    EXPECT_EQ(-7001, pictures.DeleteListen(&outcomes));
    pictures.DetachComponent();
    EXPECT_EQ(-7700, pictures.UploadPic(local.c_str(), remote.c_str(), "u", "p"));
}

TEST_F(PicTransferSim, TheHubsHolderGivesTheComponentToTheRecordQuery)
{
    RegisterDownUploadPicComponent();
    HubHolderCreator creator = FindHubComponentHolder(HUB_PIC_TRANSFER);
    ASSERT_NE(creator, nullptr);
    std::unique_ptr<IHubComponentHolder> holder(creator());
    IHubComponent* component = holder->GetHubComponent();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component, holder->GetHubComponent());

    HubComponents hub;
    hub.entity = entity;
    ASSERT_EQ(0, component->Attach(hub));
    hub.item[HUB_PIC_TRANSFER] = component;

    CQueryComponent query;
    EXPECT_EQ(-1, query.SetDownUploadPicComponent(hub.get<IDownUploadPicComponent>(HUB_PIC_TRANSFER)));
    ASSERT_EQ(0, query.Attach(hub));
    EXPECT_EQ(query.DownUploadPicComponent(), hub.get<IDownUploadPicComponent>(HUB_PIC_TRANSFER));
    query.Detach();
    EXPECT_EQ(query.DownUploadPicComponent(), nullptr);
    component->Detach();
}
