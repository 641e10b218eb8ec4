// The snapshot manager and its dialog with a scripted picture access component.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "components/Login/IClientInitComponent.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "tests/fakes/PictureLook.h"
#include "tests/fakes/SkinWorkFolder.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QSnapPic.h"
#include "ui/localres/QSnapPicCtrl.h"
#include "ui/localres/QUploadPicDlg.h"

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
        return ++multis;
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
    int seq = 0, multis = 0;
    CFileSave files;
    CDBHandler db;
};

QByteArray Jpeg()
{
    QImage image(352, 288, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

PicCapRetTempInfoPtr Result(const QByteArray& bytes, int type)
{
    PicCapRetTempInfoPtr r = PicCapRetTempInfoPtr::adopt(new PicCapRetTempInfo);
    r->value1 = 0;
    r->value2 = uint32_t(type);
    r->length = bytes.size();
    r->data = new char[size_t(bytes.size())];
    memcpy(r->data, bytes.constData(), size_t(bytes.size()));
    return r;
}

class SnapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(pictures.db.Open(dir.path().toUtf8().constData(), "srv", nullptr), 0);
        snap.SetPicAccessComponent(&pictures);
        snap.SetPicPath(dir.path() + QStringLiteral("/Picture/"));
        info.strDevName = "Gate: 1";
        info.strChnlName = "Cam/North";
        info.strChnlId = "dev$1$0$0";
        info.strDevId = "dev";
    }
    PicCaptureInfoSet Rows()
    {
        PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds = {"dev$1$0$0"};
        PicCaptureInfoSet rows;
        pictures.db.QueryPicInfo(&q, &rows);
        return rows;
    }
    QTemporaryDir dir;
    Pictures pictures;
    QSnapPic snap;
    SnapPicInfo info;
};

} // namespace

TEST_F(SnapTest, TheDialogShowsThePictureAndSaveWritesFileAndRow)
{
    QSignalSpy notices(&snap, &QSnapPic::sgnShowNotifyText);
    snap.SetPicFormat(1);
    const int seq = snap.SingleCapPic(info, 101);
    ASSERT_GT(seq, 0);
    snap.OnCaptureResult(seq, Result(Jpeg(), 1));
    ASSERT_TRUE(snap.Dialog()->isVisible());
    const QImage shown = snap.Dialog()->Shown().toImage();
    ASSERT_FALSE(shown.isNull());
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_NEAR(centre.red(), 200, 12);
    EXPECT_NEAR(centre.green(), 30, 12);
    snap.Dialog()->OnbtnClickedSave();
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("SaveCapPic Succeed"));
    // The popup shows the success under the neutral title.
    ASSERT_NE(snap.Notices(), nullptr);
    EXPECT_EQ(snap.Notices()->CurrentNotice(), QStringLiteral("SaveCapPic Succeed"));
    EXPECT_EQ(snap.Notices()->TitleText(), QStringLiteral("Notice"));
    const QStringList files = QDir(dir.path() + QStringLiteral("/Picture")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Gate_ 1_Cam_North_"))) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(".jpg")));
    const QImage back(dir.path() + QStringLiteral("/Picture/") + files[0]);
    EXPECT_NEAR(back.pixelColor(10, 10).red(), 200, 12);
    const PicCaptureInfoSet rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows.at(0).szCatchReason, "daily maintain");
    EXPECT_STREQ(rows.at(0).szRemark, "");
    EXPECT_STREQ(rows.at(0).szDevTitle, "Gate: 1");
    EXPECT_STREQ(rows.at(0).szChnlTitle, "Cam/North");
    EXPECT_STREQ(rows.at(0).szFileName, files[0].toUtf8().constData());
}

// A GIF whose screen claims width x height pixels, holding one red pixel.
QByteArray ClaimingGif(int width, int height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray("\x80\x00\x00\xff\x00\x00\x00\x00\x00", 9);      // two colours: red, black
    gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // one pixel at 0,0
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);                  // clear, 0, end; trailer
    return gif;
}

