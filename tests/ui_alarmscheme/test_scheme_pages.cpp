// The wizard's three pages and the two link dialogs on their own: the
// general page's checks and save, the source page's groups and limit, and
// the link dialogs' stay times, limits, presets and rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>

#include "qbx/DMutex.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/PictureLook.h"
#include "tests/ui_alarmscheme/SchemeFakes.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "ui/AlarmLink/QAlarmSound.h"
#include "ui/AlarmScheme/IAlarmSchemeListProvider.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/QAlarmSchemeGlobalDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkActionDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkDlg.h"
#include "ui/common/QZVComboBox.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkVideoDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeSourceDlg.h"
#include "ui/AlarmScheme/SchemeStayTime.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace {

using schemetest::BoxAnswerer;

class Provider : public Wyn::IConfigAlarmSchemeProvider, public Wyn::IAlarmSchemeListProvider {
public:
    void LockConfigAlarmScheme() override
    {
        m_mutex.Lock();
        ++locks;
    }
    Wyn::AlarmScheme_t* GetConfigAlarmScheme() override { return &scheme; }
    void UnLockConfigAlarmScheme() override
    {
        ++unlocks;
        m_mutex.Unlock();
    }
    void GetAlarmSchemeList(Wyn::SchemeListMap& list) override
    {
        list.clear();
        for (auto& e : names)
            list[e.first] = &e.second;
    }
    Wyn::AlarmScheme_t scheme;
    std::map<std::string, Wyn::SchemeListInfo_t> names;
    int locks = 0, unlocks = 0;

private:
    qbx::DMutex m_mutex;
};

Wyn::AlarmTypeSoundMap TwoTypes()
{
    Wyn::AlarmTypeSoundMap m;
    m[1] = {1, "video lost", ".\\sound\\lost.wav"};
    m[2] = {2, "external alarm", ".\\sound\\input.wav"};
    return m;
}

// Channels the organisation knows: "D1$1$0$<n>" on device D1.
class Organisation : public Wyn::DeviceInfoFake {
public:
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override
    {
        if (std::string(id).rfind("D1$", 0) != 0)
            return -1;
        out->strChannelId = id;
        out->strName = std::string("cam") + id;
        return 0;
    }
    int GetChnlDeviceInfo(const char*, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = "D1";
        out->strName = "Dev";
        return 0;
    }
};

// Only tested for presence by the dialogs.
Wyn::IClientInitComponent* Login()
{
    static int token;
    return reinterpret_cast<Wyn::IClientInitComponent*>(&token);
}

struct GeneralFixture : ::testing::Test {
    void SetUp() override
    {
        page.SetConfigProvider(&provider);
        page.SetListProvider(&provider);
        provider.names["Existing"] = Wyn::SchemeListInfo_t();
        page.LoadScheme(TwoTypes(), Wyn::OPERATOR_SCHEME_ADD);
        page.m_editSchemeName->setText(QStringLiteral("Scheme"));
    }
    Provider provider;
    Wyn::QAlarmSchemeGlobalDlg page{nullptr};
};

