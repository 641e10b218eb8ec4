// The picture preview offscreen on a real catalogue: the row's texts, saving
// reason and remark with their limits, wrapping previous and next, and a
// picture opened from disk.
#include <gtest/gtest.h>

#include <QLabel>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "tests/ui_common/KitTestEnv.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QPicPreviewCtrl.h"
#include "ui/localres/QResBaseViewWidget.h"
#include "ui/localres/QResWnd.h"

namespace {

using namespace Wyn;

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(0, db.Open(dir.path().toUtf8().constData(), "LocalResDB", nullptr));
        pictures.SetDBHandler(&db);
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("p%1.bmp").arg(i);
            QImage image(64 + i, 48, QImage::Format_RGB32);
            image.fill(Qt::blue);
            ASSERT_TRUE(image.save(dir.filePath(name)));
            PicCaptureInfo row;
            CopyField(row.szFilePath, dir.path().toUtf8().constData());
            CopyField(row.szFileName, name.toUtf8().constData());
            CopyField(row.szChnlID, "1000001$1$0$0");
            CopyField(row.szDevTitle, "HQ Roof Encoder");
            CopyField(row.szChnlTitle, i == 1 ? "Roof \"East\"" : "Roof North");
            CopyField(row.szCatchReason, "ararm");
            row.nFinishTime = 1767000000 + i;
            ASSERT_EQ(0, db.AddPicInfo(&row));
        }
        PicCaptureInfoSet set;
        PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds = {"1000001$1$0$0"};
        ASSERT_EQ(0, db.QueryPicInfo(&q, &set));
        for (const auto& entry : set) {
            ResFileItem_Info_t item;
            item.nId = entry.second.nID;
            item.SetName(QString::fromUtf8(entry.second.szFileName));
            item.SetFullPath(dir.filePath(item.Name()));
            list << item;
        }
        ASSERT_EQ(list.size(), 3);
        preview.SetPicAccess(&pictures);
    }
    PicCaptureInfo Row(int index)
    {
        PicCaptureInfo row;
        EXPECT_EQ(0, pictures.GetPicInfo(list[index].nId, &row));
        return row;
    }

    QTemporaryDir dir;
    CDBHandler db;
    CPicAccessOperation pictures;
    ResFile_List list;
    QPicPreviewCtrl preview;
};

TEST_F(Preview, ShowsTheRowAndSavesReasonAndRemarkWithinTheirLimits)
{
    ASSERT_EQ(0, preview.SetPicList(0, &list[0], list, false));
    preview.show();
    EXPECT_TRUE(preview.InfoPanel()->isVisible());
    EXPECT_EQ(preview.DevField()->toolTip(), QStringLiteral("HQ Roof Encoder"));
    EXPECT_EQ(preview.ChnlField()->toolTip(), QStringLiteral("Roof North"));
    EXPECT_EQ(preview.TimeField()->text(),
              QNoDstDateTime::fromTime_t(1767000000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(preview.RatioField()->text(), QStringLiteral("64 * 48"));
    EXPECT_EQ(preview.ReasonBox()->currentText(), QStringLiteral("ararm"));
    EXPECT_FALSE(preview.PrintGroup()->isVisible());
    // The panel's labels by their object names, as the style sheets address them.
    for (const auto& l :
         {std::make_pair("m_labelPicInfo", "Picture Info"), std::make_pair("m_labelDevName", "DeviceName:"),
          std::make_pair("m_labelChnlName", "ChannelName:"), std::make_pair("m_labelTime", "CatchTime:"),
          std::make_pair("label", "Ratio:"), std::make_pair("m_labelReason", "Reason:"),
          std::make_pair("m_labelRemark", "Remark:")}) {
        auto* label = preview.InfoPanel()->findChild<QLabel*>(QLatin1String(l.first));
        ASSERT_NE(label, nullptr) << l.first;
        EXPECT_EQ(label->text(), QLatin1String(l.second)) << l.first;
    }

    const struct {
        QString remark;
        bool saved;
        const char* message;
    } cases[] = {{QString(80, QLatin1Char('r')), true, nullptr},
                 {QString(81, QLatin1Char('r')), false, "Lenth of remark is 80 character!"},
                 {QStringLiteral("a \"quote\""), false, "Can't fill in \""},
                 {QStringLiteral("<b>"), false, "Can't fill in \""},
                 {QStringLiteral("'); DROP TABLE PicCapture; --"), true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remark.toStdString());
        const QString before = QString::fromUtf8(Row(0).szRemark);
        preview.ReasonBox()->setCurrentIndex(2);
        preview.RemarkEdit()->setPlainText(c.remark);
        kittest::MessageBoxAnswerer answerer(c.message ? QStringList{"ok"} : QStringList{});
        preview.sltBtnClickSaveInfo();
        QTest::qWait(50);
        EXPECT_EQ(answerer.Texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(QString::fromUtf8(Row(0).szRemark), c.saved ? c.remark : before);
        if (c.saved) {
            EXPECT_EQ(QString::fromUtf8(Row(0).szCatchReason), QStringLiteral("others"));
            // A saved row is told under the neutral title.
            EXPECT_EQ(preview.Notice()->TitleText(), QStringLiteral("Notice"));
        }
    }
    // The file name stays as it was.
    EXPECT_EQ(QString::fromUtf8(Row(0).szFileName), list[0].Name());
}

// Under the console's sheet the panel's captions and the values of the row stand whole beside each other.
TEST_F(Preview, CaptionsAndValuesStandWholeUnderTheConsoleSheet)
{
    QWidget console;
    console.setStyleSheet(QString::fromUtf8(kittest::ReadFile(QStringLiteral("skin/theme/style.qss"))));
    ASSERT_FALSE(console.styleSheet().isEmpty());
    preview.setParent(&console, preview.windowFlags());
    ASSERT_EQ(0, preview.SetPicList(0, &list[0], list, false));
    console.show();
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    for (QLabel* caption : preview.InfoPanel()->findChildren<QLabel*>())
        EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->text().toStdString();
    for (QLineEdit* field : {preview.TimeField(), preview.RatioField()}) {
        QStyleOptionFrame opt;
        opt.initFrom(field);
        opt.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field);
        const QRect text =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field).adjusted(2, 0, -2, 0);
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), text.width()) << field->text().toStdString();
    }
    // The title band names the window: its title, whole, above the picture.
    auto* title = preview.findChild<QLabel*>(QStringLiteral("labelCaption"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), preview.windowTitle());
    EXPECT_FALSE(title->text().isEmpty());
    EXPECT_TRUE(title->isVisible());
    EXPECT_LE(title->sizeHint().width(), title->width());
    EXPECT_LT(title->geometry().bottom(), preview.InfoPanel()->mapTo(&preview, QPoint(0, 0)).y());
    preview.hide();
    preview.setParent(nullptr);
}