// A camera's snapshot that claims more pixels than any camera takes is not
// decoded (it would be allocated whole); one of a camera's size is.
TEST_F(SnapTest, ASnapshotClaimingMorePixelsThanACameraTakesIsNotDecoded)
{
    const struct {
        int width, height;
        bool shown;
    } cases[] = {{64, 48, true}, {8192, 8192, true}, {8193, 8192, false}, {20000, 20000, false}};
    for (const auto& c : cases) {
        const int seq = snap.SingleCapPic(info, 101);
        ASSERT_GT(seq, 0);
        snap.OnCaptureResult(seq, Result(ClaimingGif(c.width, c.height), 1));
        ASSERT_TRUE(snap.Dialog()->isVisible());
        const QLabel* size = snap.Dialog()->findChild<QLabel*>(QStringLiteral("m_editPictureSize"));
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->text(), c.shown ? QStringLiteral("%1*%2").arg(c.width).arg(c.height) : QString())
            << c.width << "x" << c.height;
        EXPECT_EQ(snap.Dialog()->Shown().isNull(), !c.shown) << c.width << "x" << c.height;
        snap.Dialog()->OnbtnClickedCancle();
    }
}

TEST_F(SnapTest, SilenceSavesAtOnceWithoutReasonOrRemark)
{
    QSignalSpy notices(&snap, &QSnapPic::sgnShowNotifyText);
    snap.SetShowSnapDialog(false);
    const int seq = snap.SingleCapPic(info, 101);
    snap.OnCaptureResult(seq, Result(Jpeg(), 1));
    EXPECT_FALSE(snap.Dialog()->isVisible());
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("SaveCapPic Succeed"));
    const PicCaptureInfoSet rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows.at(0).szCatchReason, "");
    // A result for a sequence nobody asked for, or without bytes, shows nothing.
    snap.OnCaptureResult(999, Result(Jpeg(), 1));
    snap.OnCaptureResult(seq + 1, PicCapRetTempInfoPtr::adopt(new PicCapRetTempInfo));
    EXPECT_EQ(notices.count(), 1);
}

// A picture folder that cannot be made (a file stands in its path) writes no
// picture: the failure is told and the catalogue gets no row for it.
TEST_F(SnapTest, APictureNotWrittenIsToldAndGetsNoRow)
{
    QFile blocker(dir.path() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    snap.SetPicPath(dir.path() + QStringLiteral("/blocker/Picture/"));
    snap.SetShowSnapDialog(false);
    QSignalSpy notices(&snap, &QSnapPic::sgnShowNotifyText);
    const int seq = snap.SingleCapPic(info, 101);
    snap.OnCaptureResult(seq, Result(Jpeg(), 1));
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("SaveCapPic failed"));
    EXPECT_EQ(Rows().size(), 0u);
}

TEST_F(SnapTest, ASecondContinuousCaptureWaitsForTheFirst)
{
    QSignalSpy notices(&snap, &QSnapPic::sgnShowNotifyText);
    EXPECT_EQ(snap.MultiCapPic(info, 101), 1);
    EXPECT_EQ(snap.MultiCapPic(info, 101), -1);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), QStringLiteral("Be multisnaping ,please wait!"));
    snap.OnMultiCaptureResult(1, PIC_ACCESS_OK);
    EXPECT_EQ(notices.last()[0].toString(), QStringLiteral("Continue Capture Pic Succeed"));
    EXPECT_EQ(snap.MultiCapPic(info, 101), 2);
    // The guard frees the manager after 5 s even without a result.
    QElapsedTimer waited;
    waited.start();
    while (snap.IsMultiSnapping() && waited.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(snap.IsMultiSnapping());
}

