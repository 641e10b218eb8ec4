// A favourites window on the tree message worker of a client logged in to
// tolva-sim: the server's favourites fetched again and written to a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/ui_tree/FavWorkerFixture.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "ui/DeviceTree/QFavouriteBtnWnd.h"

namespace treetest {
namespace {

using Wyn::QFavouriteBtnWnd;

class FavSim : public SecondTreeSimFixture {};

TEST_F(FavSim, RefreshFetchesTheServersFavouritesAndExportWritesThem)
{
    // The organisation's answer reaches the worker, which shows favourites from now on.
    auto* group = new Pavo::GetGroupMsg;
    Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, group, worker);
    group->release();
    Wyn::QDeviceTreeWndFav fav(nullptr);
    fav.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, fav.InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0x7fff));
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() != nullptr; }, 20000));

    // A folder stored on the server comes back as the server's favourites.
    fav.SetCurrentItem(fav.GetRootItem());
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdSave);
    const QStringList stored = {"Favourite", ".New Directory"};
    ASSERT_TRUE(WaitUntil([&] { return fav.GetRootItem() && fav.GetRootItem()->GetId() == "Favourite"; }, 20000));
    EXPECT_EQ(stored, Labels(fav.GetRootItem()));

    // An unsaved folder: Refresh, answered with OK, shows what the server holds.
    fav.SetCurrentItem(fav.GetRootItem());
    fav.OnBtnClicked(QFavouriteBtnWnd::CmdAddDir);
    ASSERT_EQ(QStringList({"Favourite", ".New Directory", ".New Directory"}), Labels(fav.GetRootItem()));
    {
        Answerer answers({"ok"});
        fav.OnBtnClicked(QFavouriteBtnWnd::CmdRefresh);
        EXPECT_EQ(QStringList({"New change, do you want to quit save!"}), answers.texts);
    }
    EXPECT_TRUE(WaitUntil([&] { return Labels(fav.GetRootItem()) == stored; }, 20000))
        << Labels(fav.GetRootItem()).join('|').toStdString();
    EXPECT_FALSE(fav.IsFavouritesModified());

    // Export writes the server's favourites document.
    QTemporaryDir dir;
    const QString path = dir.filePath("favourites-export.xml");
    EXPECT_TRUE(fav.ExportFavourites(path.toStdString()));
    ASSERT_TRUE(worker->WaitIdle(20000));
    EXPECT_EQ(std::string(kDecl) + "<Favourite version=\"311\" type=\"4\" />\n"
                                   "<Favourite id=\"0\" name=\"New Directory\" type=\"1\" />\n",
              ReadFile(path));
    fav.UnregisterTreeListener();
}

} // namespace
} // namespace treetest
