// A snapshot uploaded from its dialog to tolva-sim's picture FTP server
// (pyftpdlib) through the picture transfer component and the SDK's general
// module: the file arrives byte for byte, the page's event text carries its
// seven members, and the results other than success give their notices and
// no event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include "components/DownUploadPic/CDownUploadPic.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/simulator/SimFtp.h"
#include "ui/localres/QSnapPic.h"
#include "ui/localres/QSnapPicCtrl.h"

using namespace Wyn;

namespace {

// Saves through the real writer and catalogue; captures only count.
class Pictures : public IPicAccessComponent {
public:
    int Init(IRenderComponent*, const char*) override { return 0; }
    int SetDBHandler(IDBHandler*) override { return 0; }
    int SetFileSave(IFileSave*) override { return 0; }
    int SetPicPath(const char*) override { return 0; }
    int SetPicCapture(IPicCapture*) override { return 0; }
    int SetListener(IPicAccessListener* l) override { return l ? 0 : -1; }
    int SetMultiCaptureParam(int, int) override { return 0; }
    int CaptureSingle(IPicAccessListener*, int, int) override { return ++seq; }
    int CaptureMulti(IPicAccessListener*, int, int, const char*, const char*, const char*, const char*,
                     const char*) override
    {
        return -1;
    }
    int PicSaveAs(const char* b, int n, int t, const char* f, const char* name) override
    {
        return files.PicSaveAs(t, b, n, f, name);
    }
    int AddPicInfo(int, int, const PicCaptureInfo* row) override { return db.AddPicInfo(row); }
    int QueryPicInfo(const PicQueryCondition* c, PicCaptureInfoSet* o) override { return db.QueryPicInfo(c, o); }
    int GetPicInfo(int, PicCaptureInfo*) override { return -1; }
    int UpdatePicInfo(const PicCaptureInfo*) override { return -1; }
    int DeletePicInfo(int) override { return -1; }
    int UnInit() override { return 0; }
    int GetPicSize(int, int*, int*) override { return -1; }
    int StopMultiCapture() override { return 0; }
    int GetLastMultiCapture(MultiCapSummary*) override { return 0; }
    std::string TakeDamagedCatalogue() override { return std::string(); }
    int seq = 0;
    CFileSave files;
    CDBHandler db;
};

QByteArray Jpeg()
{
    QImage image(352, 288, QImage::Format_RGB32);
    image.fill(QColor(30, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

PicCapRetTempInfoPtr Result(const QByteArray& bytes)
{
    PicCapRetTempInfoPtr r = PicCapRetTempInfoPtr::adopt(new PicCapRetTempInfo);
    r->value1 = 0;
    r->value2 = 1;
    r->length = bytes.size();
    r->data = new char[size_t(bytes.size())];
    memcpy(r->data, bytes.constData(), size_t(bytes.size()));
    return r;
}

bool WaitCount(const QSignalSpy& spy, int n, int ms)
{
    QElapsedTimer t;
    t.start();
    while (spy.count() < n && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return spy.count() >= n;
}

class SnapUpload : public ::testing::Test {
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
        ASSERT_EQ(pictures.db.Open(dir.path().toUtf8().constData(), "srv", nullptr), 0);
        snap.reset(new QSnapPic);
        snap->SetPicAccessComponent(&pictures);
        snap->SetPicPath(dir.path() + QStringLiteral("/Picture/"));
        transfer.reset(new CDownUploadPic);
        ASSERT_EQ(transfer->Init(entity), 0);
        ASSERT_EQ(snap->SetPicTransferComponent(transfer.get()), 0);
        snap->SetUploadVisible(true);
        snap->SetFtpUserName(QString::fromStdString(ftp.user));
        snap->SetFtpPassword(QString::fromStdString(ftp.password));
        info.strDevName = "HQ Roof Encoder";
        info.strChnlName = "Roof North";
        info.strChnlId = "1000001$1$0$0";
        info.strDevId = "1000001";
    }
    void TearDown() override
    {
        snap.reset();
        transfer.reset();
        if (entity) {
            entity->UnInit();
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        }
    }
    // Takes a snapshot and presses Upload; the event form is filled and accepted.
    void UploadOne()
    {
        const int seq = snap->SingleCapPic(info, 101);
        ASSERT_GT(seq, 0);
        snap->OnCaptureResult(seq, Result(jpeg));
        ASSERT_TRUE(snap->Dialog()->isVisible());
        auto* upload = snap->Dialog()->findChild<QPushButton*>(QStringLiteral("m_btnUp"));
        ASSERT_NE(upload, nullptr);
        EXPECT_FALSE(upload->isHidden());
        // The form is modal: it is filled and accepted from a timer once it shows.
        QTimer filler;
        filler.setInterval(100);
        QObject::connect(&filler, &QTimer::timeout, [&filler] {
            QWidget* form = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("QUploadPicDlg"))
                    form = w;
            if (!form)
                return;
            filler.stop();
            form->findChild<QComboBox*>(QStringLiteral("m_comboxEventType"))->setCurrentIndex(7);
            form->findChild<QLineEdit*>(QStringLiteral("pEditAddress"))->setText(QStringLiteral("Roof \"North\""));
            form->findChild<QTextEdit*>(QStringLiteral("ptextEdit"))->setPlainText(QStringLiteral("smoke"));
            form->findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
        });
        filler.start();
        upload->click();
    }
    QString SavedFile()
    {
        const QStringList files = QDir(dir.path() + QStringLiteral("/Picture")).entryList(QDir::Files);
        return files.size() == 1 ? files[0] : QString();
    }

    simtest::SimFtp ftp;
    QTemporaryDir dir;
    Pavo::IPavoEntity* entity = nullptr;
    Pictures pictures;
    std::unique_ptr<CDownUploadPic> transfer;
    std::unique_ptr<QSnapPic> snap;
    SnapPicInfo info;
    const QByteArray jpeg = Jpeg();
};

} // namespace

TEST_F(SnapUpload, TheUploadReachesTheServerAndThePageGetsTheEvent)
{
    snap->SetFtpPath(QString::fromStdString(ftp.Url("pictures/1")));
    QSignalSpy notices(snap.get(), &QSnapPic::sgnShowNotifyText);
    QSignalSpy events(snap.get(), &QSnapPic::sgnUploadPicInfo);
    UploadOne();
    ASSERT_TRUE(WaitCount(events, 1, 60000)) << "no upload event";
    const QString name = SavedFile();
    ASSERT_FALSE(name.isEmpty());
    QFile sent(QString::fromStdString(ftp.Path("pictures/1/")) + name);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << sent.fileName().toStdString();
    EXPECT_EQ(sent.readAll(), jpeg);

    const QJsonObject o = QJsonDocument::fromJson(events[0][0].toString().toUtf8()).object();
    EXPECT_EQ(o.keys(),
              QStringList({"address", "eventDesc", "eventSource", "eventType", "fileName", "path", "screenTime"}));
    EXPECT_EQ(o.value("eventSource").toString(), QStringLiteral("VideoDevice"));
    EXPECT_EQ(o.value("eventType").toString(), QStringLiteral("Traffic"));
    EXPECT_EQ(o.value("address").toString(), QStringLiteral("Roof \"North\""));
    EXPECT_EQ(o.value("eventDesc").toString(), QStringLiteral("smoke"));
    EXPECT_EQ(o.value("fileName").toString(), name);
    // The path without scheme and server.
    EXPECT_EQ(o.value("path").toString(), QStringLiteral("pictures/1/") + name);
    EXPECT_TRUE(
        QDateTime::fromString(o.value("screenTime").toString(), QStringLiteral("yyyy-MM-dd  hh:mm:ss")).isValid())
        << o.value("screenTime").toString().toStdString();
    ASSERT_TRUE(WaitCount(notices, 1, 5000));
    EXPECT_EQ(notices.last()[0].toString(), QStringLiteral("Upload Pic Success"));
    EXPECT_FALSE(snap->Dialog()->isVisible());
}

TEST_F(SnapUpload, FailedUploadsGiveTheirNoticeAndNoEvent)
{
    // An account the server refuses: the SDK's failure, not success.
    snap->SetFtpPath(QString::fromStdString(ftp.Url("pictures/1")));
    snap->SetFtpPassword(QStringLiteral("wrong"));
    QSignalSpy notices(snap.get(), &QSnapPic::sgnShowNotifyText);
    QSignalSpy events(snap.get(), &QSnapPic::sgnUploadPicInfo);
    UploadOne();
    QElapsedTimer t;
    t.start();
    // The save itself shows nothing while an upload was asked.
    while (t.elapsed() < 60000 && (notices.isEmpty() || notices.last()[0].toString().isEmpty()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last()[0].toString(), QStringLiteral("Upload Pic Failed"));
    // Result 42 has its own notice; an unknown sequence still gives no event.
    snap->OnUpLoadPavoNotify(Pavo::PAVO_CMD_OPERATOR_FTP_FILE, 4242, 42);
    EXPECT_EQ(notices.last()[0].toString(), QStringLiteral("FtpPath is not useful"));
    EXPECT_EQ(events.count(), 0);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
