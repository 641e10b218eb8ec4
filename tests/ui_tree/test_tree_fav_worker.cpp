// Favourites and history tree windows fed by the tree message worker: the
// trees read from its documents, the operator's edits through the bars and
// the menu, and what the windows hand back to the worker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>
#include <cstring>

#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/FavWorkerFixture.h"
#include "ui/DeviceTree/FavouriteRules.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"
#include "ui/DeviceTree/QHistoryBtnWnd.h"
#include "ui/DeviceTree/QTreeSearch.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QMessageBoxEx.h"

namespace treetest {
namespace {

using Wyn::QFavouriteBtnWnd;

TEST_F(FavWorker, TheServersFavouritesAreShownAndSavedBackAsTheirDocument)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000))
        << Labels(fav.GetRootItem()).join(QLatin1Char('|')).toStdString();
    // Names come from the organisation; the node of an unknown kind is skipped.
    EXPECT_EQ(QStringList({"Favourite", ".Gate", "..Lobby", "..Yard", ".Empty"}), Labels(fav.GetRootItem()));
    TreeItem* gate = Child(fav.GetRootItem(), QStringLiteral("Gate"));
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ(QStringLiteral("12"), gate->GetId());
    EXPECT_TRUE(gate->GetTypeMask().Test(Wyn::KIND_FOLDER));
    EXPECT_EQ(gate, fav.FindItem("12"));
    EXPECT_EQ(QStringLiteral("10$1$0$1"), gate->child(0)->GetId());
    EXPECT_TRUE(gate->child(0)->GetTypeMask().Test(Wyn::KIND_CHANNEL));

    // A new folder from the bar takes the number after the highest folder read.
    fav.SetCurrentItem(fav.GetRootItem());
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
    TreeItem* made = Child(fav.GetRootItem(), QStringLiteral("New Directory"));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(QStringLiteral("13"), made->GetId());
    EXPECT_TRUE(fav.IsFavouritesModified());

    // Save hands the favourites document to the worker, which stores it on the server.
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdSave);
    EXPECT_FALSE(fav.IsFavouritesModified());
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_EQ(std::string(kDecl) + "<Favourite version=\"311\" type=\"4\" />\n"
                                   "<Favourite id=\"12\" name=\"Gate\" type=\"1\">\n"
                                   "\t<Favourite id=\"10$1$0$1\" type=\"3\" />\n"
                                   "\t<Favourite id=\"10$1$0$2\" type=\"3\" />\n"
                                   "</Favourite>\n"
                                   "<Favourite id=\"3\" name=\"Empty\" type=\"1\" />\n"
                                   "<Favourite id=\"13\" name=\"New Directory\" type=\"1\" />\n",
              worker->FavouritesText().str());
    fav.UnregisterTreeListener();
}

TEST_F(FavWorker, NewFoldersCountFromZeroInAnEmptyTree)
{
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() != nullptr; }, 5000));
    EXPECT_EQ(QStringList({"Favourite"}), Labels(fav.GetRootItem()));
    for (const char* want : {"0", "1"}) {
        fav.SetCurrentItem(fav.GetRootItem());
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
        ASSERT_NE(nullptr, fav.GetCurrentItem());
        EXPECT_EQ(QString::fromLatin1(want), fav.GetCurrentItem()->GetId());
    }
    fav.UnregisterTreeListener();
}

