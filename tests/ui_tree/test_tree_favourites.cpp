// The favourites dialogs: folder names and depth, the folder list, adding
// channels without duplicates, and the menu commands that open them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>

#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/fakes/BoxCloser.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/ITreePlayGrid.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteAddDirWnd.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/QHistoryBtnWnd.h"
#include "ui/DeviceTree/QTreeSearch.h"
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include "ui/common/QSkinCombox.h"

namespace treetest {
using testkit::BoxCloser;
namespace {

using Wyn::QDeviceTreeWnd;
using Wyn::TreeItem;

// The server's favourites: Favourite / Mine (1) / Sub (2) and Gate, and a
// chain of 10 folders c1 to c10 below the top item.
std::string ServerFavourites()
{
    std::string chain, close;
    for (int i = 1; i <= 10; ++i) {
        chain += "<Favourite id=\"c" + std::to_string(i) + "\" name=\"C" + std::to_string(i) + "\" type=\"1\">";
        close += "</Favourite>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\"/>"
           "<Favourite id=\"1\" name=\"Mine\" type=\"1\"><Favourite id=\"2\" name=\"Sub\" type=\"1\"/>"
           "<Favourite id=\"900$1$0$0\" type=\"3\"/></Favourite>" +
           chain + close;
}

struct FavFixture {
    FavFixture() : data(kFavOrg), wnd(nullptr, 2)
    {
        data.ServerFavourites(ServerFavourites().c_str());
        wnd.SetTreeMsgTransfer(data.worker);
        QSignalSpy loaded(&wnd, &QDeviceTreeWnd::sgnTreeLoaded);
        wnd.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0x7fff);
        ok = loaded.count() > 0 || loaded.wait(10000);
    }
    ~FavFixture() { wnd.UnregisterTreeListener(); }
    TreeItem* Item(const char* id) const { return wnd.TreeCtrl()->FindItemById(id); }
    OrgWorker data;
    QDeviceTreeWnd wnd;
    bool ok = false;
};

// Channel entries whose name is empty show as "unknown channel", in the
// favourites and in the history tree.
TEST(FavouriteEntries, ChannelsWithoutNameAreUnknownChannels)
{
    for (int windowType : {2, 3}) {
        SCOPED_TRACE(windowType);
        OrgWorker data(kFavOrg);
        const char* root = windowType == 2 ? "Favourite" : "History";
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><") + root +
                                 " version=\"311\" type=\"4\"/><" + root + " id=\"902$1$0$0\" type=\"3\"/><" + root +
                                 " id=\"900$1$0$0\" type=\"3\"/>";
        QTemporaryDir dir;
        const QString history = dir.filePath(QStringLiteral("History.record"));
        if (windowType == 2) {
            data.ServerFavourites(text.c_str());
        } else {
            QFile f(history);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text.c_str());
        }
        QDeviceTreeWnd wnd(nullptr, windowType);
        wnd.SetTreeMsgTransfer(data.worker);
        QSignalSpy loaded(&wnd, &QDeviceTreeWnd::sgnTreeLoaded);
        wnd.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true,
                               windowType == 3 ? history.toStdString() : std::string(), 0x7fff);
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
        TreeItem* unnamed = wnd.TreeCtrl()->FindItemById("902$1$0$0");
        ASSERT_NE(nullptr, unnamed);
        EXPECT_EQ(QStringLiteral("unknown channel"), unnamed->data(0));
        EXPECT_EQ(QStringLiteral("unknown channel"), unnamed->GetName());
        EXPECT_EQ(QStringLiteral("Gate"), wnd.TreeCtrl()->FindItemById("900$1$0$0")->data(0));
        wnd.UnregisterTreeListener();
    }
}

