// Buttons, the title-bar button bar, the resizing header and the text and value widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>

#include "KitTestEnv.h"
#include "ui/common/PixmapButtonEx.h"
#include "ui/common/QBtnMgr.h"
#include "ui/common/QPushButtonEx.h"
#include "ui/common/QResizeHeaderView.h"
#include "ui/common/QSkinCombox.h"
#include "ui/common/QSliderX.h"
#include "ui/common/QSliderXUnderLine.h"
#include "ui/common/QZVLabel.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/common/WaitingWidget.h"

using namespace Wyn;

TEST(PushButtonEx, SignalsComeAroundThePlainOnes)
{
    QPushButtonEx b;
    b.resize(60, 20);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    QStringList order;
    QObject::connect(&b, &QPushButtonEx::sgnLBtnClick, [&] { order << "lbtn"; });
    QObject::connect(&b, &QPushButton::pressed, [&] { order << "pressed"; });
    QObject::connect(&b, &QPushButton::clicked, [&] { order << "clicked"; });
    QObject::connect(&b, &QPushButtonEx::sgnBtnRelease, [&] { order << "release"; });
    QPoint at;
    QObject::connect(&b, &QPushButtonEx::sgnDoubleClicked, [&](QPoint& pt) { at = pt; });
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(order, (QStringList{"lbtn", "pressed", "clicked", "release"}));
    QTest::mouseDClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(12, 7));
    EXPECT_EQ(at, QPoint(12, 7));
}

TEST(PixmapButtonEx, StretchKeepsTheHalvesAndRepeatsTheMiddle)
{
    QImage src(10, 10, QImage::Format_ARGB32);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            src.setPixelColor(x, y, QColor(x * 20, y * 20, 0));
    const QImage out = PixmapButtonEx::StretchPixmap(QPixmap::fromImage(src), 30, 10).toImage();
    ASSERT_EQ(out.size(), QSize(30, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(out.pixelColor(x, y), src.pixelColor(x, y)) << x << "," << y;
            EXPECT_EQ(out.pixelColor(25 + x, y), src.pixelColor(5 + x, y)) << x << "," << y;
        }
        for (int x = 5; x < 25; ++x)
            EXPECT_EQ(out.pixelColor(x, y), src.pixelColor(5, y)) << x << "," << y;
    }
}