TEST_F(FavWorker, EntriesAreRefusedThroughTheBarTheMenuAndTheWindow)
{
    // Folders 1 to 10, each inside the one before.
    std::string deep = std::string(kDecl) + "<Favourite version=\"311\" type=\"4\"/>";
    for (int i = 1; i <= 10; ++i)
        deep += "<Favourite id=\"" + std::to_string(i) + "\" name=\"L" + std::to_string(i) + "\" type=\"1\">";
    for (int i = 1; i <= 10; ++i)
        deep += "</Favourite>";
    deep += "<Favourite id=\"12\" name=\"Gate\" type=\"1\"><Favourite id=\"10$1$0$1\" type=\"3\"/></Favourite>"
            "<Favourite id=\"3\" name=\"Empty\" type=\"1\"/>";
    ServerFavourites(deep.c_str());
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav, true);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 3; }, 5000));
    TreeItem* level9 = fav.FindItem("9");
    TreeItem* level10 = fav.FindItem("10");
    TreeItem* gate = fav.FindItem("12");
    TreeItem* empty = fav.FindItem("3");
    ASSERT_TRUE(level9 && level10 && gate && empty);
    TreeItem* lobby = gate->child(0);
    Wyn::QDevTreeRClickAction menu(nullptr, nullptr);
    menu.SetTreeWnd(nullptr, &fav, nullptr);
    const std::function<void()> viaBar = [&] { fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir); };
    const std::function<void()> viaAddButton = [&] { fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddChnl); };
    const std::function<void()> viaMenu = [&] { menu.RunCommand(Wyn::TMC_NEW); };
    const std::function<void()> lobbyAgain = [&] {
        fav.AddFavourite(lobby->GetTypeMask(), QStringLiteral("Lobby"), QStringLiteral("10$1$0$1"), 1);
    };
    struct Case {
        const char* what;
        TreeItem* current;
        const std::function<void()>* action;
        const char* message; // empty: added
    } cases[] = {
        {"bar on a channel", lobby, &viaBar, "Please select a directory"},
        {"add button on a channel", lobby, &viaAddButton, "Please select a directory"},
        {"menu on a channel", lobby, &viaMenu, "Please select a directory"},
        {"bar 10 levels down", level10, &viaBar, "Favourite level limits 10"},
        {"menu 10 levels down", level10, &viaMenu, "Favourite level limits 10"},
        {"bar 9 levels down", level9, &viaBar, ""},
        {"menu 9 levels down", level9, &viaMenu, ""},
        {"a channel twice in a folder", gate, &lobbyAgain, "this channel already exit in fold,add failed!"},
        {"the channel in another folder", empty, &lobbyAgain, ""},
    };
    for (const Case& c : cases) {
        fav.SetCurrentItem(c.current);
        const int before = c.current->childCount();
        const int childrenOfParent = c.current->parent()->childCount();
        Answerer answers;
        (*c.action)();
        QCoreApplication::processEvents();
        if (*c.message) {
            EXPECT_EQ(QStringList({QString::fromLatin1(c.message)}), answers.texts) << c.what;
            EXPECT_EQ(before, c.current->childCount()) << c.what;
            EXPECT_EQ(childrenOfParent, c.current->parent()->childCount()) << c.what;
        } else {
            EXPECT_TRUE(answers.texts.isEmpty()) << c.what << ": " << answers.texts.join('|').toStdString();
            ASSERT_EQ(before + 1, c.current->childCount()) << c.what;
            TreeItem* added = c.current->child(before);
            // Channel entries of a tree with check boxes get one; folders none.
            EXPECT_EQ(added->GetTypeMask().Test(Wyn::KIND_FOLDER) ? -1 : int(Qt::Unchecked), added->checkState(0))
                << c.what;
        }
    }
    fav.UnregisterTreeListener();
}

TEST_F(FavWorker, DeleteAndRefreshAskFirst)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    TreeItem* gate = fav.FindItem("12");
    ASSERT_NE(nullptr, gate);

    // A refresh without changes asks nothing.
    {
        Answerer answers;
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdRefresh);
        QCoreApplication::processEvents();
        EXPECT_TRUE(answers.texts.isEmpty());
    }
    // A folder with entries: Cancel keeps it, OK deletes it.
    fav.SetCurrentItem(gate);
    {
        Answerer answers({"cancel", "cancel"});
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdDel);
        EXPECT_EQ(QStringList({"Node has child, delete or not"}), answers.texts);
        EXPECT_EQ(gate, fav.FindItem("12"));
        EXPECT_EQ(2, fav.DeleteItem(gate)) << "Cancel again";
        EXPECT_EQ(gate, fav.FindItem("12"));
        EXPECT_FALSE(fav.IsFavouritesModified());
    }
    {
        Answerer answers({"ok"});
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdDel);
        EXPECT_EQ(QStringList({"Node has child, delete or not"}), answers.texts);
        EXPECT_EQ(nullptr, fav.FindItem("12"));
        EXPECT_TRUE(fav.IsFavouritesModified());
    }
    // Refresh with changes: Cancel keeps them; OK asks the server again and
    // its answer replaces the tree.
    {
        Answerer answers({"cancel"});
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdRefresh);
        EXPECT_EQ(QStringList({"New change, do you want to quit save!"}), answers.texts);
        EXPECT_TRUE(fav.IsFavouritesModified());
    }
    {
        Answerer answers({"ok"});
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdRefresh);
        EXPECT_EQ(QStringList({"New change, do you want to quit save!"}), answers.texts);
        EXPECT_FALSE(fav.IsFavouritesModified());
    }
    ServerFavourites(kServerFavourites);
    ASSERT_TRUE(WaitUntil([&] { return fav.FindItem("12") != nullptr; }, 5000));
    fav.UnregisterTreeListener();
}