TEST(FavouriteDialogs, FolderNamesAndDepth)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    TreeItem* top = f.wnd.GetRootItem();
    const QString forbidden = QStringLiteral("\"&<>' is forbidden!");
    struct Case {
        QString name;
        TreeItem* parent;
        QString refusal;
    } cases[] = {
        {QString(50, QLatin1Char('x')), top, QString()},
        {QString(51, QLatin1Char('x')), top, QStringLiteral("The max length of favourate name is 50!")},
        {QStringLiteral("   "), top, QString()},
        {QStringLiteral("50%"), top, forbidden},
        {QStringLiteral("a\\b"), top, forbidden},
        {QStringLiteral("a&b"), top, forbidden},
        {QStringLiteral("it's"), top, forbidden},
        {QString(), top, QStringLiteral("favorite name can't be null!")},
        {QStringLiteral("deep"), f.Item("c9"), QString()}, // 9 levels below the top item: 10
        {QStringLiteral("deeper"), f.Item("c10"), QStringLiteral("Favourite level limits 10")},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.parent);
        EXPECT_EQ(c.refusal, Wyn::QFavouriteAddDirWnd::Refusal(c.name, c.parent, top)) << c.name.toStdString();
    }

    // A taken name becomes a folder below the chosen one, and the add dialog lists it.
    Wyn::QFavouriteAddWnd add(&f.wnd);
    ASSERT_EQ(0, add.SetFavouriteTree(&f.wnd));
    ASSERT_EQ(0, add.FillFolders());
    QStringList rows;
    for (int i = 0; i < add.Folders()->count(); ++i)
        rows << add.Folders()->itemText(i);
    EXPECT_EQ(QStringLiteral("Favourite"), rows.value(0));
    EXPECT_EQ(QStringLiteral("  Mine"), rows.value(1));
    EXPECT_EQ(QStringLiteral("    Sub"), rows.value(2));
    EXPECT_EQ(QStringLiteral("  C1"), rows.value(3));
    EXPECT_EQ(QStringLiteral("Favourite"), add.Folders()->lineEdit()->text());
    Wyn::QFavouriteAddDirWnd* dir = add.AddDirWnd();
    ASSERT_EQ(0, dir->Init(&f.wnd));
    dir->Folders()->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("Mine"), dir->Folders()->lineEdit()->text());
    dir->NameEdit()->setText(QStringLiteral("Night"));
    QSignalSpy reget(dir, &Wyn::QFavouriteAddDirWnd::sgnReGetDir);
    dir->OnClickOk();
    ASSERT_EQ(1, reget.count());
    TreeItem* mine = f.Item("1");
    ASSERT_EQ(3, mine->childCount());
    EXPECT_EQ(QStringLiteral("Night"), mine->child(2)->GetName());
    EXPECT_TRUE(mine->child(2)->GetTypeMask().Test(Wyn::KIND_FOLDER));
    EXPECT_EQ(63, mine->child(2)->flags());
    // The add dialog's list is rebuilt with the top item selected.
    EXPECT_EQ(QStringLiteral("    Night"), add.Folders()->itemText(3));
    EXPECT_EQ(0, add.Folders()->currentIndex());
}

// The Chinese console names the favourites' root in Chinese in the folder lists.
TEST(FavouriteDialogs, RootFolderIsNamedInTheConsolesLanguage)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    QTranslator zh;
    ASSERT_TRUE(
        zh.load(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_zh/UiDeviceTree_zh.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&zh));
    Wyn::QFavouriteAddWnd add(&f.wnd);
    ASSERT_EQ(0, add.SetFavouriteTree(&f.wnd));
    ASSERT_EQ(0, add.FillFolders());
    const QString root = add.Folders()->itemText(0);
    QCoreApplication::removeTranslator(&zh);
    EXPECT_EQ(QStringLiteral("收藏夹"), root);
}