TEST(PixmapButtonEx, StatesAndResizing)
{
    QPixmap strip(50, 10);
    strip.fill(Qt::gray);
    {
        QPainter p(&strip);
        const QColor colours[5] = {Qt::white, Qt::yellow, Qt::red, Qt::gray, Qt::green};
        for (int i = 0; i < 5; ++i)
            p.fillRect(i * 10, 0, 10, 10, colours[i]);
    }
    const QString path = kittest::WorkDir() + QStringLiteral("/strip.png");
    ASSERT_TRUE(strip.save(path));
    PixmapButtonEx b(path, QStringLiteral("OK"));
    EXPECT_EQ(b.NormalPixmap().toImage().pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(b.HoverPixmap().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    b.ResizeToPixmap();
    EXPECT_EQ(b.size(), QSize(10, 10));
    b.resize(10, 10); // the same size leaves the pictures alone
    EXPECT_EQ(b.NormalPixmap().size(), QSize(10, 10));
    b.resize(40, 20);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_EQ(b.NormalPixmap().size(), QSize(40, 20));

    b.SetSelected(true);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b.State(), PixmapButtonEx::Pressed);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b.State(), PixmapButtonEx::Selected);
    b.SetSelected(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(b.State(), PixmapButtonEx::Normal);

    // Without pictures: plain painting, yet the text is still elided with a full tool tip.
    PixmapButtonEx plain(QStringLiteral("A rather long caption"));
    plain.resize(30, 20);
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    EXPECT_EQ(plain.toolTip(), QStringLiteral("A rather long caption"));
    EXPECT_NE(plain.text(), QStringLiteral("A rather long caption"));
    plain.SetPrimarySkin(false);
    EXPECT_TRUE(plain.IsPrimarySkin()) << "no alternative set: stays primary";
}

TEST(ResizeHeaderView, RemembersWidthsAndAppliesThemOnce)
{
    QStandardItemModel model(1, 3);
    QTableView view;
    view.setModel(&model);
    auto* header = new QResizeHeaderView(Qt::Horizontal, &view);
    view.setHorizontalHeader(header);
    header->sltSectionResized(0, 10, -5);
    header->sltSectionResized(1, 10, 80);
    header->sltSectionResized(7, 10, 80);
    EXPECT_EQ(header->RememberedSizes(), (QMap<int, int>{{0, 0}, {1, 80}}));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(header->sectionSize(1), 80);
    header->sltSectionResized(1, 80, 33);
    header->hide();
    header->show();
    EXPECT_EQ(header->sectionSize(1), 80) << "only the first show applies the widths";
}

TEST(WaitingWidget, SizedByTheAnimation)
{
    WaitingWidget w;
    EXPECT_EQ(w.minimumSize(), QSize(32, 32));
    EXPECT_EQ(w.maximumSize(), QSize(32, 32));
    ASSERT_TRUE(w.Movie()->isValid());
    w.StartWaiting();
    EXPECT_EQ(w.Movie()->state(), QMovie::Running);
    w.StopWaiting();
    EXPECT_EQ(w.Movie()->state(), QMovie::NotRunning);
    EXPECT_TRUE(w.Label()->isHidden());
}

namespace {
class Bar : public QBtnMgr {
public:
    explicit Bar(int buttons) : QBtnMgr(nullptr)
    {
        for (int i = 0; i < buttons; ++i) {
            auto* b = new QPushButton(this);
            b->resize(20, 16);
            m_vecBtns.append(b);
        }
    }
    int CreateButtons() override { return 0; }
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }
    QWidget* Button(int i) const { return m_vecBtns.at(i); }
};
} // namespace

TEST(BtnMgr, RightAndLeftLayouts)
{
    Bar bar(3);
    bar.resize(300, 16);
    bar.LayoutButtons();
    EXPECT_EQ(bar.Button(0)->x(), 275);
    EXPECT_EQ(bar.Button(1)->x(), 250);
    EXPECT_EQ(bar.Button(2)->x(), 225);
    EXPECT_EQ(bar.TitleLabel()->geometry(), QRect(3, 0, 225, 16));
    EXPECT_EQ(bar.height(), 16);

    bar.ShowButton(1, false);
    bar.SetAlignMode(true);
    EXPECT_EQ(bar.Button(0)->x(), 5);
    EXPECT_EQ(bar.Button(2)->x(), 45);
    bar.ShowButton(9, true); // ignored
    EXPECT_EQ(bar.CurrentButton(), 0);
    EXPECT_EQ(bar.SetButtonIcon(3, QIcon()), -7001);
    EXPECT_EQ(bar.SetButtonIcon(0, QIcon()), 0);
    EXPECT_EQ(bar.SetPlayWnd(nullptr), -7001);
}

TEST(BtnMgr, TitleIsCutToTheLabel)
{
    Bar bar(0);
    QLabel* label = bar.TitleLabel();
    const QFontMetrics fm(label->font());
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    label->resize(fm.boundingRect(text.left(20)).width(), 16);
    // The width is chosen so the first 20 characters fit and 21 do not.
    while (fm.boundingRect(text.left(21)).width() <= label->width())
        label->resize(label->width() - 1, 16);
    ASSERT_LE(fm.boundingRect(text.left(20)).width(), label->width());
    bar.SetTitleText(text);
    EXPECT_EQ(label->text(), text.left(17) + QStringLiteral("..."));
    bar.SetTitleText(QStringLiteral("abc"));
    EXPECT_EQ(label->text(), QStringLiteral("abc"));
    label->resize(1, 16);
    bar.SetTitleText(QStringLiteral("W"));
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(194, 197, 204));
}

