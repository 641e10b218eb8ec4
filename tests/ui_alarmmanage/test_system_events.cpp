// The system-event page: detail texts, the row limit and the sound per type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"

namespace {

using Wyn::QAlarmManageSystemEventDlg;

TEST(SystemEvents, DetailTexts)
{
    const struct {
        int type;
        const char* detail;
        const char* shown;
    } cases[] = {
        {1201, "1,70,2,65", "CPU NO.1 70cent CPU NO.2 65cent "},
        {1201, "1", "1"},
        {1201, "1,,70", "CPU NO.1 70cent "},
        {1202, "d3,degraded", "Disk(d3)the type isdegraded"},
        {1202, "d3", "d3"},
        {1203, "srv1,srv2", "sever(srv1)auto migrate to host server(srv2)"},
        {1204, "srv1,srv2", "sever(srv1)manual migrate to host server(srv2)"},
        {1205, "srv1,2,4", "sever(srv1)status fromruntooffline"},
        {1205, "srv1,1,9", "sever(srv1)status fromopento"},
        {1205, "srv1,2", "srv1,2"},
        {1206, "x", "Master to backup"},
        {1209, "", "Backup normal"},
        {1300, "raw", "raw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QAlarmManageSystemEventDlg::EventDetail(c.type, QString::fromUtf8(c.detail)),
                  QString::fromUtf8(c.shown))
            << c.type << " " << c.detail;
    EXPECT_EQ(QAlarmManageSystemEventDlg::EventTypeText(1201), "HighTemprature alarm");
    EXPECT_EQ(QAlarmManageSystemEventDlg::EventTypeText(1300), "");
}

class SystemEventPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SystemEvent]\nmaxcount=3\n[Language]\ntype=2\n");
    }
    void TearDown() override { QFile::remove(QDir::currentPath() + QStringLiteral("/Localcfg.ini")); }
    void Add(QAlarmManageSystemEventDlg& page, int type, const char* detail)
    {
        Wyn::Alarm_Info e;
        e.nAlarmType = type;
        e.strSourceId = QStringLiteral("host7");
        e.strDescription = QString::fromUtf8(detail);
        page.AddSystemEvent(&e);
    }
};

TEST_F(SystemEventPage, KeepsTheNewestRowsAndCountsOn)
{
    QAlarmManageSystemEventDlg page(nullptr);
    EXPECT_EQ(page.RowLimit(), 3);
    QSignalSpy counts(&page, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount);
    Add(page, 1201, "1,70,2,65");
    Add(page, 1205, "srv1,2,4");
    Add(page, 1300, "odd");
    Add(page, 1209, "");
    ASSERT_EQ(page.Model()->rowCount(), 3);
    EXPECT_EQ(page.Model()->item(0, 0)->text(), "4");
    EXPECT_EQ(page.Model()->item(2, 0)->text(), "2");
    EXPECT_EQ(page.Model()->item(1, 2)->text(), "");
    EXPECT_EQ(page.Model()->item(1, 4)->text(), "odd");
    EXPECT_EQ(page.Model()->item(2, 4)->text(), "sever(srv1)status fromruntooffline");
    EXPECT_EQ(page.Model()->item(2, 3)->text(), "host7");
    EXPECT_EQ(page.Model()->item(0, 1)->data(Qt::TextAlignmentRole).toInt(), 132);
    ASSERT_EQ(counts.size(), 4);
    EXPECT_EQ(counts.last().at(0).toInt(), 4);
    page.AddSystemEvent(nullptr);
    EXPECT_EQ(counts.size(), 4);
}

TEST_F(SystemEventPage, SoundFollowsTheEventType)
{
    QAlarmManageSystemEventDlg page(nullptr);
    QSignalSpy opened(&page, &QAlarmManageSystemEventDlg::sgnSystemEventSoundOpen);
    Add(page, 1202, "d3");
    const QString folder = QDir::currentPath() + QStringLiteral("/Sound/sound_en/");
    EXPECT_EQ(page.SoundFile(), folder + "raid_degrade.wav");
    Add(page, 1202, "d3");
    EXPECT_EQ(opened.size(), 2);
    Add(page, 1203, "a,b");
    EXPECT_EQ(page.SoundFile(), folder + "server_auto_migrate.wav");
    // An unknown type keeps the sound that plays.
    Add(page, 1300, "x");
    EXPECT_EQ(page.SoundFile(), folder + "server_auto_migrate.wav");
    EXPECT_EQ(opened.size(), 3);
    page.StopSound();
    EXPECT_EQ(page.SoundFile(), "");
    page.StopSound();
}

TEST_F(SystemEventPage, ZeroRowsKeepsCountingAndSounding)
{
    QFile ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SystemEvent]\nmaxcount=0\n");
    ini.close();
    QAlarmManageSystemEventDlg page(nullptr);
    QSignalSpy counts(&page, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount);
    Add(page, 1201, "1");
    EXPECT_EQ(page.Model()->rowCount(), 0);
    EXPECT_EQ(counts.size(), 1);
    EXPECT_TRUE(page.SoundFile().endsWith("/Sound/sound_zh/high_temperature.wav"));
}

} // namespace
