// The matrix channel picker on the demo organisation, logged in to
// tolva-sim: only a TV-wall decoder output is taken; cancel and close give
// an empty identifier; a central-server loss empties the tree.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"

#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeModel.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/playbackdlg/QUDSChnlSelTreeWnd.h"

using namespace dlgtest;
using Wyn::QUDSChnlSelTreeWnd;

Q_DECLARE_METATYPE(std::string)

namespace {

// The demo organisation: its video wall decoder with two outputs beside the cameras.
class MatrixPicker : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_TRUE(WaitUntil([] { return Wyn::TreeShared::Parser() != nullptr; }, 20000));
        ASSERT_TRUE(tree->WaitIdle(20000));
        qRegisterMetaType<std::string>("std::string");
        worker = new Wyn::CTreeMsgTransfer;
        ASSERT_EQ(0, worker->Init(entity));
    }
    void TearDown() override
    {
        if (worker) {
            worker->UnInit();
            worker->release();
        }
        LoginSimFixture::TearDown();
    }
    // A picker opened as the playback module opens it, for window 5, with its tree filled.
    std::unique_ptr<QUDSChnlSelTreeWnd> Open()
    {
        auto w = std::make_unique<QUDSChnlSelTreeWnd>(&opener);
        w->Init(device, entity, worker);
        w->raise();
        w->show();
        w->SetWndIndex(5);
        EXPECT_TRUE(WaitUntil(
            [&] {
                return w->m_pTreeWnd->FindItem("1000001$1$0$4") != nullptr &&
                       w->m_pTreeWnd->FindItem("1000003$2$0$2") != nullptr;
            },
            30000));
        return w;
    }
    // OK on the item of that id; the message texts shown.
    QStringList OkOn(QUDSChnlSelTreeWnd* w, const std::string& id)
    {
        Wyn::TreeItem* item = w->m_pTreeWnd->FindItem(id);
        EXPECT_NE(nullptr, item) << id;
        if (!item)
            return {"missing " + QString::fromStdString(id)};
        return OkOn(w, item);
    }
    QStringList OkOn(QUDSChnlSelTreeWnd* w, Wyn::TreeItem* item)
    {
        w->m_pTreeWnd->SetCurrentItem(item);
        QStringList texts;
        ModalAnswerer<QMessageBoxEx> answer([&](QMessageBoxEx* box) {
            texts << box->m_txtMsg->text();
            box->m_btnOk->click();
        });
        w->m_btnOk->click();
        return texts;
    }
    Wyn::CTreeMsgTransfer* worker = nullptr;
    QWidget opener;
};

TEST_F(MatrixPicker, OnlyADecoderOutputIsTaken)
{
    auto w = Open();
    EXPECT_EQ("QUDSChnlSelTreeWnd", w->objectName());
    EXPECT_EQ(QSize(257, 432), w->size());
    EXPECT_EQ("QUDSChnlSelTreeWnd", w->windowTitle());
    EXPECT_EQ(QRect(18, 9, 111, 16), w->m_labelTitle->geometry());
    EXPECT_EQ("Select Channel", w->m_labelTitle->text());
    EXPECT_EQ(QRect(79, 390, 75, 23), w->m_btnOk->geometry());
    EXPECT_EQ("Ok", w->m_btnOk->text());
    EXPECT_EQ(QRect(162, 390, 75, 23), w->m_btnCancel->geometry());
    EXPECT_EQ("Cacel", w->m_btnCancel->text());
    EXPECT_EQ(QRect(228, 5, 20, 20), w->m_btnClose->geometry());
    EXPECT_EQ(QRect(20, 50, 221, 311), w->m_pTreeWnd->geometry());
    EXPECT_EQ("m_pTreeWnd", w->m_pTreeWnd->objectName());

    QSignalSpy chosen(w.get(), &QUDSChnlSelTreeWnd::sgnOnChnlSelected);
    const QStringList refused = {"Please select one matrix channel first!"};
    // a camera channel, its encoder, a department and the decoder itself
    for (const char* id : {"1000001$1$0$1", "1000001", "001001", "1000003"})
        EXPECT_EQ(refused, OkOn(w.get(), id)) << id;
    EXPECT_EQ(0, chosen.size());
    EXPECT_TRUE(w->isVisible());

    Wyn::TreeItem* decoder = w->m_pTreeWnd->FindItem("1000003");
    ASSERT_NE(nullptr, decoder);
    EXPECT_EQ("HQ Video Wall Decoder", decoder->GetName());
    Wyn::TreeItem* output = w->m_pTreeWnd->FindItem("1000003$2$0$2");
    ASSERT_NE(nullptr, output);
    EXPECT_EQ(decoder, output->parent());
    EXPECT_EQ("Wall Output 2", output->GetName());
    EXPECT_TRUE(output->GetTypeMask().Test(10)) << "a matrix-channel node";
    EXPECT_TRUE(OkOn(w.get(), output).isEmpty());
    ASSERT_EQ(1, chosen.size());
    EXPECT_EQ("1000003$2$0$2", chosen[0][0].value<std::string>());
    EXPECT_EQ(5, chosen[0][1].toInt());
    EXPECT_TRUE(w->isVisible()) << "the opener closes it";

    w->m_pTreeWnd->TreeCtrl()->expandAll();
    w->m_pTreeWnd->SetCurrentItem(output);
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(ScreensDir() + "/matrix_picker.png"));

    // a matrix node without an identifier gives the empty identifier, which reads as a cancel
    output->SetId(QString());
    w->m_pTreeWnd->SetCurrentItem(output);
    w->m_btnOk->click();
    ASSERT_EQ(2, chosen.size());
    EXPECT_EQ("", chosen[1][0].value<std::string>());
    w->UnInit();
}