TEST(FavouriteDialogs, AddsChannelsThatTheFolderLacks)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    TreeItem* mine = f.Item("1");
    // Channels as another tree would hand them over.
    TreeItem gate(nullptr, nullptr), yard(nullptr, nullptr);
    gate.SetId(QStringLiteral("900$1$0$0"));
    gate.SetName(QStringLiteral("Gate"));
    gate.SetTypeMask(Wyn::NodeTypeMask::Bits({2, 54, 6}));
    yard.SetId(QStringLiteral("901$1$0$0"));
    yard.SetName(QStringLiteral("Yard"));
    yard.SetTypeMask(Wyn::NodeTypeMask::Bits({2, 54, 6}));
    yard.SetStatus(1);

    Wyn::QFavouriteAddWnd add(&f.wnd);
    add.SetFavouriteTree(&f.wnd);
    ASSERT_EQ(0, add.SetChannelItems({&gate, nullptr, &yard}));
    EXPECT_EQ(2u, add.Waiting());
    add.FillFolders();
    add.Folders()->setCurrentIndex(1);
    add.OnClickOk();
    EXPECT_EQ(0u, add.Waiting());
    EXPECT_EQ(nullptr, add.NotifyDlg()); // one was added: no notice
    ASSERT_EQ(3, mine->childCount());
    EXPECT_EQ(QStringLiteral("901$1$0$0"), mine->child(2)->GetId());
    EXPECT_EQ(1, mine->child(2)->GetStatus());

    // Only items the folder holds: the notice, and the dialog closes all the same.
    add.SetChannelItems({&gate, &yard});
    add.FillFolders();
    add.Folders()->setCurrentIndex(1);
    add.show();
    add.OnClickOk();
    EXPECT_NE(nullptr, add.NotifyDlg());
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(3, mine->childCount());
    // A sub-folder's channel does not count for its parent.
    add.SetChannelItems({&gate});
    add.FillFolders();
    add.Folders()->setCurrentIndex(0);
    add.OnClickOk();
    EXPECT_EQ(QStringLiteral("900$1$0$0"), f.wnd.GetRootItem()->children().last()->GetId());
}

class Grid final : public Wyn::ITreePlayGrid {
public:
    bool IsTaskRunning() const override { return false; }
    bool IsStreamLocked() const override { return false; }
};

TEST(FavouriteDialogs, MenuCommandsOpenAndEdit)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    Grid grid;
    Wyn::QDevTreeRClickAction action(nullptr, nullptr);
    action.SetTreeWnd(nullptr, &f.wnd, nullptr);
    action.SetPlayWnd(&grid);
    TreeItem yard(nullptr, nullptr);
    yard.SetId(QStringLiteral("901$1$0$0"));
    yard.SetTypeMask(Wyn::NodeTypeMask::Bits({2, 54, 6}));
    action.SetFavouriteItems({&yard});
    action.RunCommand(Wyn::TMC_ADD_FAVOURITE);
    ASSERT_NE(nullptr, action.FavouriteAddWnd());
    EXPECT_TRUE(action.FavouriteAddWnd()->isVisible());
    EXPECT_EQ(1u, action.FavouriteAddWnd()->Waiting());
    // While it is open a second hand-over is refused.
    action.RunCommand(Wyn::TMC_ADD_FAVOURITE);
    EXPECT_EQ(1u, action.FavouriteAddWnd()->Waiting());
    action.FavouriteAddWnd()->OnClickCancel();
    EXPECT_EQ(0u, action.FavouriteAddWnd()->Waiting());

    // "New" adds a folder under the current folder; "Delete" removes the current item.
    TreeItem* mine = f.Item("1");
    f.wnd.SetCurrentItem(mine);
    action.RunCommand(Wyn::TMC_NEW);
    ASSERT_EQ(3, mine->childCount());
    TreeItem* made = mine->child(2);
    EXPECT_EQ(QStringLiteral("New Directory"), made->GetName());
    EXPECT_EQ(made, f.wnd.GetCurrentItem());
    EXPECT_TRUE(Wyn::TreeCtrlProbe::ItemsOfId(*f.wnd.TreeCtrl(), made->GetId()).contains(made));
    action.RunCommand(Wyn::TMC_DELETE);
    EXPECT_EQ(2, mine->childCount());
}

