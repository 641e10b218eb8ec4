// The local-resource conditions and strategy against a fake catalogue.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "../ui_common/KitTestEnv.h"
#include "ui/query/QQueryLocResCondWnd.h"
#include "ui/query/QQueryLocalResImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

using namespace Wyn;

namespace {

class Catalogue : public ILocalPicQuery, public ILocalRecordQuery {
public:
    int QueryPictures(const LocalPicQuery& q, PicCaptureInfoSet& out) override
    {
        pictures.push_back(q);
        out[1].channelId = "pic";
        return picResult;
    }
    int QueryRecords(const LocalRecordQuery& q, RecordInfoSet& out) override
    {
        records.push_back(q);
        out[7].channelId = "rec";
        return 0;
    }
    std::vector<LocalPicQuery> pictures;
    std::vector<LocalRecordQuery> records;
    int picResult = 0;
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
    QQuerySubsscriber subscriber;
    QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryLocalResNotify);
    QQueryLocalResImp imp;
    EXPECT_EQ(-1, imp.Query(nullptr));
    imp.SetAccessComponents(&catalogue, &catalogue);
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
    ASSERT_EQ(1u, catalogue.pictures.size());
    EXPECT_EQ(254u, catalogue.pictures[0].remark.size());
    EXPECT_EQ("", catalogue.pictures[0].captureReason);
    EXPECT_EQ(std::vector<std::string>{"a$1$0$1"}, catalogue.pictures[0].channelIds);
    ASSERT_EQ(1u, catalogue.records.size());
    EXPECT_EQ(20, catalogue.records[0].endTime);
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(1u, spy.at(0).at(0).value<PicCaptureInfoSet>().size());
    EXPECT_EQ(1u, spy.at(0).at(1).value<RecordInfoSet>().size());
    EXPECT_EQ(2, spy.at(0).at(2).toInt());
    // Refused conditions: nothing asked, two empty sets still told.
    cond.nSearchType = 3;
    ASSERT_EQ(0, imp.Query(&cond));
    EXPECT_EQ(1u, catalogue.pictures.size());
    ASSERT_EQ(2, spy.count());
    EXPECT_TRUE(spy.at(1).at(0).value<PicCaptureInfoSet>().empty());
    // A failed picture query is reported and still answered.
    catalogue.picResult = -1;
    cond.nSearchType = 0;
    kittest::MessageBoxAnswerer answerer({"ok"});
    ASSERT_EQ(0, imp.Query(&cond));
    EXPECT_EQ(QStringList{"query local picture failed!"}, answerer.Texts());
    EXPECT_EQ(3, spy.count());
}
