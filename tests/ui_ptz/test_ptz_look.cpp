// The panel, its pages and dialogs drawn offscreen with the skin, saved as
// PNG under <build>/tests/ui_ptz/screens/ for a person to look at, with a few
// pixel checks of what the skin must show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "PtzFakes.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSkinCombox.h"

using namespace Wyn;

namespace {

QString ScreensDir()
{
    const QString dir = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_ptz/screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

QImage Save(QWidget* w, const char* name)
{
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    image.save(ScreensDir() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    return image;
}

TEST(PtzLook, PanelPagesAndDialogs)
{
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    ptztest::TestPlayWnd play;
    play.SetWnd(0, QStringLiteral("dev1$1$0$1"), 3);
    ptz.presets["dev1$1$0$1"] = {ptztest::Preset(1, "Gate"), ptztest::Preset(12, "Door")};

    QPtzCtrl panel;
    panel.SetPtzComponent(&ptz, &log);
    panel.resize(215, 235);
    panel.show();
    const QImage disabled = Save(&panel, "panel_disabled");
    ASSERT_EQ(panel.OnClick(0, -1, -1, &play), 0);
    panel.OnQueryPrePoint(&ptz);
    const QImage bound = Save(&panel, "panel_bound");
    // The pad's arrows change from the disabled grey to the enabled light colour.
    const QPoint up = panel.Form()->m_btnUp->mapTo(&panel, QPoint(10, 9));
    EXPECT_NE(disabled.pixelColor(up), bound.pixelColor(up));
    EXPECT_GT(bound.pixelColor(up).lightness(), 150);

    panel.Form()->btnMoreFun->click();
    panel.resize(215, panel.GetPanelHeight());
    Save(&panel, "panel_expanded");
    const char* pages[] = {"prepoint", "cruise", "menu",     "light",    "wiper",
                           "rotate",   "assist", "infrared", "linescan", "track"};
    for (int i = 0; i < 10; ++i) {
        panel.Form()->cmbPtzOptions->setCurrentIndex(i);
        Save(panel.Form()->widget_24, (std::string("page_") + pages[i]).c_str());
    }
    QTest::mouseClick(panel.Form()->m_btnCenter, Qt::LeftButton);
    QTest::mouseClick(panel.Form()->m_btnLock, Qt::LeftButton);
    Save(&panel, "panel_3d_on");

    QPreSetPosDlg* preset = panel.GetPreSetPosDlg();
    preset->show();
    Save(preset, "dialog_preset");
    if (QWidget* bg = preset->findChild<QWidget*>(QStringLiteral("bg")))
        fprintf(stderr, "bg %d,%d %dx%d vis=%d styled=%d sheet=%d\n", bg->x(), bg->y(), bg->width(), bg->height(),
                bg->isVisible(), bg->testAttribute(Qt::WA_StyledBackground), int(preset->styleSheet().size()));
    preset->hide();
    QPtzMenuDlg* menu = panel.GetPtzMenuDlg();
    menu->show();
    Save(menu, "dialog_menu");
    menu->hide();
    QAssistantCmdDlg* assist = panel.GetAssistantCmdDlg();
    assist->show();
    Save(assist, "dialog_assistant");
    assist->hide();
    QCruiseSetDlg* cruise = panel.CreateCruiseSetDlg();
    cruise->PrepareAdd();
    cruise->show();
    Save(cruise, "dialog_cruise");
    cruise->hide();

    QFishEyeCtrl fisheye;
    fisheye.resize(186, fisheye.GetPanelHeight());
    fisheye.show();
    Save(&fisheye, "page_fisheye");
    QFocusControlCtrl focus;
    focus.resize(186, focus.GetPanelHeight());
    focus.show();
    Save(&focus, "page_focus");
}

} // namespace

namespace {

// Installs the panel's translator of a language; null when it cannot be read.
std::unique_ptr<QTranslator> UseLanguage(const QString& lang)
{
    auto t = std::make_unique<QTranslator>();
    const QString file =
        qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_%1/UiPtz_%1.qm").arg(lang);
    if (!t->load(file))
        return nullptr;
    QCoreApplication::installTranslator(t.get());
    QCoreApplication::processEvents();
    return t;
}

// Inside the console, whose own style sheet pads every push button, the pad's
// arrows and the lens and fish-eye buttons still show their pictures.
TEST(PtzLook, PicturesSurviveTheConsolesStyleSheet)
{
    QString sheet;
    ASSERT_TRUE(QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet));
    ASSERT_TRUE(sheet.contains(QLatin1String("padding")));
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    ptztest::TestPlayWnd play;
    QWidget host;
    host.setStyleSheet(sheet);
    play.SetWnd(0, QStringLiteral("dev1$1$0$1"), 3);
    auto* panel = new QPtzCtrl(&host);
    auto* fish = new QFishEyeCtrl(&host);
    fish->move(220, 0);
    panel->SetPtzComponent(&ptz, &log);
    host.resize(420, 240);
    panel->resize(215, 235);
    host.show();
    ASSERT_EQ(panel->OnClick(0, -1, -1, &play), 0);
    fish->EnableControls(true);
    const QImage image = Save(&host, "panel_in_console");
    const struct {
        const char* name;
        QWidget* button;
    } buttons[] = {
        {"up", panel->Form()->m_btnUp},
        {"left", panel->Form()->m_btnLeft},
        {"zoom in", panel->Form()->m_btnScale1},
        {"iris close", panel->Form()->m_btnApertureDown},
        {"fish-eye up", fish->findChild<QPushButton*>(QStringLiteral("m_btnUp"))},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.name;
        // The brightest pixel of the button is the picture's light stroke.
        int light = 0;
        const QPoint at = b.button->mapTo(&host, QPoint(0, 0));
        for (int y = 0; y < b.button->height(); ++y)
            for (int x = 0; x < b.button->width(); ++x)
                light = std::max(light, image.pixelColor(at + QPoint(x, y)).lightness());
        EXPECT_GT(light, 150) << b.name;
    }
}

TEST(PtzLook, TextsInBothLanguages)
{
    struct Case {
        const char* lang;
        const char* option;
        const char* more;
        const char* log;
        const char* tooltip;
    } const cases[] = {
        {"en", "Presets", "More", "Ptz Direction Operation:start left", "Left"},
        {"zh", "\u9884\u7f6e\u70b9", "\u66f4\u591a\u529f\u80fd",
         "\u4e91\u53f0\u65b9\u5411\u64cd\u4f5c\uff1a\u5f00\u59cb\u5de6", "\u5de6"},
    };
    ptztest::FakePtz ptz;
    ptztest::FakeOprLog log;
    ptztest::TestPlayWnd play;
    play.SetWnd(0, QStringLiteral("dev1$1$0$1"), 3);
    for (const Case& c : cases) {
        auto translator = UseLanguage(QLatin1String(c.lang));
        ASSERT_TRUE(translator) << c.lang;
        QPtzCtrl panel;
        panel.SetPtzComponent(&ptz, &log);
        panel.show();
        panel.OnClick(0, -1, -1, &play);
        EXPECT_EQ(panel.Form()->cmbPtzOptions->itemText(0), QString::fromUtf8(c.option)) << c.lang;
        EXPECT_EQ(panel.Form()->btnMoreFunEx->text(), QString::fromUtf8(c.more)) << c.lang;
        EXPECT_EQ(panel.Form()->m_btnLeft->toolTip(), QString::fromUtf8(c.tooltip)) << c.lang;
        log.records.clear();
        QTest::mousePress(panel.Form()->m_btnLeft, Qt::LeftButton);
        QTest::mouseRelease(panel.Form()->m_btnLeft, Qt::LeftButton);
        ASSERT_EQ(log.records.size(), 2u);
        EXPECT_EQ(log.records[0].text, QString::fromUtf8(c.log)) << c.lang;
        panel.Form()->btnMoreFun->click();
        panel.resize(215, panel.GetPanelHeight());
        Save(&panel, (std::string("panel_") + c.lang).c_str());
        QCoreApplication::removeTranslator(translator.get());
    }
    // A language installed while the panel is up reaches its texts.
    QPtzCtrl panel;
    auto zh = UseLanguage(QStringLiteral("zh"));
    ASSERT_TRUE(zh);
    EXPECT_EQ(panel.Form()->label_5->text(), QString::fromUtf8("\u6b65\u957f"));
    EXPECT_EQ(panel.Form()->cmbPtzOptions->itemText(1), QString::fromUtf8("\u5de1\u822a"));
    QCoreApplication::removeTranslator(zh.get());
}

} // namespace