TEST(FavouriteBars, ButtonsReportTheirCommandsAndTheWindowsShowTheirBar)
{
    Wyn::QFavouriteBtnWnd bar(nullptr);
    QSignalSpy clicks(&bar, &Wyn::QFavouriteBtnWnd::sgnFavBtnClick);
    const struct {
        int command;
        const char* tip;
    } buttons[] = {{0, "Add to Favourite"}, {1, "New Direcrtory"}, {2, "Delete"}, {3, "Refresh"}, {4, "Save"}};
    for (const auto& b : buttons) {
        QPushButton* button = bar.Button(b.command);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(QString::fromLatin1(b.tip), button->toolTip());
        button->click();
        ASSERT_EQ(1, clicks.count());
        EXPECT_EQ(b.command, clicks.takeFirst().at(0).toInt());
    }
    bar.EnableButtons(false);
    for (const auto& b : buttons)
        EXPECT_FALSE(bar.Button(b.command)->isEnabled()) << b.command;
    EXPECT_EQ(QStringLiteral("QFavouriteBtnWnd"), bar.objectName());

    Wyn::QHistoryBtnWnd history(nullptr);
    QSignalSpy cleared(&history, &Wyn::QHistoryBtnWnd::sgnBtnClearClicked);
    history.ClearButton()->click();
    EXPECT_EQ(1, cleared.count());
    EXPECT_EQ(QStringLiteral("Delete"), history.ClearButton()->toolTip());

    for (int type : {1, 2, 3}) {
        QDeviceTreeWnd w(nullptr, type);
        EXPECT_EQ(type == 2, w.FavouriteBar()->isVisibleTo(&w)) << type;
        EXPECT_EQ(type == 3, w.HistoryBar()->isVisibleTo(&w)) << type;
    }
}

// Pixels of a button as drawn that lie near the colour (antialiased edges aside).
int PixelsNear(QWidget* top, QWidget* button, QColor colour)
{
    const QImage image = top->grab().toImage();
    const QRect r(button->mapTo(top, QPoint(0, 0)) * top->devicePixelRatioF(), button->size());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 30)
                ++n;
        }
    return n;
}

// The bars' buttons carry no text: the skin's pictures, read next to the control, draw them.
TEST(FavouriteBars, ButtonsShowTheSkinPictures)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    ASSERT_TRUE(QFile::exists(QStringLiteral("skin/theme/QTreeWnd/QFavouriteBtnWnd.qss")));
    Wyn::QTreeSearch search(nullptr);
    search.resize(200, 30);
    search.Edit()->setText(QStringLiteral("roof"));
    search.show();
    Wyn::QFavouriteBtnWnd bar(nullptr);
    bar.show();
    Wyn::QHistoryBtnWnd history(nullptr);
    history.show();
    QDir::setCurrent(before);

    const QColor light(0xd8, 0xdd, 0xe6), stroke(0xc9, 0xd3, 0xe0);
    for (QPushButton* b : {search.SearchButton(), search.ClearButton()}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_GT(PixelsNear(&search, b, light), 8) << b->objectName().toStdString();
    }
    for (int command = 0; command <= 4; ++command) {
        QPushButton* b = bar.Button(command);
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_GT(PixelsNear(&bar, b, stroke), 8) << command;
        // On the bar's dark ground, as the rest of the theme: no light-grey pill.
        EXPECT_GT(PixelsNear(&bar, b, QColor(0x2d, 0x36, 0x43)), 100) << command;
    }
    EXPECT_TRUE(history.ClearButton()->text().isEmpty());
    EXPECT_GT(PixelsNear(&history, history.ClearButton(), light), 8);
}

// Without the skin files the built-in look stays.
TEST(FavouriteBars, WithoutTheSkinFileTheBuiltInLookStays)
{
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    Wyn::QFavouriteBtnWnd bar(nullptr);
    QDir::setCurrent(before);
    EXPECT_TRUE(bar.styleSheet().contains(QStringLiteral("background:#C5CAD3")));
    EXPECT_TRUE(bar.styleSheet().contains(QStringLiteral("addDir_pressed")));
}