TEST_F(FavWorker, ASearchAsksBeforeUnsavedFavouritesGo)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    fav.SetCurrentItem(fav.GetRootItem());
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
    ASSERT_TRUE(fav.IsFavouritesModified());
    const QStringList edited = Labels(fav.GetRootItem());
    // Cancel: the search box's kept search is emptied and the tree keeps the change.
    fav.SearchBox()->setText(QStringLiteral("Lobby"));
    {
        Answerer answers({"cancel"});
        fav.TreeSearch()->SearchButton()->click();
        ASSERT_EQ(1, answers.texts.size());
        EXPECT_TRUE(answers.texts[0].startsWith(QStringLiteral("Some contents have not been saved.")));
    }
    EXPECT_TRUE(fav.TreeSearch()->LastSearch().isEmpty());
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(edited, Labels(fav.GetRootItem()));
    EXPECT_TRUE(fav.IsFavouritesModified());
    // OK: the change goes and the search runs over the tree read again.
    fav.SearchBox()->setText(QStringLiteral("Lobby"));
    {
        Answerer answers({"ok"});
        fav.TreeSearch()->SearchButton()->click();
        EXPECT_EQ(1, answers.texts.size());
    }
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Labels(fav.GetRootItem()) == QStringList({"Favourite", ".Gate", "..Lobby"});
        },
        5000))
        << Labels(fav.GetRootItem()).join('|').toStdString();
    EXPECT_FALSE(fav.IsFavouritesModified());
    fav.UnregisterTreeListener();
}

TEST_F(FavWorker, UnreadableTextsAndFilesLoseNoFavourites)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    const QStringList shown = Labels(fav.GetRootItem());
    const std::string kept = worker->FavouritesText().str();

    // Missing and damaged files are refused with a message; nothing changes.
    QTemporaryDir dir;
    const QString damaged = dir.filePath("damaged.xml");
    QFile d(damaged);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("<Favourite id=\"1\" type=\"1\"><unclosed>");
    d.close();
    for (const QString& path : {dir.filePath("missing.xml"), damaged}) {
        Answerer answers;
        EXPECT_NE(0, fav.ImportFavourites(path.toStdString()));
        ASSERT_EQ(1, answers.texts.size()) << path.toStdString();
        EXPECT_TRUE(answers.texts[0].contains(path)) << answers.texts[0].toStdString();
        ASSERT_TRUE(worker->WaitIdle(5000));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, Labels(fav.GetRootItem()));
        EXPECT_EQ(kept, worker->FavouritesText().str());
    }

    // A favourites file imports as the new favourites of every favourites window.
    const QString good = dir.filePath("good.xml");
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><Favourite version=\"311\" type=\"4\"/>"
            "<Favourite id=\"5\" name=\"Imported\" type=\"1\"><Favourite id=\"10$1$0$2\" type=\"3\"/></Favourite>");
    g.close();
    Wyn::QDeviceTreeWndFav other(nullptr);
    Open(other);
    ASSERT_TRUE(WaitUntil([&] { return other.GetRootItem() && other.GetRootItem()->childCount() == 2; }, 5000));
    EXPECT_EQ(0, fav.ImportFavourites(good.toStdString()));
    for (Wyn::QDeviceTreeWndFav* w : {&fav, &other})
        EXPECT_TRUE(WaitUntil(
            [&] {
                return Labels(w->GetRootItem()) == QStringList({"Favourite", ".Imported", "..Yard"});
            },
            5000))
            << Labels(w->GetRootItem()).join('|').toStdString();
    EXPECT_EQ(QStringLiteral("Favourite"), fav.GetRootItem()->GetId()) << "a change names the root";

    // A favourites text that does not parse shows the root alone; unknown kinds are skipped.
    for (const char* text : {"<Favourite id=\"1\" type=\"1\"><oops", "<Favourite id=\"1\" name=\"X\" type=\"7\"/>"}) {
        fav.TreeCtrl()->NotifyFavourite(text);
        EXPECT_TRUE(WaitUntil([&] { return Labels(fav.GetRootItem()) == QStringList({"Favourite"}); }, 5000)) << text;
    }
    fav.UnregisterTreeListener();
    other.UnregisterTreeListener();
}

