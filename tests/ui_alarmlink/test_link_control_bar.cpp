// The linkage window's control bar: its look (the skin file, else the form's
// own sheet) and how clicks, presses and notices turn into signals; the
// pictures of a link window's title buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include "tests/fakes/PictureLook.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkCtrlBtnMgr.h"
#include "ui/common/QSliderX.h"

using Wyn::QAlarmLinkControlBtnDlg;

namespace {

// Runs in the folder the control's resources were copied to, or in an empty one.
class InFolder {
public:
    explicit InFolder(const QString& dir) : m_old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~InFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

int Colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

bool Near(QRgb c, int r, int g, int b)
{
    return std::abs(qRed(c) - r) < 24 && std::abs(qGreen(c) - g) < 24 && std::abs(qBlue(c) - b) < 24;
}

QImage Grab(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Bar {
    QAlarmLinkControlBtnDlg bar;
    Bar()
    {
        bar.resize(857, 70);
        bar.show();
        QApplication::processEvents();
    }
    QGroupBox* Group(const char* name) { return bar.findChild<QGroupBox*>(QLatin1String(name)); }
};

TEST(LinkControlBar, SkinDrawsEveryPictureControl)
{
    InFolder folder(qEnvironmentVariable("TOLVA_BIN_DIR"));
    Bar b;
    ASSERT_FALSE(b.bar.styleSheet().contains(QLatin1String("#EDEDED"))) << "the skin file replaced the form's sheet";
    for (QWidget* w : {static_cast<QWidget*>(b.bar.SplitOneBtn()), static_cast<QWidget*>(b.bar.SplitSixteenBtn())})
        EXPECT_GT(Colours(Grab(w)), 4) << w->objectName().toStdString() << " draws its picture";
    const QImage one = Grab(b.bar.SplitOneBtn());
    const QImage sixteen = Grab(b.bar.SplitSixteenBtn());
    EXPECT_NE(one, sixteen);
    b.bar.SplitOneBtn()->setEnabled(false);
    EXPECT_NE(one, Grab(b.bar.SplitOneBtn())) << "disabled has its own picture";

    const QImage unlocked = Grab(b.bar.LockBox());
    EXPECT_GT(Colours(unlocked), 4);
    b.bar.LockBox()->setChecked(true);
    EXPECT_NE(unlocked, Grab(b.bar.LockBox())) << "lock and unlock pictures differ";

    const QImage slider = Grab(b.bar.Slider());
    EXPECT_GT(Colours(slider), 4) << "groove and handle drawn";
    const QImage talk = Grab(b.bar.TalkBtn());
    EXPECT_GT(Colours(talk), 4);
    // Dark skin: the bottom panel, the command panel.
    const QImage bottom = Grab(b.Group("m_groupBoxBkBottom"));
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(screens);
    Grab(&b.bar).save(screens + QStringLiteral("/link_control_bar.png"));
    EXPECT_TRUE(Near(bottom.pixel(60, 2), 0x26, 0x2d, 0x37)) << std::hex << bottom.pixel(60, 2);
    EXPECT_TRUE(Near(bottom.pixel(60, bottom.height() - 3), 0x1a, 0x20, 0x29)) << std::hex << bottom.pixel(60, 66);
    EXPECT_TRUE(Near(Grab(b.Group("m_groupBoxMGBK")).pixel(2, 2), 0x23, 0x2a, 0x35))
        << std::hex << Grab(b.Group("m_groupBoxMGBK")).pixel(2, 2);
}

TEST(LinkControlBar, WithoutSkinFileTheFormsOwnSheetHolds)
{
    QTemporaryDir empty;
    InFolder folder(empty.path());
    Bar b;
    const QImage bottom = Grab(b.Group("m_groupBoxBkBottom"));
    EXPECT_TRUE(Near(bottom.pixel(60, 2), 0xED, 0xED, 0xED)) << std::hex << bottom.pixel(60, 2);
    EXPECT_TRUE(Near(bottom.pixel(60, bottom.height() - 3), 0x97, 0x97, 0x97)) << std::hex << bottom.pixel(60, 66);
    EXPECT_TRUE(Near(Grab(b.Group("m_groupBoxMGBK")).pixel(2, 2), 0xAE, 0xB6, 0xC5));
    EXPECT_EQ(b.bar.LockBox()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b.bar.LockBox()), 31);
    EXPECT_EQ(b.bar.LockBox()->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, b.bar.LockBox()), 26);
    EXPECT_EQ(b.bar.PauseBox()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b.bar.PauseBox()), 17);
    EXPECT_EQ(b.bar.PauseBox()->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b.bar.PauseBox()), 8);
}