TEST(FavouriteBars, EditsChangeTheTreeAndSaveStoresThemOnce)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    TreeItem* mine = f.Item("1");
    ASSERT_NE(nullptr, mine);
    f.wnd.SetCurrentItem(mine);
    f.wnd.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdAddDir);
    TreeItem* made = f.wnd.GetCurrentItem();
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(mine, made->parent());
    EXPECT_EQ(made, mine->child(mine->childCount() - 1));
    // Renamed in the editor: the item carries the name.
    Wyn::TreeModel* model = f.wnd.TreeCtrl()->Model();
    model->setData(model->IndexFromItem(made), QStringLiteral("Evening"), Qt::EditRole);
    EXPECT_EQ(QStringLiteral("Evening"), made->GetName());
    // Refused in the editor: the old name comes back after the message.
    {
        BoxCloser closer;
        model->setData(model->IndexFromItem(made), QStringLiteral("a<b"), Qt::EditRole);
        EXPECT_EQ(QStringList{QStringLiteral("\"&<>' is forbidden!")}, closer.texts);
    }
    EXPECT_EQ(QStringLiteral("Evening"), made->data(0));
    EXPECT_EQ(QStringLiteral("Evening"), made->GetName());
    // A repaint of another item whose label differs renames nothing.
    TreeItem* gate = f.Item("900$1$0$0");
    ASSERT_NE(nullptr, gate);
    gate->setData(0, QStringLiteral("Gate (shown otherwise)"));
    f.wnd.TreeCtrl()->RefreshItem(gate);
    EXPECT_EQ(QStringLiteral("Gate"), gate->GetName());
    // Refused names leave the item as it was.
    for (const char* bad : {"x&y", "", "50%"}) {
        BoxCloser closer;
        model->setData(model->IndexFromItem(made), QString::fromLatin1(bad), Qt::EditRole);
        EXPECT_EQ(1, closer.texts.size()) << bad;
        EXPECT_EQ(QStringLiteral("Evening"), made->GetName());
        EXPECT_EQ(QStringLiteral("Evening"), made->data(0));
    }
    // Save only when modified: the worker stores the document with the new folder once.
    EXPECT_TRUE(f.wnd.IsFavouritesModified());
    f.wnd.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    EXPECT_FALSE(f.wnd.IsFavouritesModified());
    ASSERT_TRUE(f.data.worker->WaitIdle(5000));
    const std::string saved = f.data.worker->FavouritesText().str();
    EXPECT_NE(std::string::npos, saved.find("name=\"Evening\" type=\"1\"")) << saved;
    made->SetName(QStringLiteral("Unsaved")); // not an edit: the tree stays unmodified
    f.wnd.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdSave);
    ASSERT_TRUE(f.data.worker->WaitIdle(5000));
    EXPECT_EQ(saved, f.data.worker->FavouritesText().str());
    made->SetName(QStringLiteral("Evening"));
    // Delete of a folder without children: it leaves the tree and its index.
    const QString madeId = made->GetId();
    f.wnd.SetCurrentItem(made);
    f.wnd.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdDel);
    for (TreeItem* i : Wyn::TreeCtrlProbe::ItemsOfId(*f.wnd.TreeCtrl(), madeId))
        EXPECT_NE(mine, i->parent());
    for (TreeItem* c : mine->children())
        EXPECT_NE(QStringLiteral("Evening"), c->GetName());
    EXPECT_TRUE(f.wnd.IsFavouritesModified());
    // The top item is never deleted.
    f.wnd.SetCurrentItem(f.wnd.GetRootItem());
    f.wnd.OnBtnClicked(Wyn::QFavouriteBtnWnd::CmdDel);
    EXPECT_NE(nullptr, f.wnd.GetRootItem());
}