TEST_F(FavWorker, HistoryEntriesAreWrittenAndReachTheOtherWindowsOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("198.51.100.1-admin--History.record");
    Wyn::QDeviceTreeWndHistory his(nullptr), same(nullptr), other(nullptr);
    OpenHistory(his, path);
    OpenHistory(same, path);
    OpenHistory(other, dir.filePath("other.record"));
    // No file yet: the root alone.
    EXPECT_EQ(QStringList({"History"}), Labels(his.GetRootItem()));
    EXPECT_EQ(QStringLiteral("History"), his.GetRootItem()->GetId());

    const NodeTypeMask channel = worker->GetNodeTypeMask("10$1$0$1");
    ASSERT_TRUE(channel.Test(Wyn::KIND_CHANNEL));
    his.SetMaxHistory(3);
    for (const char* id : {"10$1$0$1", "10$1$0$2", "10$1$0$1"})
        EXPECT_EQ(0, his.AddHistory(channel, QString::fromLatin1(id), id, 1, 1, 1));
    ASSERT_TRUE(worker->WaitIdle(5000));
    // The declaration, the head of version 311 and one sibling element per entry, oldest first.
    EXPECT_EQ(std::string(kDecl) + "<History version=\"311\" type=\"4\" />\n"
                                   "<History id=\"10$1$0$1\" type=\"3\" />\n"
                                   "<History id=\"10$1$0$2\" type=\"3\" />\n"
                                   "<History id=\"10$1$0$1\" type=\"3\" />\n",
              ReadFile(path));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Labels(same.GetRootItem()) == QStringList({"History", ".Lobby", ".Yard", ".Lobby"});
        },
        5000))
        << Labels(same.GetRootItem()).join('|').toStdString();
    EXPECT_EQ(QStringList({"History"}), Labels(other.GetRootItem()));

    // Full: the oldest goes first; a list longer than the limit keeps its last entries.
    EXPECT_EQ(0, his.AddHistory(channel, QStringLiteral("Zone"), "20$3$0$1", 0, 3, 1));
    EXPECT_EQ(QStringList({"History", ".10$1$0$2", ".10$1$0$1", ".Zone"}), Labels(his.GetRootItem()));
    TreeItem* yard = same.FindItem("10$1$0$2");
    ASSERT_NE(nullptr, yard);
    TreeItem* lobby = same.FindItem("10$1$0$1");
    std::vector<TreeItem*> four = {yard, lobby, yard, lobby};
    EXPECT_EQ(0, his.UpdateHistory(four));
    EXPECT_EQ(QStringList({"History", ".Lobby", ".Yard", ".Lobby"}), Labels(his.GetRootItem()));
    EXPECT_EQ(-1, his.UpdateHistory({}));
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_EQ(std::string(kDecl) + "<History version=\"311\" type=\"4\" />\n"
                                   "<History id=\"10$1$0$1\" type=\"3\" />\n"
                                   "<History id=\"10$1$0$2\" type=\"3\" />\n"
                                   "<History id=\"10$1$0$1\" type=\"3\" />\n",
              ReadFile(path));

    // The bar's clear button empties the history and its file.
    his.HistoryBar()->ClearButton()->click();
    EXPECT_EQ(QStringList({"History"}), Labels(his.GetRootItem()));
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_EQ(std::string(kDecl) + "<History version=\"311\" type=\"4\" />\n", ReadFile(path));
    EXPECT_TRUE(WaitUntil([&] { return Labels(same.GetRootItem()) == QStringList({"History"}); }, 5000));
    for (Wyn::QDeviceTreeWnd* w : {static_cast<Wyn::QDeviceTreeWnd*>(&his), static_cast<Wyn::QDeviceTreeWnd*>(&same),
                                   static_cast<Wyn::QDeviceTreeWnd*>(&other)})
        w->UnregisterTreeListener();
}

