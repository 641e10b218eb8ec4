// The step card of a relative-time project: the minutes field opens on a
// double click, only Return or Enter commits a value, and the preview form.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/fakes/BoxCloser.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/task/QProjRelativeSetThumb.h"
#include "ui/task/QTaskLayouttDrawerCtrl.h"

using namespace Wyn;

namespace {

struct Card {
    Card() : thumb(nullptr, 1, 180, 168), spy(&thumb, &QProjRelativeSetThumb::sgnThumbEvent)
    {
        thumb.SetInfo(QStringLiteral("Lobby"), 5);
        thumb.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&thumb));
    }
    QLineEdit* Field() { return thumb.findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime")); }
    // Opens the field with a double click and types the text over its value.
    void Type(const QString& text)
    {
        QLineEdit* f = Field();
        QTest::mouseDClick(f, Qt::LeftButton);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    QProjRelativeSetThumb thumb;
    QSignalSpy spy;
};

TEST(StepCard, OnlyReturnOrEnterCommitsAValueInRange)
{
    const struct {
        const char* typed;
        int finish;       // 0 Return, 1 Enter, 2 a click on the card outside the field
        const char* sent; // the event 2 text, null for none
        const char* message;
        int minutes;
    } cases[] = {
        {"1440", 0, "1440", nullptr, 1440},
        {"7", 1, "7", nullptr, 7},
        {"1441", 0, nullptr, "The spin time should between 1 and 1440 min", 5},
        {"0", 0, nullptr, "The spin time should between 1 and 1440 min", 5},
        {"12", 2, nullptr, nullptr, 5},
    };
    for (const auto& k : cases) {
        Card card;
        testkit::BoxCloser boxes;
        QLineEdit* f = card.Field();
        ASSERT_NE(nullptr, f);
        EXPECT_TRUE(f->isReadOnly());
        card.Type(QString::fromLatin1(k.typed));
        EXPECT_FALSE(f->isReadOnly()) << k.typed;
        if (k.finish == 2)
            QTest::mouseClick(&card.thumb, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        else
            QTest::keyClick(f, k.finish == 0 ? Qt::Key_Return : Qt::Key_Enter);
        if (k.message) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 5000)) << k.typed;
            EXPECT_EQ(QString::fromLatin1(k.message), boxes.texts.first());
        } else {
            EXPECT_TRUE(boxes.texts.isEmpty()) << k.typed;
        }
        EXPECT_TRUE(f->isReadOnly()) << k.typed;
        EXPECT_EQ(k.minutes, card.thumb.GetSpinTime()) << k.typed;
        EXPECT_EQ(QString::number(k.minutes), f->text()) << k.typed;
        if (k.sent) {
            ASSERT_EQ(1, card.spy.count()) << k.typed;
            EXPECT_EQ(RELATIVE_THUMB_MINUTES, card.spy.at(0).at(1).value<RelativeSetThumb_Event>());
            EXPECT_EQ(QString::fromLatin1(k.sent), card.spy.at(0).at(2).toString());
        } else {
            EXPECT_EQ(0, card.spy.count()) << k.typed;
        }
    }
}

TEST(StepCard, TheFieldOpensOnlyOnItsOwnDoubleClickAndDeleteIsTold)
{
    Card card;
    auto* picture = card.thumb.findChild<QTaskLayouttDrawerCtrl*>(QStringLiteral("m_pSplitPic"));
    ASSERT_NE(nullptr, picture);
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_TRUE(card.Field()->isReadOnly());
    QTest::mouseDClick(card.Field(), Qt::LeftButton);
    EXPECT_FALSE(card.Field()->isReadOnly());

    auto* remove = card.thumb.findChild<QPushButton*>(QStringLiteral("m_btnDelete"));
    ASSERT_NE(nullptr, remove);
    EXPECT_EQ(QSize(24, 24), remove->size());
    EXPECT_TRUE(remove->text().isEmpty());
    EXPECT_EQ(QStringLiteral("Delete"), remove->toolTip());
    // No text: the skin gives the button its picture.
    const QImage shown = remove->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            drawn += qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) > 180;
        }
    // A light picture on the card's dark bar, not a light empty button.
    EXPECT_GT(drawn, 15) << "the delete picture";
    EXPECT_LT(drawn, shown.width() * shown.height() / 3) << "the dark bar around it";
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(1, card.spy.count());
    EXPECT_EQ(RELATIVE_THUMB_DELETE, card.spy.at(0).at(1).value<RelativeSetThumb_Event>());
    EXPECT_TRUE(card.spy.at(0).at(2).toString().isEmpty());
}

TEST(StepCard, SetInfoTakesANameWithMinutesInRangeOnly)
{
    QProjRelativeSetThumb fresh(nullptr, 1, 180, 168);
    auto* name = fresh.findChild<QLabel*>(QStringLiteral("m_labelTaskName"));
    auto* field = fresh.findChild<QLineEdit*>(QStringLiteral("m_lineEditSpinTime"));
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(QSize(180, 168), fresh.size());
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(0, fresh.GetSpinTime());
    fresh.SetInfo(QStringLiteral("Gate"), 1441);
    fresh.SetInfo(QString(), 10);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(0, fresh.GetSpinTime());
    EXPECT_EQ("", fresh.GetTaskName());
    fresh.SetInfo(QStringLiteral("Gate"), 1440);
    EXPECT_EQ("Gate", fresh.GetTaskName());
    EXPECT_EQ(1440, fresh.GetSpinTime());
    EXPECT_EQ(QStringLiteral("1440"), field->text());
    EXPECT_EQ(QStringLiteral("Spin TIme(min)"), fresh.findChild<QLabel*>(QStringLiteral("label"))->text());
}

TEST(StepCard, ThePreviewShowsNameAndLayoutOnly)
{
    QProjRelativeSetThumb preview(nullptr, 2, 140, 120);
    preview.SetTaskName(QStringLiteral("Night"));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    for (const char* hidden : {"label", "m_lineEditSpinTime", "m_btnDelete"})
        EXPECT_FALSE(preview.findChild<QWidget*>(QLatin1String(hidden))->isVisible()) << hidden;
    for (const char* shown : {"wgtHead", "m_labelTaskName", "m_pSplitPic"})
        EXPECT_TRUE(preview.findChild<QWidget*>(QLatin1String(shown))->isVisible()) << shown;
    EXPECT_EQ(QSize(140, 120), preview.size());

    // A layout without a split count shows the standard split of its windows.
    auto* picture = preview.findChild<QTaskLayouttDrawerCtrl*>(QStringLiteral("m_pSplitPic"));
    const struct {
        int count;
        int windows;
        int entry; // -1: the layout itself
    } layouts[] = {{0, 9, 4}, {0, 16, 6}, {0, 5, 0}, {4, 9, -1}};
    for (const auto& k : layouts) {
        SmartWnd_SplitInfo_t split = QWndSplitTable::NormalSplits()[1];
        split.count = k.count;
        preview.SetLayout(split, k.windows);
        QEditSplitControl want;
        want.SetEditable(true);
        want.SetSplitInfo(k.entry < 0 ? split : QWndSplitTable::NormalSplits()[k.entry]);
        EXPECT_FALSE(picture->Cells().isEmpty()) << k.count << " " << k.windows;
        EXPECT_EQ(want.Cells(), picture->Cells()) << k.count << " " << k.windows;
    }
}

} // namespace