TEST_F(SnapTest, RemarkChecksKeepTheDialogOpen)
{
    struct Case {
        QString remark;
        bool saved;
    } cases[] = {{QString(80, QLatin1Char('r')), true},
                 {QString(81, QLatin1Char('r')), false},
                 {QStringLiteral("a<b"), false},
                 {QStringLiteral("say \"hi\""), false}};
    for (const Case& c : cases) {
        const int seq = snap.SingleCapPic(info, 101);
        snap.OnCaptureResult(seq, Result(Jpeg(), 1));
        QSnapPicCtrl* dialog = snap.Dialog();
        auto* remark = dialog->findChild<QWidget*>(QStringLiteral("m_editCaptureRemark"));
        ASSERT_NE(remark, nullptr);
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(remark, &focus);
        QMetaObject::invokeMethod(remark, "setPlainText", Q_ARG(QString, c.remark));
        // Refusals open a modal message: close it when it shows.
        QTimer::singleShot(200, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        const size_t before = Rows().size();
        dialog->OnbtnClickedSave();
        EXPECT_EQ(Rows().size(), before + (c.saved ? 1 : 0)) << c.remark.toStdString();
        EXPECT_EQ(dialog->isVisible(), !c.saved);
        dialog->OnbtnClickedCancle();
    }
}

TEST(SnapJson, EventAndRowTextsCarryTheirMembers)
{
    UploadEventRecord e;
    e.address = "Main \"St\"";
    e.path = "pics/a.jpg";
    QByteArray json;
    ASSERT_EQ(QSnapPic::MakeEventJson(&e, &json), 0);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(o.keys(),
              QStringList({"address", "eventDesc", "eventSource", "eventType", "fileName", "path", "screenTime"}));
    EXPECT_EQ(o.value("address").toString(), QStringLiteral("Main \"St\""));
    PicCaptureInfo row;
    row.nFinishTime = 1700000000;
    ASSERT_EQ(QSnapPic::MakePicRowJson(&row, &json), 0);
    EXPECT_EQ(QJsonDocument::fromJson(json).object().value("time").toInt(), 1700000000);
    EXPECT_EQ(QSnapPic::MakeEventJson(nullptr, &json), -1);
}

namespace {
class SnapLook : public ::testing::Test, protected testkit::SkinWorkFolder {
protected:
    void SetUp() override { EnterWith(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin")); }
    void TearDown() override { Leave(); }
};
} // namespace

// Under the console's sheet every caption and button of the snapshot dialog shows its whole
// text, the values stand right of the captions, and the close button draws its cross.
TEST_F(SnapLook, CaptionsAndButtonsShowTheirWholeTextsAndTheCloseButtonItsCross)
{
    QSnapPicCtrl dialog;
    dialog.show();
    QTest::qWait(50);
    int captionsEnd = 0;
    const QList<QLabel*> captions =
        dialog.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^label(_[0-9]+)?$")));
    ASSERT_EQ(captions.size(), 8);
    for (QLabel* caption : captions) {
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
            << caption->text().toStdString();
        captionsEnd = qMax(captionsEnd, caption->geometry().right());
    }
    for (const char* name : {"m_editDevName", "m_editChnName", "m_editCaptureDate", "m_editCaptureTime",
                             "m_editPictureSize", "m_editOperatorName", "m_comboReason"}) {
        QWidget* value = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_GT(value->x(), captionsEnd) << name;
        EXPECT_LE(value->geometry().right(), dialog.width()) << name;
    }
    auto* reasons = dialog.findChild<QComboBox*>(QStringLiteral("m_comboReason"));
    ASSERT_NE(reasons, nullptr);
    EXPECT_GE(reasons->width(), reasons->sizeHint().width()) << "the longest reason is cut";
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().isEmpty())
            continue;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
            << button->text().toStdString();
        EXPECT_LE(button->geometry().right(), dialog.width()) << button->text().toStdString();
    }
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_GT(looktest::DrawnPixels(close->grab().toImage()), 10);
}

TEST_F(SnapTest, SaveAndCancelLeaveNothingOfTheSnapshotInTheDialog)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        const int seq = snap.SingleCapPic(info, 101);
        snap.OnCaptureResult(seq, Result(Jpeg(), 1));
        QSnapPicCtrl* dialog = snap.Dialog();
        ASSERT_EQ(dialog->SnapInfo().strDevName, "Gate: 1");
        if (save)
            dialog->OnbtnClickedSave();
        else
            dialog->OnbtnClickedCancle();
        EXPECT_FALSE(dialog->isVisible());
        const SnapPicInfo& left = dialog->SnapInfo();
        for (const std::string* text :
             {&left.strDeptId, &left.strDevId, &left.strDevName, &left.strChnlId, &left.strChnlName})
            EXPECT_TRUE(text->empty()) << *text;
        EXPECT_EQ(dialog->Picture().nLength, 0);
        EXPECT_EQ(dialog->Picture().strOperator, QString());
        EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("m_editDevName"))->text().isEmpty());
    }
}