// A channel renamed on the server, then its device removed: the entries of
// favourites and history follow, and a later save leaves the removed ones out.
TEST_F(FavWorker, EntriesFollowTheirChannelsChangesAndRemovals)
{
    ServerFavourites(kServerFavourites);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    QTemporaryDir dir;
    Wyn::QDeviceTreeWndHistory his(nullptr);
    OpenHistory(his, dir.filePath("198.51.100.1-admin--History.record"));
    const NodeTypeMask channel = worker->GetNodeTypeMask("10$1$0$1");
    ASSERT_EQ(0, his.AddHistory(channel, QStringLiteral("Lobby"), "10$1$0$1", 0, 1, 1));
    ASSERT_EQ(0, his.AddHistory(channel, QStringLiteral("Zone"), "20$3$0$1", 0, 3, 1));
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->childCount() == 2; }, 5000));
    ASSERT_EQ(QStringList({"Favourite", ".Gate", "..Lobby", "..Yard", ".Empty"}), Labels(fav.GetRootItem()));
    ASSERT_EQ(QStringList({"History", ".Lobby", ".Zone"}), Labels(his.GetRootItem()));

    // The store now names the lobby camera Reception, online.
    std::string renamed = kSmallOrg;
    const std::string lobby = "name=\"Lobby\"";
    renamed.replace(renamed.find(lobby), lobby.size(), "name=\"Reception\" status=\"1\"");
    std::vector<char> buffer(renamed.begin(), renamed.end());
    ASSERT_EQ(0, StoreOf(entity)->LoadBuffer(buffer.data(), int(buffer.size()), 0));
    OrgChange(2, "10$001$001");
    const QStringList favRenamed = {"Favourite", ".Gate", "..Reception", "..Yard", ".Empty"};
    EXPECT_TRUE(WaitUntil([&] { return Labels(fav.GetRootItem()) == favRenamed; }, 5000))
        << Labels(fav.GetRootItem()).join('|').toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] { return Labels(his.GetRootItem()) == QStringList({"History", ".Reception", ".Zone"}); }, 5000))
        << Labels(his.GetRootItem()).join('|').toStdString();
    for (Wyn::QDeviceTreeWnd* w : {static_cast<Wyn::QDeviceTreeWnd*>(&fav), static_cast<Wyn::QDeviceTreeWnd*>(&his)}) {
        TreeItem* entry = w->FindItem("10$1$0$1");
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(QStringLiteral("Reception"), entry->GetName());
        EXPECT_EQ(1, entry->GetStatus());
        EXPECT_TRUE(entry->GetTypeMask().Test(Wyn::KIND_CHANNEL));
    }

    // The gate device is removed: both its entries leave, the other device's stays.
    OrgChange(3, "10$001");
    EXPECT_TRUE(WaitUntil(
        [&] { return Labels(fav.GetRootItem()) == QStringList({"Favourite", ".Gate", ".Empty"}); }, 5000))
        << Labels(fav.GetRootItem()).join('|').toStdString();
    EXPECT_TRUE(
        WaitUntil([&] { return Labels(his.GetRootItem()) == QStringList({"History", ".Zone"}); }, 5000))
        << Labels(his.GetRootItem()).join('|').toStdString();
    EXPECT_EQ(nullptr, fav.FindItem("10$1$0$2"));

    // The operator's next save holds no entry of the removed device.
    fav.SetCurrentItem(fav.GetRootItem());
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdSave);
    ASSERT_TRUE(worker->WaitIdle(5000));
    EXPECT_EQ(std::string(kDecl) + "<Favourite version=\"311\" type=\"4\" />\n"
                                   "<Favourite id=\"12\" name=\"Gate\" type=\"1\" />\n"
                                   "<Favourite id=\"3\" name=\"Empty\" type=\"1\" />\n"
                                   "<Favourite id=\"13\" name=\"New Directory\" type=\"1\" />\n",
              worker->FavouritesText().str());
    fav.UnregisterTreeListener();
    his.UnregisterTreeListener();
}

TEST_F(FavWorker, TheRootsAreNamedInTheOperatorsLanguage)
{
    QTranslator zh;
    ASSERT_TRUE(
        zh.load(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_zh/UiDeviceTree_zh.qm")));
    QCoreApplication::installTranslator(&zh);
    QTemporaryDir dir;
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Open(fav);
    Wyn::QDeviceTreeWndHistory his(nullptr);
    OpenHistory(his, dir.filePath("zh.record"));
    EXPECT_TRUE(WaitUntil([&] { return fav.GetRootItem() != nullptr; }, 5000));
    QCoreApplication::removeTranslator(&zh);
    ASSERT_NE(nullptr, fav.GetRootItem());
    EXPECT_EQ(QString::fromUtf8("收藏夹"), fav.GetRootItem()->data(0));
    EXPECT_EQ(QStringLiteral("Favourite"), fav.GetRootItem()->GetName());
    EXPECT_EQ(QString::fromUtf8("历史记录"), his.GetRootItem()->data(0));
    fav.UnregisterTreeListener();
    his.UnregisterTreeListener();
}

TEST(FavouriteRulesDoc, HistoryDocumentOfNoEntriesIsItsHead)
{
    EXPECT_EQ(std::string(kDecl) + "<History version=\"311\" type=\"4\" />\n",
              Wyn::FavouriteRules::HistoryDocument(nullptr));
}

} // namespace
} // namespace treetest
