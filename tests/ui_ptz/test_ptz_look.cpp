// The panel, its pages and dialogs drawn offscreen with the skin, saved as
// PNG under <build>/tests/ui_ptz/screens/ for a person to look at, with a few
// pixel checks of what the skin must show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "PtzFakes.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"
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
    const char* pages[] = {"prepoint", "cruise", "menu", "light", "wiper", "rotate", "assist", "infrared",
                           "linescan", "track"};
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
        fprintf(stderr, "bg %d,%d %dx%d vis=%d styled=%d sheet=%d\n", bg->x(), bg->y(), bg->width(), bg->height(), bg->isVisible(), bg->testAttribute(Qt::WA_StyledBackground), int(preset->styleSheet().size()));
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