TEST_F(GeneralFixture, NamesAndDescriptionsFollowTheirRules)
{
    struct Case {
        QString name, description;
        int result;
        const char* message;
    } cases[] = {
        {QString(), QString(), 3, "Be true that the schemeName is not empty."},
        {QStringLiteral("   "), QString(), 3, "Be true that the schemeName is not include space."},
        {QStringLiteral("a\\b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a%b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a\"b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a&b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a<b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a>b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("a'b"), QString(), 3, "Be true that the schemeName is not include \\%\"&<>'"},
        {QString(50, 'n'), QString(), 0, nullptr},
        {QStringLiteral("  ") + QString(50, 'n') + QStringLiteral("  "), QString(), 0, nullptr},
        {QString(51, 'n'), QString(), 3, "Be true that the length of schemeName is not more than 50"},
        {QStringLiteral("Existing"), QString(), 2, "The shcheme name has used, please use other name!"},
        {QStringLiteral("existing"), QString(), 0, nullptr},
        {QStringLiteral("Scheme"), QString(255, 'd'), 0, nullptr},
        {QStringLiteral("Scheme"), QString(256, 'd'), 3, "Be true that the length of schemeDsc is not more than 255"},
        {QStringLiteral("Scheme"), QStringLiteral("x<y"), 3, "Be true that the schemeDsc is not include \\%\"&<>'"},
    };
    for (const Case& c : cases) {
        BoxAnswerer boxes;
        page.m_editSchemeName->setText(c.name);
        page.m_editSchemeDsc->setPlainText(c.description);
        EXPECT_EQ(page.CheckInput(), c.result) << c.name.toStdString();
        const QStringList expected = c.message ? QStringList(QString::fromUtf8(c.message)) : QStringList();
        EXPECT_EQ(boxes.texts, expected) << c.name.toStdString();
    }
}

TEST_F(GeneralFixture, ModifiedSchemeKeepsItsNameWithoutListCheck)
{
    page.LoadScheme(TwoTypes(), Wyn::OPERATOR_SCHEME_MODIFY);
    page.m_editSchemeName->setText(QStringLiteral("Existing"));
    EXPECT_FALSE(page.m_editSchemeName->isEnabled());
    EXPECT_EQ(page.CheckInput(), 0);
}

TEST_F(GeneralFixture, TimeSectionsAreCheckedAndSaved)
{
    struct Row {
        QTime begin, end;
    };
    struct Case {
        std::vector<Row> rows;
        int result;
        QString message;
    } cases[] = {
        {{{QTime(8, 0), QTime(12, 0)}, {QTime(12, 0), QTime(18, 0)}},
         8,
         QStringLiteral("Please check the begin time and end time has repeat of time section[1] and [2]")},
        {{{QTime(9, 0), QTime(9, 0)}},
         8,
         QStringLiteral("Please check the begin time is less than end time of time section[1]")},
        {{{QTime(0, 0), QTime(1, 59, 59)}, {QTime(2, 0), QTime(3, 59, 59)}}, 0, QString()},
    };
    for (const Case& c : cases) {
        page.LoadScheme(TwoTypes(), Wyn::OPERATOR_SCHEME_ADD);
        page.m_editSchemeName->setText(QStringLiteral("Scheme"));
        page.m_btnDivide->click();
        for (size_t i = 1; i < c.rows.size(); ++i)
            page.m_btnAdd[i - 1]->click();
        for (size_t i = 0; i < c.rows.size(); ++i) {
            page.m_timeEditBegin[i]->setTime(c.rows[i].begin);
            page.m_timeEditEnd[i]->setTime(c.rows[i].end);
        }
        BoxAnswerer boxes;
        EXPECT_EQ(page.CheckInput(), c.result);
        EXPECT_EQ(boxes.texts, c.message.isEmpty() ? QStringList() : QStringList(c.message));
    }
    // The last case saves two sections and the level of the rest of the day.
    page.m_comboBoxLevel[1]->setCurrentIndex(3);
    page.m_comboALevelOther->setCurrentIndex(4);
    ASSERT_EQ(page.SaveScheme(), 0);
    const auto& s = provider.scheme;
    ASSERT_EQ(s.vecTimeSections.size(), 2u);
    EXPECT_EQ(s.nDivide, 1);
    EXPECT_EQ(s.vecTimeSections[1].nBeginHour, 2);
    EXPECT_EQ(s.vecTimeSections[1].nEndMinute, 59);
    EXPECT_EQ(s.vecTimeSections[1].nLevel, 4);
    EXPECT_EQ(s.nOtherLevel, 5);
}

TEST_F(GeneralFixture, TenRowsHideTheAddButtonAndTheOtherLevel)
{
    page.m_btnDivide->click();
    for (int i = 0; i < 12; ++i)
        if (page.SectionCount() < 10)
            page.m_btnAdd[page.SectionCount() - 1]->click();
    ASSERT_EQ(page.SectionCount(), 10);
    EXPECT_TRUE(page.m_btnDel[8]->isVisibleTo(&page));
    EXPECT_FALSE(page.m_comboALevelOther->isVisibleTo(&page));
    for (QPushButton* b : page.m_btnAdd)
        EXPECT_FALSE(b->isVisibleTo(&page));
    EXPECT_EQ(page.CheckInput(), 0); // the offered rows 00:00-01:59:59, ... do not overlap
    ASSERT_EQ(page.SaveScheme(), 0);
    EXPECT_EQ(provider.scheme.vecTimeSections.size(), 10u);
}

// The three groups take the page's width less 200 at every size.
TEST_F(GeneralFixture, GroupsFollowThePageWidth)
{
    for (int width : {1007, 1200}) {
        page.resize(width, 600);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        for (const char* name : {"m_groupBoxTime", "m_groupBoxAudio", "m_groupBoxOthers"}) {
            auto* g = page.findChild<QGroupBox*>(QLatin1String(name));
            ASSERT_NE(g, nullptr) << name;
            EXPECT_TRUE(QTest::qWaitFor([&] { return g->width() == width - 200; }, 2000))
                << name << " " << g->width() << " at " << width;
        }
    }
}

TEST_F(GeneralFixture, AllDaySavesOneWholeDaySection)
{
    page.m_comboNoALevel->setCurrentIndex(2);
    ASSERT_EQ(page.SaveScheme(), 0);
    ASSERT_EQ(provider.scheme.vecTimeSections.size(), 1u);
    const Wyn::TimeSection& t = provider.scheme.vecTimeSections[0];
    EXPECT_EQ(std::vector<int>(
                  {t.nBeginHour, t.nBeginMinute, t.nBeginSecond, t.nEndHour, t.nEndMinute, t.nEndSecond, t.nLevel}),
              std::vector<int>({0, 0, 0, 23, 59, 59, 3}));
    EXPECT_EQ(provider.scheme.nOtherLevel, 3);
    EXPECT_EQ(provider.scheme.nDivide, 0);
}

TEST_F(GeneralFixture, StoredSectionsBeyondTheRowsOrAStrangeDivideLoadSafely)
{
    provider.scheme.nDivide = 1;
    provider.scheme.vecTimeSections.assign(12, Wyn::TimeSection());
    page.LoadScheme(TwoTypes(), Wyn::OPERATOR_SCHEME_MODIFY);
    EXPECT_EQ(page.SectionCount(), 10);
    provider.scheme.nDivide = 2;
    page.LoadScheme(TwoTypes(), Wyn::OPERATOR_SCHEME_MODIFY);
    EXPECT_EQ(page.Divide(), 0);
    EXPECT_EQ(page.SectionCount(), 1);
    ASSERT_EQ(page.SaveScheme(), 0);
    EXPECT_EQ(provider.scheme.nDivide, 0);
    EXPECT_EQ(provider.scheme.vecTimeSections.size(), 1u);
}

TEST_F(GeneralFixture, LoopCountWithLoopPlayOnAndOff)
{
    struct Case {
        bool loop;
        QString count;
        int check;
        QString message;
        int saved, mode;
    } cases[] = {
        {false, QStringLiteral("5"), 0, QString(), 0, 5},
        {false, QString(), 1, QStringLiteral("The loop count is not empty!"), 1, -1},
        {false, QStringLiteral("0"), 1, QStringLiteral("The loop count is not empty!"), 1, -1},
        {true, QStringLiteral("5"), 0, QString(), 0, 0},
    };
    page.radioSoundSet->click();
    for (const Case& c : cases) {
        provider.scheme.nSoundMode = -1;
        page.m_cbxSoundLoop->setChecked(c.loop);
        page.m_LineEditSounLoopCount->setText(c.count);
        BoxAnswerer boxes;
        EXPECT_EQ(page.CheckInput(), c.check) << c.count.toStdString();
        EXPECT_EQ(boxes.texts, c.message.isEmpty() ? QStringList() : QStringList(c.message));
        EXPECT_EQ(page.SaveScheme(), c.saved);
        if (c.saved == 0) {
            EXPECT_EQ(provider.scheme.nSoundMode, c.mode);
        }
    }
    page.radioDefaultSound->click();
    page.m_LineEditSounLoopCount->setText(QString());
    ASSERT_EQ(page.SaveScheme(), 0);
    EXPECT_EQ(provider.scheme.nSoundMode, -1);
}

TEST_F(GeneralFixture, EmptySoundTableTakesTheAlarmTypesAndDefaultRestoresThem)
{
    EXPECT_EQ(provider.scheme.mapSoundTable.size(), 2u);
    EXPECT_EQ(page.m_editSoundPath->text(), QStringLiteral(".\\sound\\lost.wav"));
    page.m_editSoundPath->setText(QStringLiteral("/tmp/other.wav"));
    EXPECT_EQ(provider.scheme.mapSoundTable[1].strSoundFile, "/tmp/other.wav");
    page.m_cbxSoundLoop->setChecked(true);
    page.m_btnDefault->click();
    EXPECT_FALSE(page.m_cbxSoundLoop->isChecked());
    EXPECT_EQ(provider.scheme.mapSoundTable[1].strSoundFile, ".\\sound\\lost.wav");
    EXPECT_EQ(provider.locks, provider.unlocks);

    provider.scheme.mapSoundTable.clear();
    page.LoadScheme(Wyn::AlarmTypeSoundMap(), Wyn::OPERATOR_SCHEME_ADD);
    EXPECT_EQ(page.m_comboAlarmType->count(), 0);
    EXPECT_EQ(page.SaveScheme(), 1);
}

TEST(SchemeGeneralPage, AutoShowPicFollowsTheLocalSettings)
{
    struct Case {
        const char* xml;
        bool visible;
    } cases[] = {
        {"<AlarmSchedule><AlarmAutoDisplayPicture>0</AlarmAutoDisplayPicture></AlarmSchedule>", false},
        {"<AlarmSchedule><AlarmAutoDisplayPicture>1</AlarmAutoDisplayPicture></AlarmSchedule>", true},
        {"<AlarmSchedule><Other>0</Other></AlarmSchedule>", true},
        {"<AlarmSchedule><AlarmAutoDisplayPicture>", true},
    };
    for (const Case& c : cases) {
        Wyn::QAlarmSchemeGlobalDlg page(nullptr);
        QFile f(QStringLiteral("Config.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.xml);
        f.close();
        page.LoadLocalConfig(QStringLiteral("Config.xml"));
        EXPECT_EQ(page.m_cbxAutoShowPic->isVisibleTo(&page), c.visible) << c.xml;
        QFile::remove(QStringLiteral("Config.xml"));
    }
}

TEST(SchemeGeneralPage, SoundPathsAreJoinedAndOnlyWaveFilesPlay)
{
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("sound")));
    QFile wav(QStringLiteral("sound/a.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.write(QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
    wav.close();
    QFile text(QStringLiteral("sound/b.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
    text.close();
    const QString here = QDir::currentPath();
    EXPECT_EQ(Wyn::QAlarmSchemeGlobalDlg::SoundFilePath(QStringLiteral(".\\sound\\a.wav")), here + "/sound/a.wav");
    EXPECT_EQ(Wyn::QAlarmSchemeGlobalDlg::SoundFilePath(QStringLiteral("./sound/a.wav")), here + "/sound/a.wav");
    EXPECT_EQ(Wyn::QAlarmSchemeGlobalDlg::SoundFilePath(QStringLiteral("/abs/x.wav")), QStringLiteral("/abs/x.wav"));
    EXPECT_TRUE(Wyn::QAlarmSchemeGlobalDlg::IsWaveFile(here + "/sound/a.wav"));
    EXPECT_FALSE(Wyn::QAlarmSchemeGlobalDlg::IsWaveFile(here + "/sound/b.wav"));
    EXPECT_FALSE(Wyn::QAlarmSchemeGlobalDlg::IsWaveFile(here + "/sound/none.wav"));
    QDir(QStringLiteral("sound")).removeRecursively();
}

TEST(SchemeSourcePage, AlarmTypesFallIntoTheirGroups)
{
    Provider provider;
    Wyn::QAlarmSchemeSourceDlg page(nullptr);
    page.SetConfigProvider(&provider);
    Wyn::AlarmTypeSoundMap types;
    for (int t : {1, 5, 302, 2, 41, 201, 1801, 1002, 7777})
        types[t] = {t, "", ""};
    const Wyn::SourceAlarmTypeMap sources;
    page.LoadScheme(&types, &sources);
    QStringList groups;
    for (int i = 0; i < page.m_treeAlarmType->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = page.m_treeAlarmType->topLevelItem(i);
        groups << g->text(0);
        EXPECT_EQ(g->childCount(), 1);
        EXPECT_FALSE(g->flags() & Qt::ItemIsUserCheckable);
    }
    EXPECT_EQ(groups, QStringList({"Video chanel", "Device", "Smart chanel", "Alarm chanel", "Door", "Traffic Alarm",
                                   "DynamicEnvironment chanel", "Others"}));
}

// Inside the console's sheet the alarm-type tree reads against its dark ground, and
// the move and filter buttons draw their pictures.
TEST(SchemeSourcePage, TheTypeTreeReadsAndTheButtonsDrawInsideTheConsole)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(1007, 570);
    Provider provider;
    auto* page = new Wyn::QAlarmSchemeSourceDlg(&control);
    page->SetConfigProvider(&provider);
    Wyn::AlarmTypeSoundMap types;
    for (int t : {1, 5, 302})
        types[t] = {t, "", ""};
    const Wyn::SourceAlarmTypeMap sources;
    page->LoadScheme(&types, &sources);
    page->resize(1007, 570);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage shot = control.grab().toImage();
    QTreeWidget* tree = page->m_treeAlarmType;
    const QRect first =
        tree->visualItemRect(tree->topLevelItem(0))
            .translated(tree->viewport()->mapTo(&control, QPoint(0, 0)))
            .intersected(QRect(tree->viewport()->mapTo(&control, QPoint(0, 0)), tree->viewport()->size()));
    EXPECT_GE(looktest::TextContrast(shot.copy(first)), 4.5) << "the first alarm type";
    EXPECT_GT(looktest::DarkShare(shot.copy(first)), 0.5);
    QList<QImage> pictures;
    for (const char* name : {"m_btnAdd", "m_btnRemove", "m_btnFilter"}) {
        auto* b = page->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        EXPECT_TRUE(b->text().isEmpty()) << name;
        const QImage picture = shot.copy(QRect(b->mapTo(&control, QPoint(0, 0)), b->size()).adjusted(4, 4, -4, -4));
        EXPECT_GT(looktest::DrawnPixels(picture), 10) << name << " draws one flat colour";
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
}

TEST(SchemeSourcePage, FiveHundredSourcesAtMostAndNoTwins)
{
    Provider provider;
    Wyn::QAlarmSchemeSourceDlg page(nullptr);
    page.SetConfigProvider(&provider);
    Wyn::AlarmSchemeSource_t s;
    s.strDeviceId = "D1";
    s.nAlarmType = 2;
    for (int i = 0; i < 500; ++i) {
        s.nInputIndex = i;
        ASSERT_EQ(page.AddAlarmSource(s), 0);
    }
    s.nInputIndex = 3;
    EXPECT_EQ(page.AddAlarmSource(s), 0);
    EXPECT_EQ(provider.scheme.lstSources.size(), 500u);
    BoxAnswerer boxes;
    s.nInputIndex = 500;
    EXPECT_EQ(page.AddAlarmSource(s), -1);
    EXPECT_EQ(boxes.texts, QStringList("The max num of alarm source is 500!"));
    EXPECT_EQ(provider.scheme.lstSources.size(), 500u);
}

TEST(SchemeSourcePage, SourcesOfGoneDevicesLeaveAtTheNextRefresh)
{
    Provider provider;
    Wyn::QAlarmSchemeSourceDlg page(nullptr);
    page.SetConfigProvider(&provider);
    Wyn::AlarmSchemeSource_t s;
    s.strDeviceId = "GONE";
    s.strName = "gone";
    s.nAlarmType = 2;
    s.nInputIndex = 0;
    provider.scheme.lstSources.push_back(s);
    Organisation organisation; // knows no device by id
    auto* transfer = new Wyn::CTreeMsgTransfer;
    page.Init(&organisation, Login(), transfer);
    page.RefreshSourceTable(nullptr, -1);
    EXPECT_TRUE(provider.scheme.lstSources.empty());
    EXPECT_EQ(page.Model()->rowCount(), 0);
    page.UnInit();
    transfer->release();
}

// An encoder with two alarm inputs of which only the first carries the alarm-in right.
class InputOrganisation : public Organisation {
public:
    bool IsRight(const char* id, int right, int unitType) override
    {
        return right == 0x40 && unitType == 3 && std::string(id) == "D1$3$0$1";
    }
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override { return GetChnlDeviceInfo(id, out); }
    int GetChnlInfoByIndex(const char*, int unitType, int, int pos, Wyn::ChannelInfo* out, int) override
    {
        if (unitType != 3 || (pos != 1 && pos != 2))
            return -1;
        out->nChannelIndex = pos;
        out->strName = pos == 1 ? "Door" : "Window";
        return 0;
    }
};

// One encoder of 27 alarm inputs, named alike but for their ends.
class RoofOrganisation : public Organisation {
public:
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = id;
        out->strName = "HQ Roof Encoder";
        return 0;
    }
    int GetChnlInfoByIndex(const char*, int unitType, int, int pos, Wyn::ChannelInfo* out, int) override
    {
        if (unitType != 3)
            return -1;
        out->nChannelIndex = pos;
        out->strName = "Roof North Door " + std::to_string(pos);
        return 0;
    }
};

// Inside the console's sheet the source table shows each source's name whole, so that
// names alike but for their ends are told apart, and each name has its whole text as
// tool tip for when the table is narrower.
TEST(SchemeSourcePage, SourceNamesShowWholeWithTheirToolTips)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(1007, 570);
    Provider provider;
    RoofOrganisation organisation;
    auto* transfer = new Wyn::CTreeMsgTransfer;
    auto* page = new Wyn::QAlarmSchemeSourceDlg(&control);
    page->SetConfigProvider(&provider);
    page->Init(&organisation, Login(), transfer);
    Wyn::AlarmTypeSoundMap types;
    types[2] = {2, "", ""};
    const Wyn::SourceAlarmTypeMap sources;
    page->LoadScheme(&types, &sources);
    page->resize(1007, 570);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    for (int i = 1; i <= 27; ++i) {
        Wyn::AlarmSchemeSource_t s;
        s.strDeviceId = "D1";
        s.strName = "x";
        s.nAlarmType = 2;
        s.nInputIndex = i;
        provider.scheme.lstSources.push_back(s);
    }
    page->RefreshSourceTable(nullptr, -1);
    QTableView* table = page->findChild<QTableView*>(QStringLiteral("m_listCtrlSource"));
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(table->model()->rowCount(), 27);
    QStringList names;
    for (int r = 0; r < 27; ++r) {
        const QModelIndex cell = table->model()->index(r, 1);
        const QString name = cell.data().toString();
        names << name;
        EXPECT_TRUE(name.endsWith(QStringLiteral("Roof North Door %1").arg(r + 1))) << name.toStdString();
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), name);
        // The text the cell draws: elided to the room the delegate gives it.
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.rect = table->visualRect(cell);
        option.font = table->font();
        option.fontMetrics = QFontMetrics(table->font());
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QString shown = option.fontMetrics.elidedText(name, Qt::ElideRight, option.rect.width() - 2 * margin);
        EXPECT_EQ(shown, name) << "cut to " << option.rect.width() << " px";
    }
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    page->UnInit();
    transfer->release();
}

TEST(SchemeSourcePage, InputsWithoutTheAlarmInRightGetOneNotice)
{
    Provider provider;
    InputOrganisation organisation;
    auto* transfer = new Wyn::CTreeMsgTransfer;
    {
        Wyn::QAlarmSchemeSourceDlg page(nullptr);
        page.SetConfigProvider(&provider);
        page.Init(&organisation, Login(), transfer);
        // Both alarm-input types are offered for the encoder's inputs.
        Wyn::AlarmTypeSoundMap types;
        for (int t : {2, 81})
            types[t] = {t, "", ""};
        Wyn::SourceAlarmTypeMap sources;
        sources[{Wyn::GetDeviceKindMask(1), Wyn::GetChannelKindMask(3, 1, 0, 0)}] = {2, 81};
        page.LoadScheme(&types, &sources);
        Wyn::QDeviceTreeWnd* tree = page.m_pTreeWidget;
        tree->SetSecondTreeAllowed(true);
        tree->TreeCtrl()->NotifySecondTree(1);
        ASSERT_TRUE(schemetest::WaitUntil([&] { return tree->IsSecondTreeShown(); }));
        QSignalSpy loaded(tree, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        tree->TreeCtrl()->NotifyReCreateTree("", R"XML(<Department id="001" name="Top">
          <Device id="D1" name="Dev" type="1" status="1">
            <Channel id="D1$3$0$1" name="Door" unit_type="3" device_type="1" chnl_no="1" chnl_right="64" status="1"/>
            <Channel id="D1$3$0$2" name="Window" unit_type="3" device_type="1" chnl_no="2" chnl_right="64" status="1"/>
          </Device></Department>)XML");
        ASSERT_TRUE(loaded.wait(5000));
        for (const char* id : {"D1$3$0$1", "D1$3$0$2"}) {
            ASSERT_NE(tree->FindItem(id), nullptr) << id;
            tree->SetItemChecked(tree->FindItem(id), true, 1);
        }
        for (QTreeWidgetItemIterator it(page.m_treeAlarmType); *it; ++it)
            if ((*it)->parent())
                (*it)->setCheckState(0, Qt::Checked);
        schemetest::BoxAnswerer boxes;
        page.m_btnAdd->click();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
        // The door for both types; the window unchecked and told about once.
        ASSERT_EQ(provider.scheme.lstSources.size(), 2u);
        for (const Wyn::AlarmSchemeSource_t& source : provider.scheme.lstSources) {
            EXPECT_EQ(source.strDeviceId, "D1");
            EXPECT_EQ(source.nInputIndex, 1);
            EXPECT_EQ(source.nChannelIndex, -1);
        }
        EXPECT_EQ(tree->FindItem("D1$3$0$2")->checkState(0), Qt::Unchecked);
        EXPECT_EQ(tree->FindItem("D1$3$0$1")->checkState(0), Qt::Checked);
        EXPECT_EQ(page.m_pNotifyDlg->Notices(), QStringList("Some channel has no alarm in right!"));
        page.UnInit();
    }
    transfer->release();
}

// Records what the speech back end is asked.
class RecordingSpeech : public Wyn::IAlarmSpeech {
public:
    explicit RecordingSpeech(QStringList* calls) : m_calls(calls) {}
    int IsHaveTTS() override { return 1; }
    void SpeakText(const QString& text, long voice, long repeat, const QString& extra) override
    {
        *m_calls << QStringLiteral("%1|%2|%3|%4").arg(text).arg(voice).arg(repeat).arg(extra);
    }

private:
    QStringList* m_calls;
};

TEST(SchemeSourcePage, PlaySpeaksTheSoundTextOnce)
{
    QStringList calls;
    Wyn::QAlarmSchemeSourceDlg page(nullptr, std::unique_ptr<Wyn::IAlarmSpeech>(new RecordingSpeech(&calls)));
    page.m_btnAlarmPlay->click();
    EXPECT_TRUE(calls.isEmpty()); // nothing to say
    page.m_editAlarmSound->setText(QStringLiteral("Channel Gate happen motion detect"));
    page.m_btnAlarmPlay->click();
    // The speech before is stopped, then the text is said once.
    EXPECT_EQ(calls, QStringList({"|1|1|NULL", "Channel Gate happen motion detect|1|1|NULL"}));
}

TEST(SchemeStayTime, TextsAreAcceptedOrRefused)
{
    struct Case {
        const char* text;
        Wyn::StayTimeFault fault;
        int seconds;
    } cases[] = {
        {"10", Wyn::STAY_TIME_OK, 10},         {"43200", Wyn::STAY_TIME_OK, 43200},
        {"0010", Wyn::STAY_TIME_OK, 10},       {"9", Wyn::STAY_TIME_RANGE, 0},
        {"43201", Wyn::STAY_TIME_RANGE, 0},    {"0", Wyn::STAY_TIME_RANGE, 0},
        {" 20", Wyn::STAY_TIME_NOT_DIGITS, 0}, {"-5", Wyn::STAY_TIME_NOT_DIGITS, 0},
        {"", Wyn::STAY_TIME_EMPTY, 0},         {"1234567890123456789012345678901234567890", Wyn::STAY_TIME_RANGE, 0},
    };
    for (const Case& c : cases) {
        int seconds = 0;
        EXPECT_EQ(Wyn::CheckStayTimeText(QString::fromLatin1(c.text), seconds), c.fault) << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

// The top bar of both dialogs: a refused value gives its message and "20" again.
template <typename Dialog>
void CheckTopBar(Dialog& dlg, const std::function<void()>& add, const QString& nothingChecked)
{
    struct Case {
        const char* text;
        QString message;
        const char* after;
    } cases[] = {
        {"10", nothingChecked, "10"},
        {"43200", nothingChecked, "43200"},
        {"0010", nothingChecked, "0010"},
        {"9", QStringLiteral("Be true that the stay time is in 10s-12h"), "20"},
        {"43201", QStringLiteral("Be true that the stay time is in 10s-12h"), "20"},
        {"0", QStringLiteral("Be true that the stay time is in 10s-12h"), "20"},
        {" 20", QStringLiteral("Be true that the stay time is Digital"), "20"},
        {"-5", QStringLiteral("Be true that the stay time is Digital"), "20"},
        {"", QStringLiteral("Be true that the stay time is not null"), "20"},
    };
    for (const Case& c : cases) {
        BoxAnswerer boxes;
        dlg.m_editStaytime->setText(QString::fromLatin1(c.text));
        add();
        EXPECT_EQ(boxes.texts, QStringList(c.message)) << c.text;
        EXPECT_EQ(dlg.m_editStaytime->text(), QString::fromLatin1(c.after)) << c.text;
    }
}

TEST(SchemeLinkDialogs, StayTimeOfTheTopBar)
{
    Wyn::QAlarmSchemeLinkActionDlg action(nullptr);
    CheckTopBar(
        action, [&] { action.OnBnClickedBtnAdd(); }, QStringLiteral("You haven't choose a alarmout channel!"));
    Wyn::QAlarmSchemeLinkVideoDlg video(nullptr);
    CheckTopBar(
        video, [&] { video.OnNoticeCheckedAlarmSource(); }, QStringLiteral("You haven't choose a camera!"));
}

TEST(SchemeLinkDialogs, FiftyOutputsAndThirtySixCamerasAtMost)
{
    Wyn::QAlarmSchemeLinkActionDlg action(nullptr);
    Wyn::QAlarmSchemeLinkVideoDlg video(nullptr);
    Wyn::AlarmLinkChannel_t e;
    for (int i = 0; i < 50; ++i) {
        e.strChannelId = "D1$4$0$" + std::to_string(i);
        ASSERT_EQ(action.AddLinkAction(e), 0);
        if (i < 36) {
            ASSERT_EQ(video.AddLinkVideo(e), 0);
        }
    }
    e.nStayTime = 99;
    e.strChannelId = "D1$4$0$3";
    EXPECT_EQ(action.AddLinkAction(e), 0); // listed already: kept as it was
    EXPECT_EQ(std::next(action.LinkList().begin(), 3)->nStayTime, 20);
    BoxAnswerer boxes;
    e.strChannelId = "D1$4$0$50";
    EXPECT_EQ(action.AddLinkAction(e), -1);
    EXPECT_EQ(video.AddLinkVideo(e), -1);
    EXPECT_EQ(boxes.texts, QStringList({"The max num of link channel is 50!", "The max num of link channel is 36!"}));
    EXPECT_EQ(action.LinkList().size(), 50u);
    EXPECT_EQ(video.LinkList().size(), 36u);
}

// A click on the header's first section checks every row and a second one clears
// them; removing checked rows saves the shorter list and clears the header box.
TEST(SchemeLinkDialogs, HeaderBoxChecksEveryOutputRow)
{
    Wyn::QAlarmSchemeLinkActionDlg action(nullptr);
    Wyn::ActionLinkList outputs;
    for (int i = 1; i <= 3; ++i) {
        Wyn::AlarmLinkChannel_t e;
        e.strChannelId = "D1$4$0$" + std::to_string(i);
        outputs.push_back(e);
    }
    action.SetLinkActionList(outputs);
    QStandardItemModel* model = action.Model();
    ASSERT_EQ(model->rowCount(), 3);
    auto rowsChecked = [&](Qt::CheckState state) {
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->item(r, 0)->checkState() != state)
                return false;
        }
        return true;
    };
    emit action.Header()->sectionClicked(0);
    EXPECT_TRUE(rowsChecked(Qt::Checked));
    emit action.Header()->sectionClicked(0);
    EXPECT_TRUE(rowsChecked(Qt::Unchecked));
    emit action.Header()->sectionClicked(0);
    QSignalSpy saves(&action, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    action.OnBnClickedBtnRemove();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_TRUE(action.LinkList().empty());
    EXPECT_EQ(action.Header()->CheckState(0), int(QStyle::State_Off));
}

// An encoder D1 with three alarm outputs of which the second lacks the
// alarm-out right, and an environment host E8 (type 801) with one sensor.
class OutputOrganisation : public Organisation {
public:
    bool IsRight(const char* id, int right, int unitType) override
    {
        asked << id;
        return right == 0x80 && unitType == 4 && std::string(id) != "D1$4$0$2";
    }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override
    {
        if (std::string(id).rfind("E8$", 0) != 0)
            return Organisation::GetChnlBaseInfo(id, out);
        out->strChannelId = id;
        out->strName = "Smoke";
        return 0;
    }
    QStringList asked;
};

struct ActionFixture : ::testing::Test {
    void SetUp() override { dlg.Init(&organisation, Login(), transfer); }
    void TearDown() override
    {
        dlg.UnInit();
        transfer->release();
    }
    // The organisation's tree as the platform sends it; the given ids are checked.
    void LoadTree(std::initializer_list<const char*> checked)
    {
        Wyn::QDeviceTreeWnd* tree = dlg.m_pTreeWnd;
        tree->SetSecondTreeAllowed(true);
        tree->TreeCtrl()->NotifySecondTree(1);
        ASSERT_TRUE(schemetest::WaitUntil([&] { return tree->IsSecondTreeShown(); }));
        QSignalSpy loaded(tree, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        tree->TreeCtrl()->NotifyReCreateTree("", R"XML(<Department id="001" name="Top">
          <Device id="D1" name="Dev" type="1" status="1">
            <Channel id="D1$4$0$1" name="Siren" unit_type="4" device_type="1" chnl_no="1" chnl_right="128" status="1"/>
            <Channel id="D1$4$0$2" name="Lamp" unit_type="4" device_type="1" chnl_no="2" chnl_right="128" status="1"/>
            <Channel id="D1$4$0$3" name="Bell" unit_type="4" device_type="1" chnl_no="3" chnl_right="128" status="1"/>
          </Device>
          <Device id="E8" name="Env" type="801" status="1">
            <Channel id="E8$10$0$1" name="Smoke" unit_type="10" device_type="801" chnl_no="1" type="1850" status="1"/>
          </Device></Department>)XML");
        ASSERT_TRUE(loaded.wait(5000));
        for (const char* id : checked) {
            ASSERT_NE(tree->FindItem(id), nullptr) << id;
            tree->SetItemChecked(tree->FindItem(id), true, 1);
        }
    }
    Wyn::ActionLinkList Outputs(int n)
    {
        Wyn::ActionLinkList list;
        for (int i = 1; i <= n; ++i) {
            Wyn::AlarmLinkChannel_t e;
            e.strChannelId = "D1$4$0$" + std::to_string(i);
            list.push_back(e);
        }
        return list;
    }
    OutputOrganisation organisation;
    Wyn::CTreeMsgTransfer* transfer = new Wyn::CTreeMsgTransfer;
    Wyn::QAlarmSchemeLinkActionDlg dlg{nullptr};
};

// The output without right leaves the tree's checks and gets one notice; the
// environment host's sensor needs no right; the others take the bar's values.
TEST_F(ActionFixture, AddTakesOutputsWithRightAndTheSensorsOfAnEnvironmentHost)
{
    LoadTree({"D1$4$0$1", "D1$4$0$2", "E8$10$0$1"});
    dlg.m_checkBoxAutoStart->setChecked(true);
    dlg.m_editStaytime->setText(QStringLiteral("30"));
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    BoxAnswerer boxes;
    dlg.m_btnAdd->click();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    ASSERT_EQ(saves.count(), 1);
    std::vector<std::string> ids;
    for (const Wyn::AlarmLinkChannel_t& e : dlg.LinkList()) {
        ids.push_back(e.strChannelId);
        EXPECT_EQ(e.nFlag, 1) << e.strChannelId;
        EXPECT_EQ(e.nStayTime, 30) << e.strChannelId;
    }
    EXPECT_EQ(ids, std::vector<std::string>({"D1$4$0$1", "E8$10$0$1"}));
    EXPECT_EQ(dlg.LinkList().front().strChannelName, "Siren");
    EXPECT_EQ(organisation.asked, QStringList({"D1$4$0$1", "D1$4$0$2"}));
    EXPECT_EQ(dlg.m_pTreeWnd->FindItem("D1$4$0$2")->checkState(0), Qt::Unchecked);
    EXPECT_EQ(dlg.m_pTreeWnd->FindItem("D1$4$0$1")->checkState(0), Qt::Checked);
    EXPECT_EQ(dlg.m_pNotifyDlg->Notices(), QStringList("Some channel has no alarm out right!"));
}

TEST_F(ActionFixture, AnOutputWithoutRightAloneIsLeftOutAndTheListStillSaved)
{
    LoadTree({"D1$4$0$2"});
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    BoxAnswerer boxes;
    dlg.m_btnAdd->click();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_TRUE(dlg.LinkList().empty());
    EXPECT_EQ(dlg.m_pNotifyDlg->Notices(), QStringList("Some channel has no alarm out right!"));
}

// At 49 outputs the first new one is the fiftieth; the next is refused once and
// the add stops there, yet the list is handed on.
TEST_F(ActionFixture, AddStopsAtTheFiftiethOutput)
{
    Wyn::ActionLinkList outputs;
    for (int i = 100; i < 149; ++i) {
        Wyn::AlarmLinkChannel_t e;
        e.strChannelId = "D1$4$0$" + std::to_string(i);
        outputs.push_back(e);
    }
    dlg.SetLinkActionList(outputs);
    LoadTree({"D1$4$0$1", "D1$4$0$3", "E8$10$0$1"});
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    BoxAnswerer boxes;
    dlg.m_btnAdd->click();
    EXPECT_EQ(boxes.texts, QStringList("The max num of link channel is 50!"));
    EXPECT_EQ(saves.count(), 1);
    ASSERT_EQ(dlg.LinkList().size(), 50u);
    EXPECT_EQ(dlg.LinkList().back().strChannelId, "D1$4$0$1");
    EXPECT_EQ(organisation.asked, QStringList({"D1$4$0$1", "D1$4$0$3"}));
}

// A stay time typed into a cell: refused values keep the cell and the entry,
// the cell's own value changes nothing, a good one is stored and saved.
TEST_F(ActionFixture, StayTimeCellEdits)
{
    dlg.SetLinkActionList(Outputs(2));
    ASSERT_EQ(dlg.Model()->rowCount(), 2);
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    struct Case {
        const char* text;
        const char* message; // null: no message
        const char* cell;
        int saves;
    } cases[] = {
        {"", "Be true that the stay time is not null", "20", 0},
        {"20", nullptr, "20", 0},
        {"2x", "Be true that the stay time is Digital", "20", 0},
        {"5", "Be true that the stay time is in 10s-12h", "20", 0},
        {"43201", "Be true that the stay time is in 10s-12h", "20", 0},
        {"0045", nullptr, "45", 1},
    };
    for (const Case& c : cases) {
        emit dlg.m_listCtrl->clicked(dlg.Model()->index(1, 3));
        auto* edit = qobject_cast<QLineEdit*>(dlg.EditingWidget());
        ASSERT_NE(edit, nullptr) << c.text;
        EXPECT_EQ(edit->width(), dlg.m_listCtrl->columnWidth(3)) << c.text;
        edit->setText(QString::fromLatin1(c.text));
        BoxAnswerer boxes;
        emit edit->editingFinished();
        EXPECT_EQ(boxes.texts, c.message ? QStringList(c.message) : QStringList()) << c.text;
        EXPECT_EQ(dlg.EditingWidget(), nullptr) << c.text;
        EXPECT_EQ(dlg.Model()->item(1, 3)->text(), QString::fromLatin1(c.cell)) << c.text;
        EXPECT_EQ(std::next(dlg.LinkList().begin())->nStayTime, QByteArray(c.cell).toInt()) << c.text;
        EXPECT_EQ(saves.count(), c.saves) << c.text;
    }
    EXPECT_EQ(dlg.LinkList().front().nStayTime, 20);
}

TEST_F(ActionFixture, AutoStartCellEdits)
{
    dlg.SetLinkActionList(Outputs(2));
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkActionDlg::sgnSaveLinkAction);
    emit dlg.m_listCtrl->clicked(dlg.Model()->index(0, 2));
    auto* combo = qobject_cast<QComboBox*>(dlg.EditingWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("No"));
    combo->setCurrentIndex(1);
    EXPECT_EQ(dlg.EditingWidget(), nullptr);
    EXPECT_EQ(dlg.Model()->item(0, 2)->text(), QStringLiteral("Yes"));
    EXPECT_EQ(dlg.LinkList().front().nFlag, 1);
    EXPECT_EQ(saves.count(), 1);
    // The editor opens on the row's value; choosing it again saves nothing.
    emit dlg.m_listCtrl->clicked(dlg.Model()->index(0, 2));
    combo = qobject_cast<QComboBox*>(dlg.EditingWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Yes"));
    dlg.OnCurrentIndexChangedTableView(QStringLiteral("Yes"));
    EXPECT_EQ(saves.count(), 1);
    // One editor at a time: a click elsewhere takes the open one out.
    emit dlg.m_listCtrl->clicked(dlg.Model()->index(1, 2));
    emit dlg.m_listCtrl->clicked(dlg.Model()->index(0, 3));
    EXPECT_EQ(dlg.m_listCtrl->indexWidget(dlg.Model()->index(1, 2)), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(dlg.EditingWidget()), nullptr);
    EXPECT_EQ(std::next(dlg.LinkList().begin())->nFlag, 0);
}

// The forms as their style sheets select them: names, sizes, spacings, columns.
TEST(SchemeLinkDialogs, FormsFollowTheirOwnLayout)
{
    Wyn::QAlarmSchemeLinkActionDlg action(nullptr);
    Wyn::QAlarmSchemeLinkVideoDlg video(nullptr);
    struct Case {
        QWidget* dlg;
        QSize size;
        const char *outer, *bar, *body, *tree, *buttons, *table;
        QStringList barOrder;
        QStringList headers;
        int widths[3];
    } cases[] = {
        {&action, QSize(626, 406), "horizontalLayout_3", "widget_02", "widget_4", "horizontalLayout_4", "widget_5",
         "m_listCtrlLinkAction", QStringList({"m_checkBoxAutoStart", "m_labelStayTime", "m_editStaytime",
                                              "m_labelTimeUnit"}),
         QStringList({"No. ", "LinkOutput", "AutoStart", "StayTime"}), {60, 70, 60}},
        {&video, QSize(529, 406), "horizontalLayout_4", "widget_3", "widget_02", "horizontalLayout_2", "widget_03",
         "m_listCtrlLinkVideo", QStringList({"m_label2", "m_editStaytime", "m_label4", "m_btnGetLinkChl"}),
         QStringList({"No. ", "LinkVideo", "Prepoint", "StayTime"}), {60, 80, 80}},
    };
    for (const Case& c : cases) {
        const std::string name = c.dlg->objectName().toStdString();
        EXPECT_EQ(c.dlg->size(), c.size) << name;
        EXPECT_EQ(c.dlg->windowTitle(), c.dlg->objectName());
        EXPECT_EQ(c.dlg->layout()->objectName(), QString::fromLatin1(c.outer)) << name;
        EXPECT_EQ(c.dlg->layout()->spacing(), 6) << name;
        auto* column = c.dlg->findChild<QWidget*>(QStringLiteral("widget_01"));
        ASSERT_NE(column, nullptr) << name;
        EXPECT_EQ(column->layout()->objectName(), QStringLiteral("verticalLayout_2")) << name;
        EXPECT_EQ(column->layout()->spacing(), 6) << name;
        auto* bar = c.dlg->findChild<QWidget*>(QString::fromLatin1(c.bar));
        auto* body = c.dlg->findChild<QWidget*>(QString::fromLatin1(c.body));
        ASSERT_TRUE(bar && body) << name;
        EXPECT_EQ(column->layout()->indexOf(bar), 0) << name;
        EXPECT_EQ(column->layout()->indexOf(body), 1) << name;
        EXPECT_EQ(bar->height(), 23) << name;
        // The bar: a 5-pixel gap, its widgets in order, then the stretch.
        QLayout* row = bar->layout();
        ASSERT_NE(row->itemAt(0)->spacerItem(), nullptr) << name;
        EXPECT_EQ(row->itemAt(0)->sizeHint().width(), 5) << name;
        QStringList order;
        for (int i = 1; i < row->count() - 1; ++i)
            if (QWidget* w = row->itemAt(i)->widget())
                order << w->objectName();
        EXPECT_EQ(order, c.barOrder) << name;
        EXPECT_NE(row->itemAt(row->count() - 1)->spacerItem(), nullptr) << name;
        auto* grid = qobject_cast<QGridLayout*>(body->layout());
        ASSERT_NE(grid, nullptr) << name;
        EXPECT_EQ(grid->objectName(), QStringLiteral("gridLayout")) << name;
        EXPECT_EQ(grid->spacing(), 6) << name;
        EXPECT_EQ(grid->contentsMargins(), QMargins(11, 11, 11, 11)) << name;
        auto* holder = c.dlg->findChild<QWidget*>(QStringLiteral("widget"));
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_EQ(holder->layout()->objectName(), QString::fromLatin1(c.tree)) << name;
        auto* buttons = c.dlg->findChild<QWidget*>(QString::fromLatin1(c.buttons));
        ASSERT_NE(buttons, nullptr) << name;
        EXPECT_EQ(buttons->layout()->spacing(), 12) << name;
        auto* table = c.dlg->findChild<QTableView*>(QString::fromLatin1(c.table));
        ASSERT_NE(table, nullptr) << name;
        QStringList headers;
        for (int i = 0; i < 4; ++i)
            headers << table->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(headers, c.headers) << name;
        // At least the form's widths; a header text wider than that widens its section.
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(table->columnWidth(i), c.widths[i]) << name << " column " << i;
    }
    auto* unit = video.findChild<QLabel*>(QStringLiteral("m_label4"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), QStringLiteral("(10s-12h)"));
    EXPECT_EQ(action.findChild<QLabel*>(QStringLiteral("m_labelTimeUnit"))->text(), QStringLiteral("(10s~12h)"));
    EXPECT_EQ(video.m_btnGetLinkChl->minimumSize(), QSize(100, 20));
    // Laid out: the button stands right after the unit, the tree 11 pixels inside its body.
    video.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
    EXPECT_EQ(video.m_btnGetLinkChl->geometry().left(), unit->geometry().right() + 1);
    EXPECT_EQ(video.findChild<QWidget*>(QStringLiteral("widget"))->pos(), QPoint(11, 11));
    EXPECT_EQ(video.findChild<QLabel*>(QStringLiteral("m_label2"))->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

struct VideoFixture : ::testing::Test {
    void SetUp() override
    {
        ptz.presets["D1$1$0$1"] = {ptztest::Preset(2, "gate"), ptztest::Preset(7, "name")};
        dlg.Init(&organisation, Login(), &ptz, transfer);
        dlg.SetPresetWait(200);
    }
    void TearDown() override
    {
        dlg.UnInit();
        transfer->release();
    }
    Wyn::VideoLinkList Cameras(std::initializer_list<int> presets)
    {
        Wyn::VideoLinkList list;
        int n = 1;
        for (int p : presets) {
            Wyn::AlarmLinkChannel_t e;
            e.strChannelId = "D1$1$0$" + std::to_string(n++);
            e.nFlag = p;
            list.push_back(e);
        }
        return list;
    }
    void Answer() { dlg.OnQueryPrePoint(); }
    Organisation organisation;
    ptztest::FakePtz ptz;
    Wyn::CTreeMsgTransfer* transfer = new Wyn::CTreeMsgTransfer;
    Wyn::QAlarmSchemeLinkVideoDlg dlg{nullptr};
};

TEST_F(VideoFixture, PresetsShowTheirNumberAndNameAndNoForNone)
{
    EXPECT_EQ(dlg.PresetText("D1$1$0$1", 7), QStringLiteral("7 name"));
    EXPECT_EQ(dlg.PresetText("D1$1$0$1", 0), QStringLiteral("No"));
    EXPECT_EQ(dlg.PresetText("D1$1$0$1", 9), QStringLiteral("No"));
    EXPECT_EQ(dlg.PresetText("D1$1$0$2", 7), QStringLiteral("No"));
}

TEST_F(VideoFixture, SwitchingSourceWaitsForEveryPresetAnswer)
{
    dlg.SetLinkVideoList(Cameras({7, 0, 0}));
    EXPECT_EQ(dlg.Outstanding(), 3);
    EXPECT_EQ(dlg.Model()->rowCount(), 0); // the old rows went with the old list
    Answer();
    Answer();
    EXPECT_EQ(dlg.Model()->rowCount(), 0);
    Answer();
    ASSERT_EQ(dlg.Model()->rowCount(), 3);
    EXPECT_EQ(dlg.Model()->item(0, 2)->text(), QStringLiteral("7 name"));
    EXPECT_EQ(dlg.Model()->item(1, 2)->text(), QStringLiteral("No"));
    EXPECT_EQ(dlg.Model()->item(0, 1)->text(), QStringLiteral("Dev-camD1$1$0$1"));
    Answer(); // a late answer changes nothing
    EXPECT_EQ(dlg.Model()->rowCount(), 3);
    EXPECT_EQ(dlg.RowEntry(2)->strChannelId, "D1$1$0$3");
}

TEST_F(VideoFixture, AnAnswerThatNeverComesRedrawsAfterTheWait)
{
    dlg.SetLinkVideoList(Cameras({2, 0}));
    Answer();
    EXPECT_TRUE(schemetest::WaitUntil([&] { return dlg.Model()->rowCount() == 2; }));
    EXPECT_EQ(dlg.Outstanding(), 0);
    EXPECT_EQ(dlg.Model()->item(0, 2)->text(), QStringLiteral("2 gate"));
}

TEST_F(VideoFixture, EmptiedListTakesItsRowsAlong)
{
    dlg.SetLinkVideoList(Cameras({0, 0}));
    Answer();
    Answer();
    ASSERT_EQ(dlg.Model()->rowCount(), 2);
    dlg.ClearLinkList();
    EXPECT_EQ(dlg.Model()->rowCount(), 0);
    EXPECT_EQ(dlg.RowEntry(0), nullptr);
}

TEST_F(VideoFixture, PresetEditorListsTheCachedPresetsAndStoresTheChoice)
{
    dlg.SetLinkVideoList(Cameras({7, 0}));
    Answer();
    Answer();
    ASSERT_EQ(dlg.Model()->rowCount(), 2);
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkVideoDlg::sgnSaveLinkVideo);
    dlg.OnTableViewLinkVideoClicked(dlg.Model()->index(0, 2));
    auto* combo = qobject_cast<QComboBox*>(dlg.EditingWidget());
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, QStringList({"No", "2 gate", "7 name"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("7 name"));
    // "No" stores preset 0.
    combo->setCurrentIndex(0);
    EXPECT_EQ(dlg.RowEntry(0)->nFlag, 0);
    EXPECT_EQ(dlg.Model()->item(0, 2)->text(), QStringLiteral("No"));
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(dlg.EditingWidget(), nullptr);
    // The same choice again still saves; a choice with a name stores its number.
    dlg.OnTableViewLinkVideoClicked(dlg.Model()->index(0, 2));
    ASSERT_NE(qobject_cast<QComboBox*>(dlg.EditingWidget()), nullptr);
    dlg.OnCurrentIndexChangedTableView(QStringLiteral("No"));
    EXPECT_EQ(saves.count(), 2);
    dlg.OnTableViewLinkVideoClicked(dlg.Model()->index(0, 2));
    qobject_cast<QComboBox*>(dlg.EditingWidget())->setCurrentIndex(1);
    EXPECT_EQ(dlg.RowEntry(0)->nFlag, 2);
    EXPECT_EQ(saves.count(), 3);
    // A camera without cached presets opens no editor.
    dlg.OnTableViewLinkVideoClicked(dlg.Model()->index(1, 2));
    EXPECT_EQ(dlg.EditingWidget(), nullptr);
}

// The same value the top bar refuses with "...is in 10s-12h" is refused in a
// camera's cell with "...is not in 10s-12h".
TEST_F(VideoFixture, StayTimeCellRefusesOutOfRangeInItsOwnWords)
{
    dlg.SetLinkVideoList(Cameras({0}));
    Answer();
    ASSERT_EQ(dlg.Model()->rowCount(), 1);
    QSignalSpy saves(&dlg, &Wyn::QAlarmSchemeLinkVideoDlg::sgnSaveLinkVideo);
    emit dlg.m_listCtrl->clicked(dlg.Model()->index(0, 3));
    auto* edit = qobject_cast<QLineEdit*>(dlg.EditingWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("5"));
    BoxAnswerer boxes;
    emit edit->editingFinished();
    EXPECT_EQ(boxes.texts, QStringList("Be true that the stay time is not in 10s-12h"));
    EXPECT_EQ(dlg.Model()->item(0, 3)->text(), QStringLiteral("20"));
    EXPECT_EQ(saves.count(), 0);
}

TEST_F(VideoFixture, HeaderBoxChecksEveryCameraRow)
{
    dlg.SetLinkVideoList(Cameras({0, 0}));
    Answer();
    Answer();
    QStandardItemModel* model = dlg.Model();
    ASSERT_EQ(model->rowCount(), 2);
    emit dlg.Header()->sectionClicked(0);
    EXPECT_EQ(model->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Checked);
    emit dlg.Header()->sectionClicked(0);
    EXPECT_EQ(model->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(model->item(1, 0)->checkState(), Qt::Unchecked);
}

TEST(SchemeLinkVideoDialog, GetLinkChlFollowsTheLocalSettings)
{
    struct Case {
        const char* xml;
        bool visible;
    } cases[] = {
        {"<AlarmSchedule><GetAlarmLinkActionChannel>0</GetAlarmLinkActionChannel></AlarmSchedule>", false},
        {"<AlarmSchedule><GetAlarmLinkActionChannel>1</GetAlarmLinkActionChannel></AlarmSchedule>", true},
        {"<Other/>", true},
    };
    for (const Case& c : cases) {
        Wyn::QAlarmSchemeLinkVideoDlg dlg(nullptr);
        QFile f(QStringLiteral("Config.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.xml);
        f.close();
        dlg.LoadLocalConfig(QStringLiteral("Config.xml"));
        EXPECT_EQ(dlg.m_btnGetLinkChl->isVisibleTo(&dlg), c.visible) << c.xml;
        QFile::remove(QStringLiteral("Config.xml"));
    }
}

// Without a skin file the page draws its name box dark with light text.
TEST(SchemeLinkPage, BuiltInLookWithoutASkinFile)
{
    Wyn::QAlarmSchemeLinkDlg page(nullptr);
    page.resize(740, 560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QLineEdit* name = page.findChild<QLineEdit*>(QStringLiteral("m_editDeviceName"));
    ASSERT_NE(name, nullptr);
    const QImage shot = name->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() / 2)), QColor(0x16, 0x1B, 0x22));
}

// The name filter is 110 wide, and is made so again on every resize.
TEST(SchemeLinkPage, TheNameFilterKeepsItsWidthOnEveryResize)
{
    Wyn::QAlarmSchemeLinkDlg page(nullptr);
    page.resize(740, 560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QLineEdit* name = page.findChild<QLineEdit*>(QStringLiteral("m_editDeviceName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(110, name->width());
    for (const QSize& size : {QSize(900, 600), QSize(600, 500)}) {
        name->setFixedWidth(40);
        page.resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->minimumWidth() == 110; }, 5000)) << size.width();
        EXPECT_EQ(110, name->maximumWidth()) << size.width();
    }
}

// A checkpoint channel's record with two linked channels and two empty ones.
class Checkpoints : public Organisation {
public:
    int GetBayChnlInfoByIndex(const char* dev, int unitType, int pos, Wyn::BayChannelInfo* out) override
    {
        if (std::string(dev) != "D1" || unitType != 1 || pos != 4)
            return -1;
        out->strLinkChl1 = "D1$1$0$1";
        out->strLinkChl3 = "D1$1$0$2";
        return 0;
    }
};

TEST(SchemeLinkPage, GetLinkChlHandsTheCheckpointsLinkedChannels)
{
    Provider provider;
    Wyn::AlarmSchemeSource_t s;
    s.strDeviceId = "D1";
    s.strName = "gate";
    s.nChannelIndex = 4;
    s.nAlarmType = 201;
    provider.scheme.lstSources.push_back(s);
    Checkpoints organisation;
    auto* transfer = new Wyn::CTreeMsgTransfer;
    {
        Wyn::QAlarmSchemeLinkDlg page(nullptr);
        page.SetConfigProvider(&provider);
        page.Init(&organisation, Login(), nullptr, transfer);
        const Wyn::AlarmTypeSoundMap types = TwoTypes();
        page.InitLinkSources(&types);
        ASSERT_EQ(page.Model()->rowCount(), 1);
        page.m_listCtrlSource->setCurrentIndex(page.Model()->index(0, 0));
        page.OnTableViewAlarmSourceClicked(page.Model()->index(0, 0));
        page.m_dlgLinkVideo->OnBnClickedBtnGetLinkChl();
        const auto& links = provider.scheme.lstSources.front().lstLinkVideos;
        ASSERT_EQ(links.size(), 2u);
        EXPECT_EQ(links.front().strChannelId, "D1$1$0$1");
        EXPECT_EQ(links.back().strChannelId, "D1$1$0$2");
        EXPECT_EQ(links.back().nStayTime, 20);
        EXPECT_EQ(page.CheckLinkInfo(), 0);
        page.UnInit();
    }
    transfer->release();
}

// The source table's filter: a case-sensitive substring of the name and the
// chosen type, applied by the filter button or Enter only; sources without a
// name never show. After a filter no row is current, so adding links is refused.
TEST(SchemeLinkPage, NameAndTypeFilterAndTheSourceItNeeds)
{
    Provider provider;
    const struct {
        const char* name;
        int type;
    } sources[] = {{"Gate North", 1}, {"gate south", 1}, {"", 1}, {"Lobby", 1}, {"Yard gate", 1}};
    for (const auto& src : sources) {
        Wyn::AlarmSchemeSource_t s;
        s.strDeviceId = "D1";
        s.strName = src.name;
        s.nAlarmType = src.type;
        provider.scheme.lstSources.push_back(s);
    }
    Wyn::QAlarmSchemeLinkDlg page(nullptr);
    page.SetConfigProvider(&provider);
    const Wyn::AlarmTypeSoundMap types = TwoTypes();
    page.InitLinkSources(&types);
    auto shown = [&] {
        QStringList names;
        for (int r = 0; r < page.Model()->rowCount(); ++r)
            names << page.Model()->index(r, 1).data().toString();
        return names;
    };
    const QStringList all{"Gate North", "gate south", "Lobby", "Yard gate"};
    EXPECT_EQ(shown(), all);
    ASSERT_EQ(page.m_cmbAlarmType->count(), 3);
    EXPECT_EQ(page.m_cmbAlarmType->itemText(0), QStringLiteral("All"));

    const struct {
        const char* filter;
        int typeItem;
        QStringList names;
    } cases[] = {
        {"gate", 0, {"gate south", "Yard gate"}},
        {"Gate", 0, {"Gate North"}},
        {"GATE", 0, {}},
        {"te", 0, {"Gate North", "gate south", "Yard gate"}},
        {"", 0, all},
        {"", 1, all},
        {"gate", 1, {"gate south", "Yard gate"}},
        {"", 2, {}},
    };
    for (const auto& c : cases) {
        page.m_cmbAlarmType->setCurrentIndex(c.typeItem);
        page.m_editDeviceName->setText(QString::fromUtf8(c.filter));
        page.m_btnFilter->click();
        EXPECT_EQ(shown(), c.names) << c.filter << ' ' << c.typeItem;
    }
    // Typing and clearing do not filter; Enter in the name box does.
    page.m_cmbAlarmType->setCurrentIndex(0);
    page.m_editDeviceName->setText(QStringLiteral("Lobby"));
    EXPECT_EQ(shown(), QStringList());
    page.m_btnClear->click();
    EXPECT_TRUE(page.m_editDeviceName->text().isEmpty());
    EXPECT_EQ(shown(), QStringList());
    page.m_editDeviceName->setText(QStringLiteral("Lobby"));
    QTest::keyClick(page.m_editDeviceName, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{"Lobby"});

    EXPECT_FALSE(page.m_listCtrlSource->currentIndex().isValid());
    Wyn::VideoLinkList pending(1);
    pending.front().strChannelId = "D1$1$0$1";
    page.m_dlgLinkVideo->SetLinkVideoList(pending);
    ASSERT_EQ(page.m_dlgLinkVideo->LinkList().size(), 1u);
    BoxAnswerer boxes;
    page.m_dlgLinkVideo->OnBnClickedBtnAdd();
    EXPECT_EQ(boxes.texts, QStringList{"Please select the alarm source firstly!"});
    EXPECT_TRUE(page.m_dlgLinkVideo->LinkList().empty());
    for (const auto& s : provider.scheme.lstSources)
        EXPECT_TRUE(s.lstLinkVideos.empty());
}

TEST(SchemeLinkPage, NoLinksAsksBeforeFinishing)
{
    Provider provider;
    Wyn::AlarmSchemeSource_t s;
    s.strDeviceId = "D1";
    s.strName = "gate";
    provider.scheme.lstSources.push_back(s);
    Wyn::QAlarmSchemeLinkDlg page(nullptr);
    page.SetConfigProvider(&provider);
    const Wyn::AlarmTypeSoundMap types = TwoTypes();
    page.InitLinkSources(&types);
    BoxAnswerer boxes;
    boxes.cancelQuestions = true;
    EXPECT_EQ(page.CheckLinkInfo(), -1);
    boxes.cancelQuestions = false;
    EXPECT_EQ(page.CheckLinkInfo(), 0);
    EXPECT_EQ(boxes.texts, QStringList({"Sure not to set link info", "Sure not to set link info"}));
}

} // namespace
