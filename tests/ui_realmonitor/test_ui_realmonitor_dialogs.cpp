// The multi-video preview and the device-information dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/RealMonitor/QMultiVideoPreview.h"

using Wyn::QAddDevInfoDlg;
using Wyn::QMultiVideoPreview;

namespace {

QStringList texts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QList<int> starts(const QComboBox* box)
{
    QList<int> out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i).toInt();
    return out;
}

TEST(MultiVideoPreview, OffersTheSplitsTheChannelCountAllows)
{
    const struct {
        int channels;
        QStringList splits;
        QStringList singles;
    } cases[] = {
        {0, {}, {}},
        {3, {"1"}, {"1", "2", "3"}},
        {4, {"1", "4"}, {"1", "2", "3", "4"}},
        {10, {"1", "4", "9"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {16, {"1", "4", "9", "16"}, {}},
        {40, {"1", "4", "9", "16"}, {}},
    };
    QMultiVideoPreview dlg;
    for (const auto& c : cases) {
        dlg.ShowPreview(QStringLiteral("dev-%1").arg(c.channels), c.channels);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(c.splits, texts(dlg.cmbSpliteNum)) << c.channels;
        EXPECT_EQ(c.splits.isEmpty() ? -1 : 0, dlg.cmbSpliteNum->currentIndex());
        const int shown = std::min(c.channels, 16);
        EXPECT_EQ(shown, dlg.cmbChannel->count()) << c.channels;
        if (!c.singles.isEmpty()) {
            EXPECT_EQ(c.singles, texts(dlg.cmbChannel)) << c.channels;
        }
        for (int i = 0; i < dlg.cmbChannel->count(); ++i)
            EXPECT_EQ(i, dlg.cmbChannel->itemData(i).toInt());
    }
}

TEST(MultiVideoPreview, RunsOfChannelsForEachSplit)
{
    const struct {
        int channels, splitIndex;
        QStringList items;
        QList<int> first;
    } cases[] = {
        {10, 1, {"1-4", "5-8", "9-10"}, {0, 4, 8}},
        {16, 2, {"1-9", "10-16"}, {0, 9}},
        {16, 3, {"1-16"}, {0}},
        {40, 3, {"1-16"}, {0}},
        {9, 2, {"1-9"}, {0}},
    };
    QMultiVideoPreview dlg;
    for (const auto& c : cases) {
        dlg.ShowPreview(QStringLiteral("dev"), c.channels);
        dlg.cmbSpliteNum->setCurrentIndex(c.splitIndex);
        EXPECT_EQ(c.items, texts(dlg.cmbChannel)) << c.channels << " " << c.splitIndex;
        EXPECT_EQ(c.first, starts(dlg.cmbChannel)) << c.channels << " " << c.splitIndex;
    }
    // Back to single channels.
    dlg.cmbSpliteNum->setCurrentIndex(0);
    EXPECT_EQ(9, dlg.cmbChannel->count());
}

TEST(MultiVideoPreview, OkSendsTheGridLayoutCodeAndTheFirstChannel)
{
    const struct {
        int splitIndex, channelIndex, code, start;
    } cases[] = {{0, 4, 5, 4}, {1, 2, 6, 8}, {2, 1, 8, 9}, {3, 0, 9, 0}};
    QMultiVideoPreview dlg;
    QSignalSpy spy(&dlg, &QMultiVideoPreview::sgnSelectData);
    for (const auto& c : cases) {
        dlg.ShowPreview(QStringLiteral("1000001"), 16);
        dlg.cmbSpliteNum->setCurrentIndex(c.splitIndex);
        dlg.cmbChannel->setCurrentIndex(c.channelIndex);
        QTest::mouseClick(dlg.m_btnOK, Qt::LeftButton);
        ASSERT_EQ(1, spy.count()) << c.code;
        const QList<QVariant> args = spy.takeFirst();
        EXPECT_EQ(QStringLiteral("1000001"), args.at(0).toString());
        EXPECT_EQ(c.code, args.at(1).toInt());
        EXPECT_EQ(c.start, args.at(2).toInt());
        EXPECT_FALSE(dlg.isVisible());
    }
    // Cancel, the close button, and a device without channels send nothing.
    for (QPushButton* b : {dlg.m_btnCancel, dlg.m_btnClose}) {
        dlg.ShowPreview(QStringLiteral("1000001"), 4);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }
    dlg.ShowPreview(QStringLiteral("empty"), 0);
    QTest::mouseClick(dlg.m_btnOK, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(0, spy.count());
}

QStringList pairs(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("s%1").arg(i);
    return out;
}

TEST(AddDevInfoDlg, FillsPairsAndHidesTheRowsBeyond)
{
    QAddDevInfoDlg dlg;
    dlg.show();
    dlg.SetTitle(QStringLiteral("Device information"));
    EXPECT_EQ(QStringLiteral("Device information"), dlg.labelTitle->text());
    const struct {
        int strings, rowsShown;
    } cases[] = {{5, 2}, {24, 12}, {28, 14}, {30, 14}, {2, 1}};
    for (const auto& c : cases) {
        dlg.SetInfoList(pairs(c.strings));
        for (int row = 0; row < QAddDevInfoDlg::kRows; ++row) {
            const bool shown = row < c.rowsShown;
            EXPECT_EQ(shown, dlg.label[row]->isVisible()) << c.strings << " row " << row + 1;
            EXPECT_EQ(shown, dlg.Info[row]->isVisible()) << c.strings << " row " << row + 1;
            if (shown) {
                EXPECT_EQ(QStringLiteral("s%1").arg(2 * row), dlg.label[row]->text());
                EXPECT_EQ(QStringLiteral("s%1").arg(2 * row + 1), dlg.Info[row]->text());
            }
        }
    }
    // An empty list leaves the rows as they were.
    dlg.SetInfoList({});
    EXPECT_TRUE(dlg.label[0]->isVisible());
    EXPECT_FALSE(dlg.label[1]->isVisible());
    EXPECT_EQ(QStringLiteral("s0"), dlg.label[0]->text());
    QTest::mouseClick(dlg.m_btnClose, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(AddDevInfoDlg, StartsWithPlaceholderTexts)
{
    QAddDevInfoDlg dlg;
    EXPECT_EQ(QStringLiteral("QAddDevInfoDlg"), dlg.objectName());
    EXPECT_EQ(QStringLiteral("label14"), dlg.label[13]->objectName());
    EXPECT_EQ(QStringLiteral("Info14"), dlg.Info[13]->objectName());
    for (int row = 0; row < QAddDevInfoDlg::kRows; ++row) {
        EXPECT_EQ(QStringLiteral("Lable"), dlg.label[row]->text());
        EXPECT_EQ(QStringLiteral("Lable"), dlg.Info[row]->text());
    }
}

} // namespace