TEST_F(MatrixPicker, CancelAndCloseGiveAnEmptyIdentifier)
{
    auto w = Open();
    QSignalSpy chosen(w.get(), &QUDSChnlSelTreeWnd::sgnOnChnlSelected);
    w->m_pTreeWnd->SetCurrentItem(w->m_pTreeWnd->FindItem("1000003$2$0$1"));
    w->m_btnCancel->click();
    w->m_btnClose->click();
    ASSERT_EQ(2, chosen.size());
    for (const QList<QVariant>& args : chosen) {
        EXPECT_EQ("", args[0].value<std::string>());
        EXPECT_EQ(5, args[1].toInt());
    }
    EXPECT_TRUE(w->isVisible());
    w->UnInit();
}

TEST_F(MatrixPicker, CentralServerLossEmptiesTheTree)
{
    auto w = Open();
    ASSERT_NE(nullptr, w->m_pTreeWnd->GetRootItem());
    ASSERT_EQ("ok", sim.command("kick").substr(0, 2));
    ASSERT_TRUE(recorder.WaitDisconnect(20000));
    w->OnCMSDisconnect();
    EXPECT_EQ(nullptr, w->m_pTreeWnd->GetRootItem());
    EXPECT_EQ(nullptr, w->m_pTreeWnd->FindItem("1000001$1$0$1"));
    EXPECT_TRUE(w->isVisible());
    w->OnLoginComplete();
    // with no node, OK does nothing
    QSignalSpy chosen(w.get(), &QUDSChnlSelTreeWnd::sgnOnChnlSelected);
    ModalAnswerer<QMessageBoxEx> answer([](QMessageBoxEx* box) { box->m_btnOk->click(); });
    w->m_btnOk->click();
    QTest::qWait(50);
    EXPECT_EQ(0, answer.Count());
    EXPECT_EQ(0, chosen.size());
    w->UnInit();
}

TEST_F(MatrixPicker, WithoutDeviceInformationOrEntityTheTreeStaysEmpty)
{
    for (int missing = 0; missing < 2; ++missing) {
        QUDSChnlSelTreeWnd w(&opener);
        w.Init(missing == 0 ? nullptr : device, missing == 1 ? nullptr : entity, worker);
        w.show();
        QTest::qWait(300);
        EXPECT_EQ(nullptr, w.m_pTreeWnd->GetRootItem()) << missing;
        w.UnInit();
    }
}

} // namespace

// The tree arrives with its top row open; the operator opens the others by double clicking them.
TEST_F(MatrixPicker, TheTopRowArrivesOpenAndDoubleClicksOpenTheOthers)
{
    auto w = Open();
    Wyn::QDeviceTreeCtrl* view = w->m_pTreeWnd->TreeCtrl();
    Wyn::TreeItem* decoder = w->m_pTreeWnd->FindItem("1000003");
    ASSERT_NE(nullptr, decoder);
    std::vector<Wyn::TreeItem*> path;
    for (Wyn::TreeItem* p = decoder->parent(); p && p->parent(); p = p->parent())
        path.insert(path.begin(), p);
    ASSERT_GE(path.size(), 2u);
    EXPECT_TRUE(view->isExpanded(view->Model()->IndexFromItem(path.front())));
    for (size_t i = 1; i < path.size(); ++i) {
        const QModelIndex index = view->Model()->IndexFromItem(path[i]);
        const QRect rect = view->visualRect(index);
        ASSERT_FALSE(rect.isEmpty()) << path[i]->GetName().toStdString();
        EXPECT_FALSE(view->isExpanded(index));
        // The tree is animated: the row opening before takes its time.
        QTest::qWait(400);
        // A double click as the window system gives it: a click, then the second press.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        EXPECT_TRUE(view->isExpanded(index)) << path[i]->GetName().toStdString();
    }
    EXPECT_FALSE(view->visualRect(view->Model()->IndexFromItem(decoder)).isEmpty());
    w->UnInit();
}
