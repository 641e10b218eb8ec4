// The local-resource conditions, and the strategy against the local catalogue.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../ui_common/KitTestEnv.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "components/recordaccess/CRecordAccess.h"
#include "ui/query/QQueryLocResCondWnd.h"
#include "ui/query/QQueryLocalResImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

using namespace Wyn;

namespace {

// The local catalogue in a folder of its own, behind the real picture-access
// and record-access components; the picture side keeps each condition it got.
class Catalogue {
public:
    class Pictures : public CPicAccessOperation {
    public:
        int QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out) override
        {
            asked.push_back(*condition);
            return CPicAccessOperation::QueryPicInfo(condition, out);
        }
        std::vector<PicQueryCondition> asked;
    };
    Catalogue()
    {
        EXPECT_EQ(0, db.Open(dir.path().toUtf8().constData(), "LocalResDB", nullptr));
        pictures.SetDBHandler(&db);
        records = new CRecordAccess;
        records->SetDBHandler(&db);
    }
    ~Catalogue()
    {
        records->Shutdown();
        records->release();
    }
    QTemporaryDir dir;
    CDBHandler db;
    Pictures pictures;
    CRecordAccess* records = nullptr;
};

int Fill(QQueryLocResCondWnd& wnd, QueryLocalResCond& cond, QStringList* texts = nullptr)
{
    kittest::MessageBoxAnswerer answerer({"ok"});
    const int r = wnd.GetQueryCondition(&cond);
    if (texts)
        *texts = answerer.Texts();
    return r;
}

} // namespace

TEST(LocalResConditions, KindsReasonAndRemark)
{
    QQueryLocResCondWnd wnd;
    wnd.show();
    QueryLocalResCond cond;
    ASSERT_EQ(0, Fill(wnd, cond));
    EXPECT_EQ(2, cond.nSearchType);
    EXPECT_EQ(QUERY_COND_LOCALRES, cond.nKind);
    EXPECT_STREQ("", cond.szCaptureReason);
    QTest::mouseClick(wnd.m_checkPic, Qt::LeftButton);
    EXPECT_FALSE(wnd.m_radioRemark->isEnabled());
    cond = QueryLocalResCond();
    ASSERT_EQ(0, Fill(wnd, cond));
    EXPECT_EQ(1, cond.nSearchType);
    QTest::mouseClick(wnd.m_checkRecord, Qt::LeftButton);
    cond = QueryLocalResCond();
    QStringList texts;
    EXPECT_EQ(-1, Fill(wnd, cond, &texts));
    EXPECT_EQ(3, cond.nSearchType);
    EXPECT_EQ(QStringList{"please select picture or record!"}, texts);
    QTest::mouseClick(wnd.m_checkPic, Qt::LeftButton);
    // Capture reason: row 0 "All" leaves the field empty, another row gives its text.
    wnd.reasonComboBox->setCurrentIndex(2);
    cond = QueryLocalResCond();
    ASSERT_EQ(0, Fill(wnd, cond));
    EXPECT_EQ(0, cond.nSearchType);
    EXPECT_STREQ("ararm", cond.szCaptureReason);
    // Remark: quotes and angle brackets are refused, an apostrophe is taken as it is.
    QTest::mouseClick(wnd.m_btnAdv, Qt::LeftButton);
    QTest::mouseClick(wnd.m_radioRemark, Qt::LeftButton);
    for (const char* bad : {"a<b", "x>", "say \"hi\""}) {
        wnd.m_editKeyName->setText(bad);
        cond = QueryLocalResCond();
        EXPECT_EQ(-1, Fill(wnd, cond, &texts)) << bad;
        EXPECT_EQ(3, cond.nSearchType);
        ASSERT_EQ(1, texts.size());
        EXPECT_EQ(QString("Can't fill in \""), texts[0]);
        EXPECT_EQ(15, texts[0].size());
    }
    wnd.m_editKeyName->setText("O'Brien's van");
    cond = QueryLocalResCond();
    ASSERT_EQ(0, Fill(wnd, cond));
    EXPECT_STREQ("O'Brien's van", cond.szRemark);
    EXPECT_STREQ("", cond.szCaptureReason);
    // A long remark is cut at a character boundary.
    wnd.m_editKeyName->setText(QString(1100, QChar(0xe9)));
    cond = QueryLocalResCond();
    ASSERT_EQ(0, Fill(wnd, cond));
    EXPECT_EQ(1022u, strlen(cond.szRemark));
}