TEST_F(SnapTest, TheRemarkHintComesBackWhenTheBoxIsLeftEmpty)
{
    const QString hint = QStringLiteral("Max length is 80");
    struct Case {
        QString typed;
        QString shown;  // after focus out
        QString stored; // the saved remark
    } cases[] = {{QString(), hint, QString()}, {QStringLiteral("gate open"), QStringLiteral("gate open"),
                                                QStringLiteral("gate open")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int seq = snap.SingleCapPic(info, 101);
        snap.OnCaptureResult(seq, Result(Jpeg(), 1));
        QSnapPicCtrl* dialog = snap.Dialog();
        auto* remark = dialog->findChild<QTextEdit*>(QStringLiteral("m_editCaptureRemark"));
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(remark->toPlainText(), hint);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(remark, &in);
        EXPECT_TRUE(remark->toPlainText().isEmpty());
        remark->setPlainText(c.typed);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(remark, &out);
        EXPECT_EQ(remark->toPlainText(), c.shown);
        QSignalSpy saved(dialog, &QSnapPicCtrl::sgnSavePicInfo);
        dialog->OnbtnClickedSave();
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved[0][2].toString(), c.stored);
    }
}

TEST(SnapEventForm, SourcesReadBottomUpAndLongTextsKeepTheFormOpen)
{
    QUploadPicDlg form;
    QComboBox* sources = form.EventSources();
    ASSERT_EQ(sources->count(), 3);
    EXPECT_EQ(sources->itemText(0), QStringLiteral("Else"));
    EXPECT_EQ(sources->itemText(1), QStringLiteral("AlarmTel"));
    EXPECT_EQ(sources->itemText(2), QStringLiteral("VideoDevice"));
    EXPECT_EQ(sources->currentText(), QStringLiteral("VideoDevice"));
    struct Case {
        int address, description;
        const char* message; // nullptr: accepted
    } cases[] = {{40, 80, nullptr},
                 {41, 0, "Be true that the length of address is not more than 40!"},
                 {40, 81, "Be true that the length of describe is not more than 80!"},
                 {41, 81, "Be true that the length of address is not more than 40!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address * 1000 + c.description);
        QUploadPicDlg dlg;
        dlg.SetPicInfo(QStringLiteral("2027-01-01  05:00:00"), QStringLiteral("a.jpg"));
        dlg.Address()->setText(QString(c.address, QLatin1Char('a')));
        dlg.Description()->setPlainText(QString(c.description, QLatin1Char('d')));
        QString shown;
        QTimer::singleShot(200, [&shown] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                for (QLabel* l : box->findChildren<QLabel*>())
                    shown += l->text();
                box->close();
            }
        });
        dlg.show();
        dlg.OnbtnClickedOK();
        QApplication::processEvents();
        if (c.message) {
            EXPECT_TRUE(shown.contains(QLatin1String(c.message))) << shown.toStdString();
            EXPECT_EQ(dlg.result(), 0);
            EXPECT_TRUE(dlg.isVisible());
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
            EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
            UploadEventInfo ev;
            ASSERT_EQ(dlg.GetEventInfo(&ev), 0);
        }
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
