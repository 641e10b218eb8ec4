// The tree window's form, skin and search; the view base under the window
// (item signals, repaints, drags) and the small widgets above the tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "tests/fakes/SkinWorkFolder.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/QHistoryBtnWnd.h"
#include "ui/DeviceTree/QTreeSearch.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QMessageBoxEx.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::QDeviceTreeWnd;
using Wyn::TreeItem;

// While alive, answers each message box that opens with the next answer
// ("ok" or "cancel") and keeps the texts shown.
class Answers {
public:
    explicit Answers(QStringList answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            texts << box->m_txtMsg->text();
            const QString a = m_answers.isEmpty() ? QStringLiteral("cancel") : m_answers.takeFirst();
            QTest::mouseClick(a == QLatin1String("ok") ? box->m_btnOk : box->m_btnCancel, Qt::LeftButton);
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QStringList m_answers;
    QTimer m_timer;
};

QStringList Names(TreeItem* top)
{
    QStringList out;
    if (!top)
        return out;
    out << top->GetName();
    for (TreeItem* c : top->children())
        out << Names(c);
    return out;
}

bool Loaded(QDeviceTreeWnd& w)
{
    QSignalSpy loaded(&w, &QDeviceTreeWnd::sgnTreeLoaded);
    return loaded.wait(10000);
}

class TreeWindowSkin : public ::testing::Test, protected testkit::SkinWorkFolder {
protected:
    void SetUp() override { EnterWith(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin")); }
    void TearDown() override { Leave(); }
};

TEST_F(TreeWindowSkin, FormNamesSizesAndTheTreeWindowSkin)
{
    QDeviceTreeWnd w(nullptr, 2);
    EXPECT_EQ(QStringLiteral("QTreeWnd"), w.objectName());
    EXPECT_EQ(QSize(223, 453), w.size());
    EXPECT_EQ(QStringLiteral("QDeviceTreeWnd"), w.windowTitle());
    // The skin's file replaces the built-in sheet.
    QFile skin(QStringLiteral("skin/theme/QTreeWnd/QTreeWnd.qss"));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(skin.readAll()), w.styleSheet());

    auto* outer = qobject_cast<QVBoxLayout*>(w.layout());
    ASSERT_NE(nullptr, outer);
    EXPECT_EQ(QStringLiteral("verticalLayout"), outer->objectName());
    EXPECT_EQ(0, outer->spacing());
    auto* widget = w.findChild<QWidget*>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, widget);
    auto* inner = qobject_cast<QVBoxLayout*>(widget->layout());
    ASSERT_NE(nullptr, inner);
    EXPECT_EQ(QStringLiteral("verticalLayout_3"), inner->objectName());
    EXPECT_EQ(4, inner->spacing());
    EXPECT_EQ(QMargins(2, 0, 9, 0), inner->contentsMargins());
    auto* row = widget->findChild<QWidget*>(QStringLiteral("widget_2"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(30, row->minimumHeight());
    ASSERT_NE(nullptr, row->layout());
    EXPECT_EQ(QStringLiteral("horizontalLayout"), row->layout()->objectName());
    // Search box and history bar in the row, then the favourites bar and the tree.
    EXPECT_EQ(row, w.TreeSearch()->parentWidget());
    EXPECT_EQ(row, w.HistoryBar()->parentWidget());
    EXPECT_EQ(QSize(25, 20), w.HistoryBar()->minimumSize());
    EXPECT_EQ(QSizePolicy::Fixed, w.HistoryBar()->sizePolicy().horizontalPolicy());
    EXPECT_EQ(widget, w.FavouriteBar()->parentWidget());
    EXPECT_EQ(30, w.FavouriteBar()->maximumHeight());
    EXPECT_EQ(widget, w.TreeCtrl()->parentWidget());
    EXPECT_EQ(1, inner->indexOf(w.FavouriteBar()));
    EXPECT_EQ(2, inner->indexOf(w.TreeCtrl()));
}

TEST(TreeWindow, WithoutTheSkinFileTheBuiltInSheetStays)
{
    // The test program's folder has no skin/theme/QTreeWnd/QTreeWnd.qss.
    ASSERT_FALSE(QFile::exists(QStringLiteral("skin/theme/QTreeWnd/QTreeWnd.qss")));
    QDeviceTreeWnd w(nullptr, 1);
    EXPECT_EQ(QStringLiteral("QTreeWnd"), w.objectName());
    EXPECT_TRUE(w.styleSheet().contains(QStringLiteral("QWidget#widget{border-image:url(")));
    EXPECT_TRUE(w.styleSheet().contains(QStringLiteral("QTreeView::item{")));
}

// Modules connect by the signature: the status signal of the window has no arguments.
TEST(TreeWindow, StatusChangesReachAConnectionBySignature)
{
    OrgWorker t(GeneratedOrgText(2, 3, 4));
    QDeviceTreeWnd w(nullptr, 1);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    QSignalSpy status(&w, SIGNAL(sgnTreeDevStatusChanged()));
    ASSERT_TRUE(status.isValid());
    // The worker tells the first device offline.
    w.TreeCtrl()->NotifyStatusChange(0, "<?xml version=\"1.0\"?><Device id=\"D0-0\" status=\"0\"/>");
    EXPECT_TRUE(status.wait(10000));
    w.UnregisterTreeListener();
}

// A search runs on the tree read again for it; a later reading shows the whole tree.
TEST(TreeWindow, ASearchFiltersOneReadingOfTheTree)
{
    OrgWorker t(GeneratedOrgText(2, 2, 2));
    QDeviceTreeWnd w(nullptr, 1);
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    const int all = Names(w.GetRootItem()).size();
    QSignalSpy recreated(&w, &QDeviceTreeWnd::sgnReCreateTree);
    w.SearchBox()->setText(QStringLiteral("D1-1"));
    w.TreeSearch()->SearchButton()->click();
    ASSERT_TRUE(Loaded(w));
    const QStringList found = Names(w.GetRootItem());
    EXPECT_LT(found.size(), all);
    EXPECT_TRUE(found.join(' ').contains(QStringLiteral("D1-1")));
    ASSERT_GE(recreated.count(), 1);
    EXPECT_FALSE(recreated.last().at(0).toBool()) << "a search result";
    EXPECT_EQ(QStringLiteral("D1-1"), w.TreeSearch()->LastSearch());
    // The tree delivered again (as a show-empty or status reading asks): whole.
    w.RegisterTreeListener();
    ASSERT_TRUE(Loaded(w));
    EXPECT_EQ(all, Names(w.GetRootItem()).size());
    EXPECT_TRUE(recreated.last().at(0).toBool());
    w.UnregisterTreeListener();
}

// Unsaved favourites: the search asks first; Cancel keeps the tree and empties
// the kept search, OK searches and drops the changes.
TEST(TreeWindow, SearchWithUnsavedFavouritesAsksFirst)
{
    OrgWorker data(kSmallOrg);
    data.ServerFavourites("<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\"/>"
                          "<Favourite id=\"1\" name=\"Mine\" type=\"1\"><Favourite id=\"10$1$0$1\" type=\"3\"/>"
                          "</Favourite>");
    QDeviceTreeWnd w(nullptr, 2);
    w.SetTreeMsgTransfer(data.worker);
    QSignalSpy first(&w, &QDeviceTreeWnd::sgnTreeLoaded);
    ASSERT_EQ(0, w.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0));
    ASSERT_TRUE(first.count() > 0 || first.wait(10000));
    ASSERT_TRUE(Names(w.GetRootItem()).contains(QStringLiteral("Lobby")));
    w.TreeCtrl()->SetFavModified(true);
    const QStringList before = Names(w.GetRootItem());
    const QString question = QStringLiteral(
        "Some contents have not been saved. These contents may become lost after the search operation. Are you sure "
        "to search now?");
    {
        Answers answers({"cancel"});
        QSignalSpy loaded(&w, &QDeviceTreeWnd::sgnTreeLoaded);
        w.SearchBox()->setText(QStringLiteral("Lobby"));
        w.TreeSearch()->SearchButton()->click();
        EXPECT_EQ(QStringList{question}, answers.texts);
        EXPECT_FALSE(loaded.wait(300)) << "nothing read again";
    }
    EXPECT_EQ(before, Names(w.GetRootItem()));
    EXPECT_TRUE(w.TreeSearch()->LastSearch().isEmpty());
    EXPECT_TRUE(w.IsFavouritesModified());
    {
        Answers answers({"ok"});
        w.TreeSearch()->SearchButton()->click();
        EXPECT_EQ(QStringList{question}, answers.texts);
        ASSERT_TRUE(Loaded(w));
    }
    EXPECT_FALSE(w.IsFavouritesModified());
    EXPECT_EQ(QStringLiteral("Lobby"), w.TreeSearch()->LastSearch());
    // Without changes a search asks nothing.
    Answers none({});
    w.SearchBox()->setText(QStringLiteral("Mine"));
    w.TreeSearch()->SearchButton()->click();
    ASSERT_TRUE(Loaded(w));
    EXPECT_TRUE(none.texts.isEmpty());
    w.UnregisterTreeListener();
}

// The view's repaint of an item is no change of the item: the control's rename
// check hears nothing; a label written through the model is a change.
TEST(TreeView, RefreshRepaintsWithoutTellingAChange)
{
    OrgWorker t(GeneratedOrgText(2, 3, 4));
    QDeviceTreeWnd w(nullptr, 1);
    w.resize(300, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    ctrl->expandAll();
    QSignalSpy changed(ctrl, &Wyn::QTreeCtrlEx::itemChanged);
    TreeItem* top = ctrl->GetRootItem();
    ctrl->RefreshItem(top);
    // The last item, below the 200-pixel window.
    TreeItem* last = top;
    while (last->childCount() > 0)
        last = last->child(last->childCount() - 1);
    ASSERT_FALSE(ctrl->visualRect(ctrl->Model()->IndexFromItem(last)).intersects(ctrl->viewport()->rect()));
    ctrl->RefreshItem(last);
    EXPECT_EQ(0, changed.count());
    ctrl->Model()->setData(ctrl->Model()->IndexFromItem(last), QStringLiteral("Renamed"), Qt::EditRole);
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(last, changed.at(0).at(0).value<TreeItem*>());
    // Items expand and collapse through their view.
    TreeItem* dep = top->child(0);
    dep->setExpanded(false);
    EXPECT_FALSE(ctrl->isExpanded(ctrl->Model()->IndexFromItem(dep)));
    dep->setExpanded(true);
    EXPECT_TRUE(ctrl->isExpanded(ctrl->Model()->IndexFromItem(dep)));
    w.UnregisterTreeListener();
}

// A drag started with the mouse: the picture is the icon and the label, 20
// pixels high and 20 wider than the label, held at (10, 25); the drag runs
// until it ends and names the window and the item.
TEST(TreeView, MouseDragCarriesTheItemsPicture)
{
    OrgWorker t(GeneratedOrgText(1, 1, 2));
    QDeviceTreeWnd w(nullptr, 1);
    w.resize(300, 400);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(LoadWnd(w, t.worker, 10000));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    ctrl->expandAll();
    TreeItem* top = ctrl->GetRootItem();
    ASSERT_NE(nullptr, top->icon());
    QWidget* port = ctrl->viewport();
    const QPoint at = ctrl->visualRect(ctrl->Model()->IndexFromItem(top)).center();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 40), port->mapToGlobal(at + QPoint(40, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &move); // the view begins dragging
    QMouseEvent further(QEvent::MouseMove, at + QPoint(60, 60), port->mapToGlobal(at + QPoint(60, 60)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &further); // and starts the drag
    // The ended drag goes with the next turn of the event loop; it is still here.
    auto* drag = ctrl->findChild<QDrag*>();
    ASSERT_NE(nullptr, drag) << "no drag ran";
    const QSize picture = drag->pixmap().size();
    const QPoint hotSpot = drag->hotSpot();
    const QByteArray data = drag->mimeData()->data(QStringLiteral("QTreeWnd-Dragdrop"));
    EXPECT_EQ(top, ctrl->DragItem());
    EXPECT_EQ(QSize(ctrl->fontMetrics().horizontalAdvance(top->data(0)) + 20, 20), picture);
    EXPECT_EQ(QPoint(10, 25), hotSpot);
    EXPECT_EQ(QByteArray::number(quint64(quintptr(static_cast<QWidget*>(&w)))) + ',' +
                  QByteArray::number(quint64(quintptr(top))),
              data);
    w.UnregisterTreeListener();

    // An item without an icon is dragged without a picture.
    Wyn::QDeviceTreeCtrl bare(nullptr, 2);
    bare.SetOwnerWnd(&w);
    auto* plain = new TreeItem(&bare, bare.GetInvisibleRoot());
    plain->setData(0, QStringLiteral("Plain"));
    bare.InsertTopItem(0, plain);
    bare.resize(200, 100);
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    QWidget* barePort = bare.viewport();
    const QPoint on = bare.visualRect(bare.Model()->IndexFromItem(plain)).center();
    QTest::mousePress(barePort, Qt::LeftButton, Qt::NoModifier, on);
    for (const QPoint& by : {QPoint(30, 30), QPoint(50, 50)}) {
        QMouseEvent m(QEvent::MouseMove, on + by, barePort->mapToGlobal(on + by), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(barePort, &m);
    }
    auto* bareDrag = bare.findChild<QDrag*>();
    ASSERT_NE(nullptr, bareDrag);
    EXPECT_EQ(plain, bare.DragItem());
    EXPECT_TRUE(bareDrag->pixmap().isNull());
}

TEST(TreeKinds, FreeTestsOnTheThreeWordsAndTheComplement)
{
    struct Case {
        uint32_t w0, w1, w2;
        bool department, top, device, channel, video, unset;
    } cases[] = {
        {0x1, 0, 0, true, false, false, false, false, false},
        {0x2, 0x100000, 0, false, true, true, false, false, false}, // bit 52 is word 1's bit 20
        {0x4, 0x400000, 0, false, false, false, true, true, false}, // bit 54
        {0, 0, 0, false, false, false, false, false, true},
        {0xFFFFFFFF, 0, 0, true, false, true, true, false, true},
        {0, 0, 0x1, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.w0 << "," << c.w1 << "," << c.w2);
        EXPECT_EQ(c.department, Wyn::IsDepartment(c.w0, c.w1, c.w2));
        EXPECT_EQ(c.top, Wyn::IsDepartment2(c.w0, c.w1, c.w2));
        EXPECT_EQ(c.device, Wyn::IsDevice(c.w0, c.w1, c.w2));
        EXPECT_EQ(c.channel, Wyn::IsChannel(c.w0, c.w1, c.w2));
        EXPECT_EQ(c.video, Wyn::IsVideoChannel(c.w0, c.w1, c.w2));
        EXPECT_EQ(c.unset, Wyn::IsTypeUnset(c.w0, c.w1, c.w2));
    }
    // The complement inverts all 96 bits: the text form, word 2 first.
    EXPECT_EQ("0xffffffff,0xffefffff,0xfffffffe", (~NodeTypeMask::Bits({0, 52})).ToText());
    EXPECT_EQ("0xffffffff,0xffffffff,0xffffffff", (~NodeTypeMask()).ToText());
    EXPECT_EQ(NodeTypeMask::Bit(95), ~~NodeTypeMask::Bit(95));
}

// Each button of the bars shows its picture (a button without one is its bare
// ground); the favourites bar's groups hold their buttons in named rows.
class TreeBarsSkin : public TreeWindowSkin {};

bool ShowsPicture(QPushButton* b)
{
    const QImage shot = b->grab().toImage();
    const QRgb ground = shot.pixel(0, 0);
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            other += shot.pixel(x, y) != ground;
    return other > shot.width() * shot.height() / 20;
}

TEST_F(TreeBarsSkin, EveryButtonShowsItsPicture)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* search = new Wyn::QTreeSearch(&host);
    auto* fav = new Wyn::QFavouriteBtnWnd(&host);
    auto* history = new Wyn::QHistoryBtnWnd(&host);
    layout->addWidget(search);
    layout->addWidget(fav);
    layout->addWidget(history);
    host.resize(240, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    search->Edit()->setText(QStringLiteral("gate")); // shows the clear button
    QTest::qWait(50);
    std::vector<QPushButton*> buttons{search->SearchButton(), search->ClearButton()};
    for (const char* name : {"m_btnAddDir", "m_btnAddChnl", "m_btnDel", "m_btnRefresh", "m_btnSave"})
        buttons.push_back(fav->findChild<QPushButton*>(QLatin1String(name)));
    buttons.push_back(history->findChild<QPushButton*>(QStringLiteral("m_btnClear")));
    for (QPushButton* b : buttons) {
        ASSERT_NE(nullptr, b);
        EXPECT_TRUE(ShowsPicture(b)) << b->objectName().toStdString();
    }
    auto* box1 = fav->findChild<QGroupBox*>(QStringLiteral("m_groupBox_1"));
    auto* box2 = fav->findChild<QGroupBox*>(QStringLiteral("m_groupBox_2"));
    ASSERT_TRUE(box1 && box2);
    ASSERT_TRUE(box1->layout() && box2->layout());
    EXPECT_EQ(QStringLiteral("horizontalLayout"), box1->layout()->objectName());
    EXPECT_EQ(QStringLiteral("horizontalLayout_2"), box2->layout()->objectName());
    // The outer row holds the two groups and nothing else.
    EXPECT_EQ(2, fav->layout()->count());
}

} // namespace
} // namespace treetest