TEST(BtnMgr, TitleColourFromTheConfigurationFile)
{
    EXPECT_EQ(QBtnMgr::ParseColor(""), QColor());
    EXPECT_EQ(QBtnMgr::ParseColor("zz"), QColor(0, 0, 0));
    EXPECT_EQ(QBtnMgr::ParseColor("C2C5CC"), QColor(194, 197, 204));
    kittest::WriteFile(QStringLiteral("QBtnMgr.xml"),
                       "<QBtnMgr><Other>00FF00</Other><LabelTextColor>00FF00</LabelTextColor>"
                       "<LabelTextColor>FF0000</LabelTextColor></QBtnMgr>");
    {
        Bar bar(0);
        EXPECT_EQ(bar.LabelColor(), QColor(255, 0, 0));
    }
    kittest::WriteFile(QStringLiteral("QBtnMgr.xml"), "<Other><LabelTextColor>FF0000</LabelTextColor></Other>");
    {
        Bar bar(0);
        EXPECT_EQ(bar.LabelColor(), QColor(194, 197, 204));
    }
    kittest::WriteFile(QStringLiteral("QBtnMgr.xml"), "<QBtnMgr><LabelTextColor>FF0000");
    {
        Bar bar(0);
        EXPECT_EQ(bar.LabelColor(), QColor(194, 197, 204));
        EXPECT_EQ(bar.LoadConfig(QString()), -1);
    }
    QFile::remove(QStringLiteral("QBtnMgr.xml"));
}

TEST(TextWidgets, LabelAndEditKeepTheFullTextAsToolTip)
{
    QZVLabel label;
    label.resize(400, 20);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    const QString text = QStringLiteral("A fairly long device name for a camera");
    label.SetElidedText(text);
    EXPECT_EQ(label.text(), text);
    EXPECT_TRUE(label.toolTip().isEmpty());
    label.resize(60, 20);
    EXPECT_NE(label.text(), text);
    EXPECT_TRUE(label.text().contains(QStringLiteral("...")));
    EXPECT_EQ(label.toolTip(), text);
    label.resize(400, 20);
    EXPECT_EQ(label.text(), text);

    QZVLineEdit edit;
    edit.resize(60, 20);
    edit.SetElidedText(text, false);
    EXPECT_EQ(edit.text(), text);
    EXPECT_EQ(edit.GetFullText(), text);
    edit.SetElidedText(text, true);
    EXPECT_NE(edit.text(), text);
    EXPECT_EQ(edit.GetFullText(), text);
}

// Setting the same text again keeps the shortened form, but a change made in
// between (typed text, a new width or font, a cleared tool tip) is undone.
// The shortened text of an edit fits what its frame, padding and margins leave of the edit, and follows
// the edit's width: set before a layout gave the edit its width, it is whole once the width holds it.
TEST(TextWidgets, ElidedEditTextFitsTheRoomItIsGiven)
{
    const QString text = QStringLiteral("Control Room Wall");
    const struct Case {
        const char* what;
        QString sheet;
        int setAt;   // the width when the text is set
        int shownAt; // the width it is shown at
        bool whole;
    } cases[] = {
        {"set narrow, widened", QString(), 60, 400, true},
        {"set and shown wide", QString(), 400, 400, true},
        {"set wide, narrowed", QString(), 400, 60, false},
        {"padded, the padding left out of the room", QStringLiteral("QLineEdit { padding: 0 12px; }"), 400, 0, false},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setStyleSheet(c.sheet);
        QZVLineEdit edit(&window);
        edit.setReadOnly(true);
        edit.ensurePolished();
        // No width given: just under what the text needs with the frame alone.
        const int shownAt = c.shownAt > 0 ? c.shownAt : edit.fontMetrics().horizontalAdvance(text) + 8;
        edit.resize(c.setAt, 24);
        edit.SetElidedText(text, true);
        edit.resize(shownAt, 24);
        window.show();
        QApplication::processEvents();
        QStyleOptionFrame opt;
        opt.initFrom(&edit);
        opt.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit);
        const int room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &edit).width() - 4;
        EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), room) << c.what << ": " << edit.text().toStdString();
        EXPECT_EQ(edit.text() == text, c.whole) << c.what << ": " << edit.text().toStdString();
        EXPECT_EQ(edit.toolTip(), c.whole ? QString() : text) << c.what;
        EXPECT_EQ(edit.GetFullText(), text) << c.what;
    }
}

