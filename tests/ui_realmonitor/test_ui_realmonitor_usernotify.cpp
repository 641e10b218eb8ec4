// The online-user dialog: the tree it builds, what it sends, what it refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <vector>

#include "../ui_common/KitTestEnv.h"
#include "ShareFakes.h"
#include "qbx/DStr.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"

using Wyn::QRealMonitorUserNotify;

namespace {

struct Sent {
    std::vector<Pavo::ShareVideoInfo> records;
    std::vector<int> users;
    QByteArray text;
};

class UserNotify : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&dlg, &QRealMonitorUserNotify::sgnVideoShareInfo,
                         [this](Pavo::ShareVideoInfo* r, int n, int* u, int m, const char* t) {
                             sent.push_back({std::vector<Pavo::ShareVideoInfo>(r, r + n), std::vector<int>(u, u + m),
                                             QByteArray(t)});
                         });
        dlg.LoadUserOrgTree(QString::fromStdString(sharetest::UserOrgDocument()));
        auto* records = new Pavo::ShareVideoInfo[2];
        qbx::DStr::strcpy_x(records[0].channelId, sizeof records[0].channelId, "1000001$1$0$1");
        records[0].shareParam2 = 2;
        records[0].shareParam3 = 7;
        records[0].shareParam5 = 99;
        qbx::DStr::strcpy_x(records[1].channelId, sizeof records[1].channelId, "1000001$1$0$2");
        records[1].shareParam4 = 3;
        dlg.SetShareVideoInfo(records, 2);
        dlg.show();
    }
    void setRemark(const QString& text) { dlg.DiscribeTextEdit->setPlainText(text); }
    void checkUser(int id) { dlg.UserItem(id)->setCheckState(0, Qt::Checked); }

    QRealMonitorUserNotify dlg;
    std::vector<Sent> sent;
};

// Who is online shows: an online user's picture is green, an offline user's
// grey, and the offline user's name is drawn dimmer than the online one's.
TEST_F(UserNotify, OnlineAndOfflineUsersLookApart)
{
    QTreeWidgetItem* online = dlg.UserItem(1002);
    QTreeWidgetItem* offline = dlg.UserItem(1003);
    ASSERT_TRUE(online && offline);
    const struct {
        QTreeWidgetItem* item;
        bool green;
    } cases[] = {{online, true}, {offline, false}};
    for (const auto& c : cases) {
        const QImage icon = c.item->icon(0).pixmap(16, 16).toImage();
        ASSERT_FALSE(icon.isNull()) << c.item->text(0).toStdString();
        const QColor at = icon.pixelColor(8, 5);
        EXPECT_EQ(c.green, at.green() > at.red() + 60) << c.item->text(0).toStdString() << " " << at.name().toStdString();
        EXPECT_GT(at.alpha(), 200) << c.item->text(0).toStdString();
    }
    // The names' brightest pixels: the offline one stays darker.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QImage shot = dlg.treeWidget->viewport()->grab().toImage();
    const auto brightest = [&](QTreeWidgetItem* item) {
        const QRect r = dlg.treeWidget->visualItemRect(item).adjusted(40, 2, 0, -2);
        int best = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right() && x < shot.width(); ++x)
                best = qMax(best, qGray(shot.pixel(x, y)));
        return best;
    };
    EXPECT_GT(brightest(online), brightest(offline) + 40);
}