TEST(LocalResStrategy, AsksTheCatalogueAndAnswersAtOnce)
{
    Catalogue catalogue;
    PicCaptureInfo pic;
    pic.nFinishTime = 15;
    CopyField(pic.szChnlID, "a$1$0$1");
    ASSERT_EQ(0, catalogue.db.AddPicInfo(&pic));
    LocalRecInfo rec;
    rec.nStartTime = 12;
    rec.nEndTime = 18;
    CopyField(rec.szChnlID, "a$1$0$1");
    ASSERT_EQ(0, catalogue.db.AddRecordInfo(&rec));
    QQuerySubsscriber subscriber;
    QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryLocalResNotify);
    QQueryLocalResImp imp;
    EXPECT_EQ(-1, imp.Query(nullptr));
    imp.SetAccessComponents(&catalogue.pictures, catalogue.records);
    QueryLocalResCond cond;
    cond.channelIds = {"a$1$0$1"};
    cond.nBeginTime = 10;
    cond.nEndTime = 20;
    cond.pSubscriber = &subscriber;
    cond.nSearchType = 2;
    std::string remark(300, 'r');
    remark[254] = '\xc3', remark[255] = '\xa9'; // "é" across the 255-byte cut
    strcpy(cond.szRemark, remark.c_str());
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_EQ(1u, catalogue.pictures.asked.size());
    EXPECT_EQ(254u, strlen(catalogue.pictures.asked[0].szRemark));
    EXPECT_STREQ("", catalogue.pictures.asked[0].szCatchReason);
    EXPECT_EQ(std::vector<std::string>{"a$1$0$1"}, catalogue.pictures.asked[0].channelIds);
    EXPECT_EQ(10, catalogue.pictures.asked[0].nStartTime);
    EXPECT_EQ(20, catalogue.pictures.asked[0].nEndTime);
    ASSERT_EQ(1, spy.count());
    EXPECT_TRUE(spy.at(0).at(0).value<PicCaptureInfoSet>().empty()); // the remark matches no row
    ASSERT_EQ(1u, spy.at(0).at(1).value<RecordInfoSet>().size());
    EXPECT_EQ(12, spy.at(0).at(1).value<RecordInfoSet>().begin()->second.nStartTime);
    EXPECT_EQ(2, spy.at(0).at(2).toInt());
    cond.szRemark[0] = '\0';
    cond.nSearchType = 0;
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_EQ(1u, spy.at(1).at(0).value<PicCaptureInfoSet>().size());
    EXPECT_EQ(15, spy.at(1).at(0).value<PicCaptureInfoSet>().begin()->second.nFinishTime);
    EXPECT_TRUE(spy.at(1).at(1).value<RecordInfoSet>().empty());
    // Refused conditions: nothing asked, two empty sets still told.
    cond.nSearchType = 3;
    ASSERT_EQ(0, imp.Query(&cond));
    EXPECT_EQ(2u, catalogue.pictures.asked.size());
    ASSERT_EQ(3, spy.count());
    EXPECT_TRUE(spy.at(2).at(0).value<PicCaptureInfoSet>().empty());
    // A failed picture query (no catalogue behind the component) is reported and still answered.
    CPicAccessOperation unplugged;
    imp.SetAccessComponents(&unplugged, catalogue.records);
    cond.nSearchType = 0;
    kittest::MessageBoxAnswerer answerer({"ok"});
    ASSERT_EQ(0, imp.Query(&cond));
    EXPECT_EQ(QStringList{"query local picture failed!"}, answerer.Texts());
    EXPECT_EQ(4, spy.count());
}

// The window's own look: its title, the edits' colours and the expander's
// pictures, collapsed and expanded, as the operator sees them.
TEST(LocalResConditions, BuiltInLookAndTheExpanderPictures)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(qEnvironmentVariable("TOLVA_BIN_DIR")));
    {
        QQueryLocResCondWnd wnd;
        EXPECT_EQ(QStringLiteral("QQueryLocResCondWnd"), wnd.windowTitle());
        EXPECT_TRUE(wnd.styleSheet().contains(QStringLiteral("#DBDDE1")));
        EXPECT_TRUE(wnd.styleSheet().contains(QStringLiteral("#161B22")));
        wnd.show();
        QApplication::processEvents();
        // The collapsed picture is a down arrow: its wide row lies above its tip. The arrows
        // are light, for the panel's dark ground.
        auto arrow = [](const QImage& shot, int x, int y) {
            const QRgb p = shot.pixel(x, y);
            return qAbs(qRed(p) - 201) + qAbs(qGreen(p) - 209) + qAbs(qBlue(p) - 220) < 30;
        };
        QImage shot = wnd.m_btnAdv->grab().toImage();
        ASSERT_EQ(QSize(14, 14), shot.size());
        EXPECT_TRUE(arrow(shot, 4, 5));
        EXPECT_FALSE(arrow(shot, 4, 8));
        QTest::mouseClick(wnd.m_btnAdv, Qt::LeftButton);
        ASSERT_TRUE(wnd.wgtAdv->isVisible());
        shot = wnd.m_btnAdv->grab().toImage();
        EXPECT_FALSE(arrow(shot, 4, 5));
        EXPECT_TRUE(arrow(shot, 4, 8));
        // The remark edit is drawn in the window's colours.
        wnd.m_radioRemark->click();
        const QImage edit = wnd.m_editKeyName->grab().toImage();
        EXPECT_EQ(QColor(0x16, 0x1B, 0x22), QColor(edit.pixel(edit.width() - 3, edit.height() / 2)));
    }
    QDir::setCurrent(previous);
}