TEST(TextWidgets, RepeatedElidedTextFollowsChangesInBetween)
{
    const QString text = QStringLiteral("A fairly long device name for a camera");
    QZVLineEdit edit;
    edit.resize(60, 20);
    edit.SetElidedText(text, true);
    const QString shown = edit.text();
    ASSERT_NE(shown, text);
    edit.SetElidedText(text, true);
    EXPECT_EQ(edit.text(), shown);
    EXPECT_EQ(edit.toolTip(), text);
    edit.setText(QStringLiteral("typed"));
    edit.SetElidedText(text, true);
    EXPECT_EQ(edit.text(), shown);
    edit.setToolTip(QString());
    edit.SetElidedText(text, true);
    EXPECT_EQ(edit.toolTip(), text);
    edit.resize(400, 20);
    edit.SetElidedText(text, true);
    EXPECT_EQ(edit.text(), text);
    EXPECT_TRUE(edit.toolTip().isEmpty());
    edit.resize(60, 20);
    QFont big = edit.font();
    big.setPixelSize(40);
    edit.SetElidedText(text, true);
    edit.setFont(big);
    edit.SetElidedText(text, true);
    EXPECT_NE(edit.text(), shown);
    EXPECT_EQ(edit.GetFullText(), text);

    QZVLabel label;
    label.resize(60, 20);
    label.SetElidedText(text);
    const QString labelShown = label.text();
    ASSERT_NE(labelShown, text);
    label.setText(QStringLiteral("other"));
    label.SetElidedText(text);
    EXPECT_EQ(label.text(), labelShown);
    EXPECT_EQ(label.toolTip(), text);
    label.SetElidedText(QStringLiteral("Cam"));
    EXPECT_EQ(label.text(), QStringLiteral("Cam"));
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(TextWidgets, SliderHandleAndTicks)
{
    QSliderXUnderLine slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.resize(200, 30);
    slider.setValue(5);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.repaint();
    EXPECT_EQ(slider.TickRects().size(), 11);
    // Points just inside and outside the handle.
    bool onSome = false;
    for (int x = 0; x < 200; ++x) {
        if (slider.IsOnHandle(QPoint(x, 15))) {
            onSome = true;
            EXPECT_EQ(slider.PixelPosToRangeValue(QPoint(x, 15)), 5) << x;
        }
    }
    EXPECT_TRUE(onSome);
    EXPECT_FALSE(slider.IsOnHandle(QPoint(2, 15)));
    EXPECT_EQ(slider.PixelPosToRangeValue(QPoint(0, 15)), 0);
    EXPECT_EQ(slider.PixelPosToRangeValue(QPoint(199, 15)), 10);
}

TEST(TextWidgets, SkinComboTakesOnlyConfirmationAndArrowKeys)
{
    QSkinCombox combo;
    combo.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    combo.resize(120, 22);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    EXPECT_EQ(combo.State(), QSkinCombox::Normal);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_T}) {
        QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("t"));
        EXPECT_TRUE(combo.eventFilter(&combo, &ev)) << key;
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_FALSE(combo.eventFilter(&combo, &down));
    QTest::keyClick(&combo, Qt::Key_T);
    EXPECT_EQ(combo.currentIndex(), 0) << "a letter does not pick 'two' or 'three'";
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}