TEST_F(UserNotify, TreeShowsUsersWithTheirOnlineState)
{
    QTreeWidgetItem* root = dlg.RootItem();
    ASSERT_EQ(1, dlg.treeWidget->topLevelItemCount());
    EXPECT_EQ(QStringLiteral("North Depot"), root->text(0));
    ASSERT_EQ(2, root->childCount());
    EXPECT_EQ(QStringLiteral("anna"), root->child(0)->text(0));
    EXPECT_EQ(QStringLiteral("Night Desk"), root->child(1)->text(0));
    ASSERT_EQ(2, root->child(1)->childCount());
    const struct {
        int id;
        const char* name;
        bool enabled;
    } users[] = {{1002, "anna", true}, {1003, "ben", false}, {1004, "cleo", true}};
    for (const auto& u : users) {
        QTreeWidgetItem* item = dlg.UserItem(u.id);
        ASSERT_NE(nullptr, item) << u.id;
        EXPECT_EQ(QString::fromLatin1(u.name), item->text(0));
        EXPECT_EQ(QString::fromLatin1(u.name), item->toolTip(0));
        EXPECT_EQ(u.enabled, !item->isDisabled()) << u.id;
        EXPECT_EQ(Qt::Unchecked, item->checkState(0));
    }
    // Organisation items carry no check box.
    EXPECT_FALSE(root->child(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(nullptr, dlg.UserItem(1005));
}

TEST_F(UserNotify, DocumentsThatGiveNoTree)
{
    const struct {
        const char* name;
        const char* xml;
        int children;
        const char* rootText;
    } cases[] = {
        {"not xml", "<UserOrgTree><Organization", 0, "North Depot"},
        {"no UserOrgTree", "<Users><User loginName=\"x\" status=\"1\" id=\"5\"/></Users>", 0, "North Depot"},
        {"empty UserOrgTree", "<UserOrgTree/>", 0, "North Depot"},
        {"first child no organisation",
         "<UserOrgTree><Group Name=\"G\"><User loginName=\"x\" status=\"1\" id=\"5\"/>"
         "</Group></UserOrgTree>",
         1, ""},
        {"two organisations",
         "<UserOrgTree><Organization Name=\"A\"><User loginName=\"a\" status=\"1\" id=\"7\"/>"
         "</Organization><Organization Name=\"B\"><User loginName=\"b\" status=\"1\" id=\"8\"/>"
         "</Organization></UserOrgTree>",
         1, "A"},
        {"unknown element hides its children",
         "<UserOrgTree><Organization Name=\"A\"><Team><User loginName=\"t\" "
         "status=\"1\" id=\"9\"/></Team></Organization></UserOrgTree>",
         0, "A"},
    };
    for (const auto& c : cases) {
        dlg.LoadUserOrgTree(QString::fromStdString(sharetest::UserOrgDocument()));
        dlg.LoadUserOrgTree(QString::fromUtf8(c.xml));
        EXPECT_EQ(c.children, dlg.RootItem()->childCount()) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.rootText), dlg.RootItem()->text(0)) << c.name;
        EXPECT_EQ(nullptr, dlg.UserItem(1002)) << c.name;
    }
    EXPECT_EQ(nullptr, dlg.UserItem(8));
    // Missing attributes: an offline user without name and id 0.
    dlg.LoadUserOrgTree(QStringLiteral("<UserOrgTree><Organization><User/></Organization></UserOrgTree>"));
    ASSERT_NE(nullptr, dlg.UserItem(0));
    EXPECT_TRUE(dlg.UserItem(0)->isDisabled());
}

TEST_F(UserNotify, SendsRecordsCheckedUsersAndRemark)
{
    checkUser(1002);
    checkUser(1004);
    setRemark(QString::fromUtf8("Tor 3, bitte prüfen"));
    QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ((std::vector<int>{1002, 1004}), sent[0].users);
    EXPECT_EQ(QByteArray("Tor 3, bitte pr\xc3\xbc"
                         "fen"),
              sent[0].text);
    ASSERT_EQ(2u, sent[0].records.size());
    EXPECT_STREQ("1000001$1$0$1", sent[0].records[0].channelId);
    EXPECT_EQ(2, sent[0].records[0].shareParam2);
    EXPECT_EQ(0, sent[0].records[0].shareParam3); // mobile and playback time are 0
    EXPECT_EQ(0, sent[0].records[0].shareParam5);
    EXPECT_EQ(3, sent[0].records[1].shareParam4);
    // Sent: marks and remark reset, hidden.
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Qt::Unchecked, dlg.UserItem(1002)->checkState(0));
    EXPECT_EQ(QRealMonitorUserNotify::HintText(), dlg.DiscribeTextEdit->toPlainText());
}