TEST_F(Preview, PreviousAndNextWrapAndAFileFromDiskShowsNoPanel)
{
    ASSERT_EQ(0, preview.SetPicList(0, &list[0], list, false));
    preview.sltBtnClickPre();
    EXPECT_EQ(preview.Position(), 2);
    EXPECT_EQ(preview.LargePicture()->Info().nId, list[2].nId);
    EXPECT_EQ(preview.RatioField()->text(), QStringLiteral("66 * 48"));
    preview.sltBtnClickNext();
    EXPECT_EQ(preview.Position(), 0);
    preview.sltBtnClickNext();
    EXPECT_EQ(preview.Position(), 1);
    EXPECT_EQ(preview.ChnlField()->toolTip(), QStringLiteral("Roof \"East\""));

    // Zoom steps 1 to 5, rounded toward zero each time.
    const QSize start = preview.AreaSize();
    preview.sltBtnClickZoomIn(); // at step 1: nothing
    EXPECT_EQ(preview.AreaSize(), start);
    for (int i = 0; i < 5; ++i)
        preview.sltBtnClickZoomOut();
    EXPECT_EQ(preview.ZoomStep(), 5);
    for (int i = 0; i < 4; ++i)
        preview.sltBtnClickZoomIn();
    EXPECT_EQ(preview.ZoomStep(), 1);
    EXPECT_LE(preview.AreaSize().width(), start.width());
    EXPECT_GE(preview.AreaSize().width(), start.width() - 4);

    // From disk: no panel, and Save does nothing.
    ResFileItem_Info_t file = list[2];
    file.nId = 0;
    ASSERT_EQ(0, preview.SetPicList(0, &file, {file}, true));
    preview.show();
    EXPECT_FALSE(preview.InfoPanel()->isVisible());
    preview.RemarkEdit()->setPlainText(QStringLiteral("changed"));
    preview.sltBtnClickSaveInfo();
    EXPECT_EQ(QString::fromUtf8(Row(2).szRemark), QString());
    // A file that is no picture opens with the placeholder.
    QFile junk(dir.filePath(QStringLiteral("junk.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    ResFileItem_Info_t notPicture = file;
    notPicture.SetFullPath(junk.fileName());
    ASSERT_EQ(0, preview.SetPicList(0, &notPicture, {notPicture}, true));
    QTest::qWait(50);
    EXPECT_TRUE(preview.LargePicture()->PictureWnd()->Picture().isNull());
    // A file that is gone refuses to open.
    ResFileItem_Info_t gone = list[0];
    gone.SetFullPath(dir.filePath(QStringLiteral("gone.bmp")));
    kittest::MessageBoxAnswerer answerer({"ok"});
    EXPECT_EQ(-1, preview.SetPicList(0, &gone, {gone}, false));
    EXPECT_EQ(answerer.Texts(), QStringList{"the file is not existed!"});
}

} // namespace