TEST(FavouriteBars, ExportsTheTableAndTheServersText)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    f.wnd.SetCurrentItem(f.wnd.GetRootItem());
    ASSERT_NE(nullptr, f.wnd.AddFavourite(Wyn::NodeTypeMask::Bits({2, 54, 6}), QStringLiteral("Yard <1>"),
                                          QStringLiteral("901$1$0$0"), 1));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string table = dir.filePath(QStringLiteral("fav.xls")).toStdString();
    f.wnd.ExportTreeTable(table);
    QFile file(QString::fromStdString(table));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray cell = "  <td rowspan=1 class=xl10  style='border-bottom:.5pt solid black;border-top:none;' >\n";
    const QByteArray rows = " <col width=200 style='mso-width-source:userset;mso-width-alt:6400'>\n"
                            " <col width=200 span=2 style='mso-width-source:userset;mso-width-alt:6400'>\n"
                            " <tr style='mso-height-source:userset;height:15.00pt'>\n" +
                            cell + "Mine</td>\n" + cell +
                            "Gate</td>\n </tr>\n"
                            " <tr style='mso-height-source:userset;height:15.00pt'>\n" +
                            cell + "Favourite</td>\n" + cell +
                            "Yard &lt;1&gt;</td>\n </tr>\n"
                            "</table>\n</body>\n</html>\n";
    EXPECT_TRUE(bytes.endsWith(rows)) << bytes.right(900).toStdString();

    // The favourites as the server holds them, tab-indented.
    const std::string out = dir.filePath(QStringLiteral("fav.xml")).toStdString();
    f.data.ServerFavourites("<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\">"
                            "<Favourite id=\"1\" name=\"A\" type=\"1\"><Favourite id=\"9$1$0$1\" type=\"3\"/>"
                            "</Favourite></Favourite>");
    ASSERT_TRUE(f.wnd.ExportFavourites(out));
    ASSERT_TRUE(f.data.worker->WaitIdle(5000));
    QFile xml(QString::fromStdString(out));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Favourite version=\"311\" type=\"4\">\n"
                         "\t<Favourite id=\"1\" name=\"A\" type=\"1\">\n"
                         "\t\t<Favourite id=\"9$1$0$1\" type=\"3\" />\n"
                         "\t</Favourite>\n"
                         "</Favourite>\n"),
              xml.readAll());
    // Other trees export nothing.
    Wyn::QDeviceTreeWnd org(nullptr, 1);
    EXPECT_EQ(-1, org.ExportTreeTable(table));
    EXPECT_FALSE(org.ExportFavourites(out));
}

} // namespace
// "Create Folder" opens as a window of its own over "Add Favourite", covering
// its row of buttons, so one OK/Cancel row shows.
TEST(FavouriteDialogs, FolderDialogOpensOverTheAddDialog)
{
    FavFixture f;
    ASSERT_TRUE(f.ok);
    Wyn::QFavouriteAddWnd add(nullptr);
    ASSERT_EQ(0, add.SetFavouriteTree(&f.wnd));
    add.move(200, 200);
    add.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&add));
    Wyn::QFavouriteAddDirWnd* dir = add.AddDirWnd();
    for (const QPoint& at : {QPoint(200, 200), QPoint(420, 260)}) {
        add.move(at);
        add.findChild<QPushButton*>(QStringLiteral("m_btnCreateDir"))->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dir));
        EXPECT_TRUE(dir->isWindow());
        EXPECT_EQ(dir->frameGeometry().center(), add.frameGeometry().center());
        for (const char* name : {"m_btnOK", "m_btnCancel"}) {
            const QPushButton* below = add.findChild<QPushButton*>(QLatin1String(name));
            const QRect row(below->mapToGlobal(QPoint(0, 0)), below->size());
            EXPECT_TRUE(dir->frameGeometry().contains(row)) << name;
        }
        dir->OnClickCancel();
    }
}

} // namespace treetest