TEST_F(UserNotify, RemarkLengthAndEmptyRemark)
{
    const struct {
        QString remark;
        QStringList answers;
        QStringList boxes;
        bool sent;
        QByteArray text;
    } cases[] = {
        {QString(80, 'r'), {}, {}, true, QByteArray(80, 'r')},
        {QString(81, 'r'), {"ok"}, {"Remark's max length is 80"}, false, {}},
        {QString(), {"ok"}, {"Remark's is empty,are you sure send!"}, true, QByteArray()},
        {QStringLiteral("Max length is 80"), {"ok"}, {"Remark's is empty,are you sure send!"}, true, QByteArray()},
        {QString(), {"cancel"}, {"Remark's is empty,are you sure send!"}, false, {}},
    };
    for (const auto& c : cases) {
        sent.clear();
        dlg.show();
        checkUser(1004);
        setRemark(c.remark);
        kittest::MessageBoxAnswerer answers(c.answers);
        QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
        EXPECT_EQ(c.boxes, answers.Texts()) << c.remark.size();
        ASSERT_EQ(c.sent ? 1u : 0u, sent.size()) << c.remark.toStdString();
        if (c.sent) {
            EXPECT_EQ(c.text, sent[0].text);
        } else {
            // Refused: open, with marks and remark as they were.
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(Qt::Checked, dlg.UserItem(1004)->checkState(0));
            EXPECT_EQ(c.remark, dlg.DiscribeTextEdit->toPlainText());
            QTest::mouseClick(dlg.btnCancel, Qt::LeftButton);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(Qt::Unchecked, dlg.UserItem(1004)->checkState(0));
        }
    }
}

TEST_F(UserNotify, NoRecipientAndAUserWhoWentOffline)
{
    setRemark(QStringLiteral("x"));
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
        EXPECT_EQ(QStringList({"Please Choose One Onlineuser"}), answers.Texts());
    }
    checkUser(1004);
    dlg.SetUserState(1004, 2);
    EXPECT_EQ(Qt::Unchecked, dlg.UserItem(1004)->checkState(0));
    EXPECT_TRUE(dlg.UserItem(1004)->isDisabled());
    {
        kittest::MessageBoxAnswerer answers({"ok"});
        QTest::keyClick(&dlg, Qt::Key_Return);
        EXPECT_EQ(QStringList({"Please Choose One Onlineuser"}), answers.Texts());
    }
    EXPECT_TRUE(sent.empty());
    // Back online, and the keypad Enter sends.
    dlg.SetUserState(1003, 1);
    EXPECT_FALSE(dlg.UserItem(1003)->isDisabled());
    checkUser(1003);
    setRemark(QStringLiteral("x"));
    QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(std::vector<int>{1003}, sent[0].users);
    dlg.SetUserState(4711, 1); // nobody: nothing happens
}

TEST_F(UserNotify, HintLeavesOnFocusAndComesBackWhenEmpty)
{
    QTextEdit* edit = dlg.DiscribeTextEdit;
    EXPECT_EQ(QRealMonitorUserNotify::HintText(), edit->toPlainText());
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(edit, &in);
    EXPECT_EQ(QString(), edit->toPlainText());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(QRealMonitorUserNotify::HintText(), edit->toPlainText());
    edit->setPlainText(QStringLiteral("typed"));
    QApplication::sendEvent(edit, &in);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(QStringLiteral("typed"), edit->toPlainText());
}

TEST_F(UserNotify, RecordsTakenOverOnlyWhenThereAreSome)
{
    dlg.SetShareVideoInfo(nullptr, 3);
    dlg.SetShareVideoInfo(new Pavo::ShareVideoInfo[1], 0);
    ASSERT_EQ(2u, dlg.ShareVideoInfo().size());
    EXPECT_STREQ("1000001$1$0$2", dlg.ShareVideoInfo()[1].channelId);
}

} // namespace