TEST(LinkControlBar, SplitButtonsSliderAndNotices)
{
    Bar b;
    QSignalSpy split(&b.bar, &QAlarmLinkControlBtnDlg::sgnSetSplitNum);
    Wyn::QSliderX* slider = b.bar.Slider();
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 9);

    QTest::mouseClick(b.bar.SplitSixteenBtn(), Qt::LeftButton);
    ASSERT_EQ(split.count(), 2) << "through the slider, then from the button";
    EXPECT_EQ(split.at(0).at(0).toInt(), 6);
    EXPECT_EQ(split.at(1).at(0).toInt(), 6);
    split.clear();
    QTest::mouseClick(b.bar.SplitSixteenBtn(), Qt::LeftButton);
    EXPECT_EQ(split.count(), 1) << "the slider stood at 6 already";
    split.clear();
    QTest::mouseClick(b.bar.SplitOneBtn(), Qt::LeftButton);
    EXPECT_EQ(slider->value(), 0);
    ASSERT_GE(split.count(), 1);
    EXPECT_EQ(split.last().at(0).toInt(), 0);

    slider->setValue(1);
    split.clear();
    b.bar.OnSplitChangeNotify(3);
    ASSERT_EQ(split.count(), 1);
    EXPECT_EQ(split.at(0).at(0).toInt(), 3);

    // A press on the groove far from the handle jumps there at once.
    split.clear();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 3, slider->height() / 2));
    EXPECT_GE(slider->value(), 8);
    ASSERT_EQ(split.count(), 1);
    EXPECT_EQ(split.at(0).at(0).toInt(), slider->value());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 3, slider->height() / 2));
}

TEST(LinkControlBar, LockAndControlsEnabled)
{
    Bar b;
    QSignalSpy lock(&b.bar, &QAlarmLinkControlBtnDlg::sgnLockScreenDivision);
    QTest::mouseClick(b.bar.LockBox(), Qt::LeftButton);
    ASSERT_EQ(lock.count(), 1);
    EXPECT_TRUE(lock.at(0).at(0).toBool());
    EXPECT_FALSE(b.bar.Slider()->isEnabled());
    EXPECT_FALSE(b.bar.SplitOneBtn()->isEnabled());
    EXPECT_FALSE(b.bar.SplitSixteenBtn()->isEnabled());
    // The video window dialog's question was cancelled.
    b.bar.OnSetLockScreenDivision(false);
    EXPECT_FALSE(b.bar.LockBox()->isChecked());
    EXPECT_TRUE(b.bar.Slider()->isEnabled());
    EXPECT_TRUE(b.bar.SplitSixteenBtn()->isEnabled());
    EXPECT_EQ(lock.count(), 1) << "no second signal";

    // Hovering over the disabled slider shows no tip.
    b.bar.OnSetLockScreenDivision(true);
    QTest::mouseMove(b.bar.Slider(), QPoint(20, 5));
    QHoverEvent hover(QEvent::HoverMove, QPointF(20, 5), QPointF(0, 0));
    QApplication::sendEvent(b.bar.Slider(), &hover);
    EXPECT_LE(b.bar.Tip()->width(), 1);

    b.bar.SoundBtn()->setEnabled(false);
    b.bar.SetControlsEnabled(true);
    EXPECT_FALSE(b.bar.SoundBtn()->isEnabled()) << "the sound button is not touched";
    b.bar.SoundBtn()->setEnabled(true);
    b.bar.SetControlsEnabled(false);
    EXPECT_TRUE(b.bar.SoundBtn()->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(b.bar.TalkBtn()), static_cast<QWidget*>(b.bar.PauseBox()),
                       static_cast<QWidget*>(b.bar.LockBox()), static_cast<QWidget*>(b.bar.Slider())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

} // namespace

TEST(LinkTitleButtons, SkinDrawsEveryButton)
{
    InFolder folder(qEnvironmentVariable("TOLVA_BIN_DIR"));
    Wyn::QAlarmLinkCtrlBtnMgr bar;
    ASSERT_EQ(0, bar.CreateButtons());
    bar.resize(100, 18);
    bar.show();
    QApplication::processEvents();
    for (const char* name : {"BTN_LOCK", "BTN_TALK", "BTN_VOICE", "BTN_ALARMSEND"}) {
        auto* button = bar.findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, button) << name;
        EXPECT_GT(Colours(Grab(button)), 4) << name << " draws its picture";
        // The picture's frame: dark when off, blue when on.
        EXPECT_TRUE(Near(Grab(button).pixel(2, 9), 0x2d, 0x36, 0x43)) << name << std::hex << Grab(button).pixel(2, 9);
        if (!button->isCheckable())
            continue;
        button->setChecked(true);
        EXPECT_TRUE(Near(Grab(button).pixel(2, 9), 0x3b, 0x82, 0xc4)) << name << std::hex << Grab(button).pixel(2, 9);
    }
}

// The linkage window's close button draws its cross from the console's sheet.
TEST(LinkWindowTitle, TheCloseButtonDrawsItsCross)
{
    InFolder folder(qEnvironmentVariable("TOLVA_BIN_DIR"));
    Wyn::QAlarmLinkCtrl window;
    window.show();
    QApplication::processEvents();
    auto* close = window.findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(nullptr, close);
    EXPECT_TRUE(close->text().isEmpty());
    const QImage shot = Grab(&window);
    EXPECT_GT(looktest::DrawnPixels(
                  shot.copy(QRect(close->mapTo(&window, QPoint(0, 0)), close->size()).adjusted(4, 4, -4, -4))),
              10);
}
