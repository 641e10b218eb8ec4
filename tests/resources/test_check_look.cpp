// Plain check boxes and radio buttons under the console's sheet: their marks
// stand out from the dark ground in every state, at the place and size the
// style gives them, and a module's sheet that draws its own indicator (the
// download dialog's boxes, the live view's rings) keeps its look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QToolButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "tests/fakes/PictureLook.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/playbackdlg/QDownloadByDlg.h"

namespace {

QString ConsoleSheet()
{
    QFile f(QStringLiteral("skin/theme/style.qss"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The console's sheet without its rules for plain check boxes and radio buttons.
QString WithoutIndicatorRules(QString sheet)
{
    sheet.replace(QStringLiteral("QCheckBox::indicator"), QStringLiteral("QCheckBox::unused"));
    sheet.replace(QStringLiteral("QRadioButton::indicator"), QStringLiteral("QRadioButton::unused"));
    return sheet;
}

struct State {
    const char* name;
    bool radio;
    Qt::CheckState check;
};

const State kStates[] = {
    {"box not ticked", false, Qt::Unchecked},    {"box ticked", false, Qt::Checked},
    {"box partly", false, Qt::PartiallyChecked}, {"radio not chosen", true, Qt::Unchecked},
    {"radio chosen", true, Qt::Checked},
};

// A panel of the console under sheet with one button per state, placed as the forms place them.
struct Panel {
    explicit Panel(const QString& sheet)
    {
        console.setStyleSheet(sheet);
        int y = 10;
        for (const State& s : kStates) {
            QAbstractButton* b = nullptr;
            if (s.radio) {
                // Each radio in a group of its own, so that both states show.
                auto* holder = new QWidget(&console);
                holder->setGeometry(10, y, 200, 23);
                auto* r = new QRadioButton(QStringLiteral("DataCompensate"), holder);
                r->setGeometry(0, 0, 200, 23);
                r->setChecked(s.check == Qt::Checked);
                b = r;
            } else {
                auto* c = new QCheckBox(QStringLiteral("DataCompensate"), &console);
                c->setGeometry(10, y, 200, 23);
                c->setTristate(s.check == Qt::PartiallyChecked);
                c->setCheckState(s.check);
                b = c;
            }
            buttons << b;
            y += 30;
        }
        console.resize(220, y);
        console.show();
    }
    // Where the style puts the button's indicator, in the console's pixels.
    QRect Indicator(int i) const
    {
        QAbstractButton* b = buttons[i];
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect r =
            b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
        return r.translated(b->mapTo(&console, QPoint(0, 0)));
    }
    QWidget console;
    QList<QAbstractButton*> buttons;
};

TEST(CheckLook, PlainCheckBoxesAndRadiosStandOutFromTheDarkGroundWhereTheStylePutsThem)
{
    const QString sheet = ConsoleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    Panel panel(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.console));
    const QImage shot = panel.console.grab().toImage();
    const QDir screens(qEnvironmentVariable("TOLVA_SCREEN_DIR"));
    screens.mkpath(QStringLiteral("."));
    shot.save(screens.filePath(QStringLiteral("check_radio.png")));
    Panel before(WithoutIndicatorRules(sheet));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&before.console));
    QList<QImage> marks;
    for (int i = 0; i < int(std::size(kStates)); ++i) {
        const char* name = kStates[i].name;
        const QRect box = panel.Indicator(i);
        ASSERT_FALSE(box.isEmpty()) << name;
        // The pictures keep the style's indicator: the same rectangle as without the rules.
        EXPECT_EQ(before.Indicator(i), box) << name;
        // The mark with a little of the ground around it: its edge (and tick or dot) against that ground.
        const QImage drawn = shot.copy(box.adjusted(-2, -2, 2, 2));
        EXPECT_GE(looktest::TextContrast(drawn), 4.5) << name;
        EXPECT_GT(looktest::DrawnPixels(drawn), box.width() * 2) << name;
        for (const QImage& other : marks)
            EXPECT_NE(other, drawn) << name << " looks like another state";
        marks << drawn;
    }
}

// Modules whose sheet draws their indicators' box or ring itself, as the console shows them.
struct Module {
    const char* name;
    QWidget* (*make)(QWidget* console);
};

const Module kOwnIndicators[] = {
    {"download dialog", [](QWidget* console) -> QWidget* { return new Wyn::QDownloadByDlg(console); }},
    {"live view", [](QWidget* console) -> QWidget* { return new Wyn::QRealMonitorCtrl(console); }},
};

// The indicators of the module's visible check boxes and radio buttons, drawn under consoleSheet.
QList<QImage> OwnIndicators(const Module& module, const QString& consoleSheet)
{
    QWidget console;
    console.setStyleSheet(consoleSheet);
    console.resize(1200, 800);
    QWidget* shown = module.make(&console);
    shown->setWindowFlags(Qt::Widget);
    shown->setGeometry(0, 0, 1200, 800);
    console.show();
    QList<QImage> marks;
    if (!QTest::qWaitForWindowExposed(&console))
        return marks;
    const QImage shot = console.grab().toImage();
    for (QAbstractButton* b : shown->findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        if (!b->isVisible() || (!radio && !qobject_cast<QCheckBox*>(b)))
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect r =
            b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
        marks << shot.copy(r.translated(b->mapTo(&console, QPoint(0, 0))));
    }
    return marks;
}

// The console's pictures stay off the indicators a module's sheet draws itself.
TEST(CheckLook, AModuleSheetThatDrawsItsOwnIndicatorKeepsItsLook)
{
    const QString sheet = ConsoleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    for (const Module& m : kOwnIndicators) {
        const QList<QImage> with = OwnIndicators(m, sheet);
        const QList<QImage> without = OwnIndicators(m, WithoutIndicatorRules(sheet));
        ASSERT_FALSE(with.isEmpty()) << m.name << ": no check box or radio button shows";
        ASSERT_EQ(with.size(), without.size()) << m.name;
        for (int i = 0; i < with.size(); ++i)
            EXPECT_EQ(with[i], without[i]) << m.name << " indicator " << i << " drawn otherwise under the pictures";
    }
}

} // namespace

namespace {

// The file dialogs' view buttons under the console's sheet: light pictures on the dark
// ground, no white square (the style's own pictures are black on white).
TEST(FileDialogLook, TheViewButtonsDrawNoWhiteSquare)
{
    QWidget console;
    console.setStyleSheet(ConsoleSheet());
    QFileDialog dialog(&console);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"listModeButton", "detailModeButton"}) {
        auto* b = dialog.findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        const QImage img = b->grab().toImage();
        int white = 0, light = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                white += qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
                light += qGray(p) > 150;
            }
        EXPECT_LE(white, 4) << name << ": a white square";
        EXPECT_GE(light, 12) << name << ": no light picture";
    }
}

} // namespace
