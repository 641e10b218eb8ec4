// The talk module inside the console's dark sheet, set up as the hub sets it up
// (hidden, then its trees and windows): every text reads against its ground.
#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "TalkModuleFixture.h"
#include "tests/fakes/PictureLook.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"

using talktest::TalkModule;

namespace {

QRect InWindow(QWidget* window, QWidget* child)
{
    return QRect(child->mapTo(window, QPoint(0, 0)), child->size());
}

} // namespace

TEST_F(TalkModule, TextsReadAgainstTheirGroundInsideTheConsole)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setObjectName(QStringLiteral("TOLVAOCX"));
    // The control does not paint the sheet's ground, so the page's light area shows
    // through wherever the module leaves its own ground transparent.
    control.setStyleSheet(QString::fromUtf8(console.readAll()) +
                          QStringLiteral("\nQWidget#TOLVAOCX { background-color: #efefef; }"));
    control.resize(1100, 700);
    auto* oprLog = reinterpret_cast<Wyn::IOprLogHandleComponent*>(&talk);
    auto* worker = new Wyn::CTreeMsgTransfer;
    std::unique_ptr<Wyn::QTalkMonitorCtrl> shown(new Wyn::QTalkMonitorCtrl(&control));
    std::shared_ptr<void> release(nullptr, [&](void*) {
        shown.reset();
        worker->UnInit();
    });
    shown->resize(1100, 700);
    ASSERT_EQ(0, shown->SetComponents(entity, &talk, &org, &render, &live, oprLog, worker));
    shown->InitTreesAndWindows();
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    ASSERT_TRUE(talktest::LoadTree(talktest::BroadcastTree(shown.get()), talktest::OrgDoc({{"D7", 1}})));
    QApplication::processEvents();

    const QImage shot = control.grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("talk_broadcast.png")));
    auto* table = shown->findChild<QTableView*>(QStringLiteral("m_pTableBCInfo"));
    ASSERT_NE(nullptr, table);
    Wyn::QDeviceTreeWnd* tree = talktest::BroadcastTree(shown.get());
    const QRect top = tree->TreeCtrl()->visualRect(tree->TreeCtrl()->model()->index(0, 0));
    struct Text {
        const char* what;
        QWidget* widget;
        QRect part; // within the widget; empty: all of it
    };
    const Text texts[] = {
        {"SoundTalk", shown->findChild<QRadioButton*>(QStringLiteral("m_pTalkRadioBtn")), {}},
        {"BroadCast", shown->findChild<QRadioButton*>(QStringLiteral("m_pBroadcastRadioBtn")), {}},
        {"Broadcasting List", shown->findChild<QLabel*>(QStringLiteral("m_pBCListBtn")), {}},
        {"the list's header", table->horizontalHeader(), {}},
        {"the tree's top item", tree->TreeCtrl()->viewport(), top},
    };
    for (const Text& t : texts) {
        ASSERT_NE(nullptr, t.widget) << t.what;
        ASSERT_TRUE(t.widget->isVisible()) << t.what;
        QRect r = InWindow(&control, t.widget);
        if (!t.part.isEmpty())
            r = t.part.translated(r.topLeft()).intersected(r);
        const QImage part = shot.copy(r);
        EXPECT_GE(looktest::TextContrast(part), 4.5) << t.what;
        EXPECT_GT(looktest::DarkShare(part), 0.5) << t.what << ": a dark ground";
    }
    // The list's empty rows and the tree's ground are the console's dark too.
    EXPECT_GT(looktest::DarkShare(shot.copy(InWindow(&control, table->viewport()))), 0.9);
    EXPECT_GT(looktest::DarkShare(shot.copy(InWindow(&control, tree->TreeCtrl()->viewport()))), 0.9);
    // The bar's microphone and volume switches draw light pictures on their grey pills, on or off.
    for (const char* name : {"m_pMicBtn", "m_pSoundBtn"}) {
        auto* b = shown->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        for (int round = 0; round < 2; ++round) {
            const QImage img = b->grab().toImage();
            int light = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    light += qGray(img.pixel(x, y)) > 140;
            EXPECT_GE(light, 20) << name << (b->isChecked() ? " on" : " off") << ": a faint picture";
            b->setChecked(!b->isChecked());
        }
    }
}
