// The alarm centre in the operator's window under Xvfb, the control loaded as
// tolva-page loads it and logged in to tolva-sim: alarms the simulator's alarm
// server reports, covered by schemes of levels 1 to 5, become rows of the
// list; a system event reaches its page; the page hears the alarm count at
// most every two seconds; a storm of 1000 alarms is listed whole.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <memory>

#include "PageMenu.h"
#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("alarm_centre_sim", "1600x900x24"));

const int kAlarmCentre = 6;
// The alarm types the schemes of levels 1 to 5 cover (305 for level 1, ...).
int TypeOfLevel(int level)
{
    return 304 + level;
}

template <typename Pred>
bool WaitFor(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void ClickAt(const QPoint& at)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// A scheme of one rule: the alarm type on a channel number of a device (by
// default channel 1 of the demo's reception camera), at that level.
std::string SchemeText(int id, const std::string& name, int level, int type, const std::string& device = "1000002",
                       int channel = 1, const std::string& other = "")
{
    const std::string sid = std::to_string(id), t = std::to_string(type);
    return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"1\" schemeName=\"" + name +
           "\"/><AlarmLink schemeID=\"" + sid + "\"><Todo><![CDATA[<AlarmConfig><Other>" + other +
           "<TimePeriod defaultlevel=\"" + std::to_string(level) +
           "\" divide=\"0\"/></Other></AlarmConfig>]]></Todo></AlarmLink><AlarmEnable schemeID=\"" + sid +
           "\" ruleID=\"0\"><Type><AlarmType type=\"" + t + "\" baseType=\"" + t + "\"/></Type><Object><Device id=\"" +
           device + "\"><Channel num=\"" + std::to_string(channel) + "\"/></Device></Object></AlarmEnable></Alarm>";
}

// The demo organisation with one checkpoint device (type code 5:1, device
// type 501) whose only checkpoint channel, number 1, is at position 0, and an
// encoder (type code 1:1) with a camera and seven alarm outputs, the third
// without the right to drive it.
std::string OrgWithCheckpoint()
{
    std::ifstream in(simtest::demoOrg(), std::ios::binary);
    std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string first = "<Device id=\"1000001\"/>";
    org.insert(org.find(first) + first.size(), "<Device id=\"2000001\"/><Device id=\"1000091\"/>");
    org.insert(org.find("</Devices>"),
               "<Device id=\"2000001\" type=\"327681\" name=\"Bridge Checkpoint\" manufacturer=\"Tolva\" "
               "model=\"TB-900\" ip=\"127.0.0.1\" port=\"37790\" user=\"admin\" status=\"1\" unitnum=\"1\" "
               "rights=\"1111111111111111\"><UnitNodes type=\"1\" index=\"0\" channelnum=\"1\" streamType=\"1\" "
               "subType=\"1\"><Channel id=\"2000001$1$0$1\" name=\"Lane 1\" status=\"1\" channelType=\"2\" "
               "rights=\"1111111111111111\" cameraType=\"1\"/></UnitNodes></Device>\n");
    std::string outputs;
    for (int n = 1; n <= 7; ++n)
        outputs += "<Channel id=\"1000091$4$0$" + std::to_string(n) + "\" name=\"Vault Out " + std::to_string(n) +
                   "\" status=\"1\" alarmType=\"1\" rights=\"" + (n == 3 ? "0000000000000000" : "1111111111111111") +
                   "\"/>";
    org.insert(org.find("</Devices>"),
               "<Device id=\"1000091\" type=\"65537\" name=\"Vault Encoder\" manufacturer=\"Tolva\" "
               "model=\"TH-816\" ip=\"127.0.0.1\" port=\"37788\" user=\"admin\" status=\"1\" unitnum=\"2\" "
               "rights=\"1111111111111111\"><UnitNodes type=\"1\" index=\"0\" channelnum=\"1\" streamType=\"1\" "
               "subType=\"1\"><Channel id=\"1000091$1$0$1\" name=\"Vault Camera\" status=\"1\" channelType=\"1\" "
               "rights=\"1111111111111111\" cameraType=\"1\"/></UnitNodes><UnitNodes type=\"4\" index=\"0\">" +
                   outputs + "</UnitNodes></Device>\n");
    return org;
}

// The checkpoint alarm the schemes cover: violation code 56 of the picture
// server, alarm type 327.
const int kCheckpointCode = 56, kCheckpointType = 327;

const QColor kPictureColours[6] = {QColor(220, 30, 30),  QColor(30, 200, 40),  QColor(30, 60, 220),
                                   QColor(230, 210, 20), QColor(200, 30, 200), QColor(20, 200, 210)};

// Answers GET of ".../000N.jpg" with a picture of colour N; counts the requests.
class PictureServer : public QTcpServer {
public:
    PictureServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QStringList paths;

private:
    void Answer(QTcpSocket* s)
    {
        const QList<QByteArray> words = s->readAll().split(' ');
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        paths << path;
        QByteArray body;
        const int n = path.endsWith(QLatin1String(".jpg")) ? path.mid(path.size() - 5, 1).toInt() : 0;
        if (n >= 1 && n <= 6) {
            QImage img(640, 480, QImage::Format_RGB32);
            img.fill(kPictureColours[n - 1]);
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
        }
        const QByteArray head = body.isEmpty() ? "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"
                                               : "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                                     QByteArray::number(body.size()) + "\r\n\r\n";
        s->write(head + body);
        s->disconnectFromHost();
    }
};

class AlarmCentreSim : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        const std::string org = config.filePath(QStringLiteral("org.xml")).toStdString();
        std::ofstream(org, std::ios::binary) << OrgWithCheckpoint();
        ASSERT_TRUE(sim.start({"--org", org, "--user", "admin", "--password", "s3cret"}) && sim.waitListening());
        for (int level = 1; level <= 5; ++level) {
            const std::string name = "Level" + std::to_string(level);
            const std::string path = config.filePath(QString::fromStdString(name + ".xml")).toStdString();
            std::ofstream(path, std::ios::binary) << SchemeText(6000 + level, name, level, TypeOfLevel(level));
            ASSERT_EQ("ok put=" + std::to_string(20 + level),
                      sim.command("schemes put " + std::to_string(20 + level) + " 1 1 " + name + " " + path));
        }
        // Checkpoint alarms of the checkpoint channel, at level 2, with their pictures shown.
        const std::string bay = config.filePath(QStringLiteral("Bay.xml")).toStdString();
        std::ofstream(bay, std::ios::binary)
            << SchemeText(6010, "Bay", 2, kCheckpointType, "2000001", 1, "<AutoShowPic value=\"1\"/>");
        ASSERT_EQ("ok put=30", sim.command("schemes put 30 1 1 Bay " + bay));
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(LogIn());
        ASSERT_EQ(canShow(kAlarmCentre), 1);
        QString error;
        ASSERT_TRUE(window->ClickMenu(QStringLiteral("Alarm centre"), &error)) << error.toStdString();
        ASSERT_TRUE(WaitFor([&] { return Centre() && Centre()->isVisible(); }, 30000));
        // The module the menu hid keeps its native windows on the X server until the event loop
        // sends what is queued: once more round it, so that a first click reaches the centre.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(100);
        CloseControl();
    }
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        events << Event{name, args.isEmpty() ? QVariant() : args.first(), clock.elapsed()};
        if (window)
            window->OnPageEvent(name, args);
    }
    QString Events() const override
    {
        QStringList out;
        for (const Event& e : events)
            out << e.name + QLatin1Char('(') + e.arg.toString() + QLatin1Char(')');
        return out.join(QLatin1Char(' '));
    }
    QWidget* Centre() const
    {
        for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmManageCtrl") == 0)
                return w;
        return nullptr;
    }
    // The alarm's detail window once it shows, or null after ms.
    QWidget* ShownDetail(int ms) const
    {
        QWidget* detail = nullptr;
        WaitFor(
            [&] {
                detail = Centre()->findChild<QWidget*>(QStringLiteral("QAlarmManageDetailInfoDlg"));
                return detail && detail->isVisible();
            },
            ms);
        return detail && detail->isVisible() ? detail : nullptr;
    }
    // The list of a page: 0 All, 1 to 5 the levels.
    QTableView* Table(int page) const
    {
        return Centre()->findChild<QTableView*>(QStringLiteral("m_tableAlarm%1").arg(page));
    }
    QTableView* SystemEvents() const
    {
        QWidget* page = Centre()->findChild<QWidget*>(QStringLiteral("m_pAlarmManageSystemEventDlg"));
        return page ? page->findChild<QTableView*>() : nullptr;
    }
    // The operator clicks the page's button.
    void ShowPage(int page)
    {
        QWidget* button = Centre()->findChild<QWidget*>(QStringLiteral("m_btnAlarmLevel%1").arg(page));
        ASSERT_NE(button, nullptr);
        ClickAt(button->mapToGlobal(button->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return Table(page)->isVisible(); }, 10000)) << page;
    }
    int Rows(int page) const { return Table(page)->model()->rowCount(); }
    // The query page, its table and its panel.
    QWidget* QueryPage() const { return Centre()->findChild<QWidget*>(QStringLiteral("m_pAlarmManageAlarmQueryDlg")); }
    QTableView* QueryTable() const { return QueryPage()->findChild<QTableView*>(QStringLiteral("m_tableAlarmQuery")); }
    QWidget* QueryPanel() const { return QueryPage()->findChild<QWidget*>(QStringLiteral("QQueryAlarmCtrl")); }
    // The operator ticks a channel of the panel's tree by its name.
    // Clicks the channel's tick box until it shows the state wanted.
    void CheckChannel(const QString& name, Qt::CheckState want = Qt::Checked)
    {
        QTreeView* tree = QueryPanel()->findChild<QTreeView*>();
        ASSERT_NE(tree, nullptr);
        QModelIndexList found;
        ASSERT_TRUE(WaitFor(
            [&] {
                tree->expandAll();
                found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
                return !found.isEmpty();
            },
            30000))
            << name.toStdString();
        const QModelIndex index = found.first();
        tree->scrollTo(index);
        QTest::qWait(100);
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.rect = tree->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        ClickAt(tree->viewport()->mapToGlobal(box.center()));
        ASSERT_TRUE(WaitFor([&] { return index.data(Qt::CheckStateRole).toInt() == want; }, 10000))
            << name.toStdString();
    }
    Qt::CheckState TickOf(const QString& name)
    {
        QTreeView* tree = QueryPanel()->findChild<QTreeView*>();
        const QModelIndexList found = tree ? tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                                  Qt::MatchExactly | Qt::MatchRecursive)
                                           : QModelIndexList();
        return found.isEmpty() ? Qt::PartiallyChecked : Qt::CheckState(found.first().data(Qt::CheckStateRole).toInt());
    }
    void Search()
    {
        // The panel's own search button (the tree's search box has one of the same name).
        QAbstractButton* search = nullptr;
        for (QAbstractButton* b : QueryPanel()->findChildren<QAbstractButton*>(QStringLiteral("m_btnSearch")))
            if (b->text() == QLatin1String("Search"))
                search = b;
        ASSERT_NE(search, nullptr);
        ClickAt(search->mapToGlobal(search->rect().center()));
    }
    // The operator goes to the last row of the query table, which scrolls it to the end.
    void ScrollQueryToEnd()
    {
        QTableView* table = QueryTable();
        ClickAt(table->viewport()->mapToGlobal(table->visualRect(table->model()->index(0, 3)).center()));
        ASSERT_TRUE(WaitFor([&] { return table->hasFocus(); }, 5000));
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+End")});
    }
    QString Cell(QTableView* view, int row, int column) const
    {
        return view->model()->index(row, column).data().toString();
    }
    std::string Report(int type, const std::string& id, int channel = 1)
    {
        return sim.command("peer ads-01 alarm 1000002 " + std::to_string(channel) + " " + std::to_string(type) + " " +
                           id);
    }
    QImage Shot(const QString& name)
    {
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name));
        return shot;
    }

    struct Event {
        QString name;
        QVariant arg;
        qint64 at;
    };
    QElapsedTimer clock;
    QList<Event> events;
};

TEST_F(AlarmCentreSim, ReportedAlarmsAndSystemEventsReachTheCentre)
{
    // Levels 1 to 5 in turn: newest first on All, each on its own level's page.
    for (int level = 1; level <= 5; ++level)
        ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(level), "L" + std::to_string(level)));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 5; }, 30000)) << Rows(0);
    for (int row = 0; row < 5; ++row) {
        const int level = 5 - row;
        EXPECT_EQ(Cell(Table(0), row, 0), QStringLiteral("%1-1").arg(level)) << row;
        EXPECT_EQ(Cell(Table(0), row, 1), QStringLiteral("Unprocessed")) << row;
        EXPECT_EQ(Cell(Table(0), row, 5), QStringLiteral("HQ Reception IPC")) << row;
        EXPECT_EQ(Cell(Table(0), row, 6), QStringLiteral("Reception Dome")) << row;
        EXPECT_EQ(Cell(Table(0), row, 7), QStringLiteral("Level %1").arg(level)) << row;
        EXPECT_EQ(Cell(Table(0), row, 8), QStringLiteral("L%1").arg(level)) << row;
        EXPECT_EQ(Centre()->findChild<QLabel*>(QStringLiteral("m_labelLevelNum%1").arg(level))->text(),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(Centre()->findChild<QLabel*>(QStringLiteral("m_labelLevelNum0"))->text(), QStringLiteral("5"));
    // Each level's page lists its own when the operator picks it.
    for (int level = 1; level <= 5; ++level) {
        ShowPage(level);
        ASSERT_TRUE(WaitFor([&] { return Rows(level) == 1; }, 10000)) << level;
        EXPECT_EQ(Cell(Table(level), 0, 0), QStringLiteral("%1-1").arg(level));
    }
    ShowPage(0);
    // A second alarm of level 3 is its page's second one.
    ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(3), "L3b"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 6; }, 30000));
    EXPECT_EQ(Cell(Table(0), 0, 0), QStringLiteral("3-2"));

    // The operator selects the newest row: its process icon (green) is drawn, the others' not.
    QTableView* all = Table(0);
    const QModelIndex operation = all->model()->index(0, 9), other = all->model()->index(1, 9);
    ClickAt(all->viewport()->mapToGlobal(all->visualRect(all->model()->index(0, 3)).center()));
    ASSERT_TRUE(WaitFor([&] { return all->selectionModel()->isRowSelected(0, QModelIndex()); }, 10000));
    QTest::qWait(300);
    const QImage shot = Shot(QStringLiteral("alarmlist.png"));
    auto at = [&](const QModelIndex& index) {
        const QPoint p = all->viewport()->mapTo(window.get(), all->visualRect(index).center() + QPoint(-2, -4));
        return shot.pixelColor(p * shot.devicePixelRatio());
    };
    const QColor icon = at(operation);
    EXPECT_LT(std::abs(icon.red() - 0x2E), 24) << icon.name().toStdString();
    EXPECT_LT(std::abs(icon.green() - 0xA0), 24) << icon.name().toStdString();
    EXPECT_LT(std::abs(icon.blue() - 0x43), 24) << icon.name().toStdString();
    EXPECT_NE(at(other).name(), icon.name());

    // The operator clicks the process icon, picks "Resolved", types the idea and confirms.
    ClickAt(all->viewport()->mapToGlobal(all->visualRect(operation).center()));
    QWidget* deal = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("QAlarmManageAlarmDealWithDlgEx") && w->isVisible())
                    deal = w;
            return deal != nullptr;
        },
        10000));
    // The skinned handling form: 500 x 300, its title band and dark body drawn, five radios in a column.
    EXPECT_EQ(deal->size(), QSize(500, 300));
    const char* const radioNames[] = {"m_radioUnProcess", "m_radioResolve", "m_radioPending", "m_radioSuggest",
                                      "m_radioIngored"};
    int radioTop = -1;
    for (const char* name : radioNames) {
        auto* radio = deal->findChild<QRadioButton*>(QLatin1String(name));
        ASSERT_NE(radio, nullptr) << name;
        EXPECT_TRUE(radio->isVisible()) << name;
        EXPECT_GT(radio->mapTo(deal, QPoint(0, 0)).y(), radioTop) << name;
        radioTop = radio->mapTo(deal, QPoint(0, 0)).y();
    }
    EXPECT_TRUE(deal->findChild<QRadioButton*>(QStringLiteral("m_radioUnProcess"))->isChecked());
    QTest::qWait(300);
    {
        const QImage form = deal->screen()->grabWindow(deal->winId()).toImage();
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(form.save(dir + QStringLiteral("/alarm-handling.png")));
        const qreal r = form.devicePixelRatio();
        ASSERT_EQ(form.size(), QSize(500, 300) * r);
        auto near = [](const QColor& c, int rgb) {
            return std::abs(c.red() - ((rgb >> 16) & 255)) < 12 && std::abs(c.green() - ((rgb >> 8) & 255)) < 12 &&
                   std::abs(c.blue() - (rgb & 255)) < 12;
        };
        const QColor band = form.pixelColor(QPoint(250, 12) * r), body = form.pixelColor(QPoint(8, 288) * r);
        EXPECT_TRUE(near(band, 0x1e6091)) << band.name().toStdString();
        EXPECT_TRUE(near(body, 0x2a3140)) << body.name().toStdString();
    }
    auto* resolve = deal->findChild<QRadioButton*>(QStringLiteral("m_radioResolve"));
    auto* idea = deal->findChild<QTextEdit*>(QStringLiteral("m_editIdea"));
    auto* ok = deal->findChild<QPushButton*>(QStringLiteral("m_btnOK"));
    ASSERT_TRUE(resolve && idea && ok);
    EXPECT_EQ(resolve->text(), QStringLiteral("Resolved"));
    ClickAt(resolve->mapToGlobal(resolve->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return resolve->isChecked(); }, 5000));
    ClickAt(idea->mapToGlobal(idea->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return idea->hasFocus(); }, 5000));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                  QStringLiteral("10"), QStringLiteral("checked")});
    ASSERT_TRUE(WaitFor([&] { return idea->toPlainText() == QLatin1String("checked"); }, 10000))
        << idea->toPlainText().toStdString();
    ClickAt(ok->mapToGlobal(ok->rect().center()));
    // One update at the alarm server: the alarm, the operator, the idea, state bit 2.
    std::string status;
    ASSERT_TRUE(WaitFor(
        [&] {
            status = sim.command("peer ads-01 alarm-status");
            return status.find("cuAlarmUpdate:1") != std::string::npos;
        },
        20000))
        << status;
    EXPECT_NE(status.find(" deal=2 last=L3b:"), std::string::npos) << status;
    EXPECT_EQ(status.substr(status.size() - 8), ":checked") << status;
    // Its answer turns the row to "Resolved" with the notice.
    ASSERT_TRUE(WaitFor([&] { return Cell(all, 0, 1) == QLatin1String("Resolved"); }, 20000))
        << Cell(all, 0, 1).toStdString();
    EXPECT_EQ(all->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    bool notice = false;
    EXPECT_TRUE(WaitFor(
        [&] {
            QWidget* popup = Centre()->findChild<QWidget*>(QStringLiteral("QNotifyDlg"));
            auto* text = popup ? popup->findChild<QTextEdit*>(QStringLiteral("label")) : nullptr;
            notice = popup && popup->isVisible() && text && text->toPlainText() == QLatin1String("Alarm processed.");
            return notice;
        },
        10000));
    Shot(QStringLiteral("alarmlist-resolved.png"));

    // An alarm no scheme covers, and one of a channel the organisation lacks: no row.
    ASSERT_EQ("ok alarm sent=1", Report(320, "U1"));
    ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(2), "U2", 9));
    // A system event of the device, and one of a type outside the system range.
    ASSERT_EQ("ok alarm sent=1", Report(1205, "S1", 0));
    ASSERT_EQ("ok alarm sent=1", Report(1300, "S2", 0));
    ASSERT_NE(SystemEvents(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return SystemEvents()->model()->rowCount() == 1; }, 30000))
        << SystemEvents()->model()->rowCount();
    EXPECT_EQ(Cell(SystemEvents(), 0, 3), QStringLiteral("1000002"));
    EXPECT_EQ(Cell(SystemEvents(), 0, 4), QStringLiteral("simulated alarm"));
    // The marker: a covered alarm after them is the next row.
    ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(1), "L1b"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 7; }, 30000));
    EXPECT_EQ(Cell(Table(0), 0, 0), QStringLiteral("1-2"));
    QTest::qWait(200);
    EXPECT_EQ(Rows(0), 7);
    EXPECT_EQ(SystemEvents()->model()->rowCount(), 1);
}

TEST_F(AlarmCentreSim, FiftyAlarmsInOneSecondGiveTheCountAtMostEveryTwoSeconds)
{
    clock.start();
    ASSERT_EQ("ok alarm-storm total=50",
              sim.command("peer ads-01 alarm-storm 1000002 1 " + std::to_string(TypeOfLevel(2)) + " 50 1"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 50; }, 60000)) << Rows(0);
    // The last count comes within a tick of the hub's two-second timer.
    auto counts = [&] {
        QList<Event> out;
        for (const Event& e : events)
            if (e.name == QLatin1String("UpdateAlarmCount"))
                out << e;
        return out;
    };
    ASSERT_TRUE(WaitFor([&] { return !counts().isEmpty() && counts().last().arg.toInt() == 50; }, 10000))
        << Events().toStdString();
    QTest::qWait(4500);
    const QList<Event> seen = counts();
    EXPECT_EQ(seen.last().arg.toInt(), 50);
    // A late tick may be followed by one on time: the bound is on the number of counts in
    // the time they span (the timer may fire up to 5% early), with a first tick up to half
    // a second late on a loaded machine. A timer of half the period still fails it.
    const qint64 span = seen.last().at - seen.first().at;
    EXPECT_LE(seen.size() - 1, (span + 500) / 1900) << span << " ms: " << Events().toStdString();
    EXPECT_GE(seen.size(), 1);
    // Each count comes with the sound switch.
    int sounds = 0;
    for (const Event& e : events)
        sounds += e.name == QLatin1String("EnbaleAlarmSound");
    EXPECT_EQ(sounds, seen.size());
}

TEST_F(AlarmCentreSim, AStormOf100ASecondFor10SecondsIsListedWhole)
{
    // The longest turn of the user-interface thread's event loop while the storm lasts.
    QElapsedTimer turn;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
    ASSERT_EQ("ok alarm-storm total=1000",
              sim.command("peer ads-01 alarm-storm 1000002 1 " + std::to_string(TypeOfLevel(4)) + " 100 10"));
    turn.start();
    tick.start(5);
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 1000; }, 120000)) << Rows(0);
    tick.stop();
    EXPECT_EQ(Cell(Table(0), 0, 0), QStringLiteral("4-1000"));
    EXPECT_EQ(Cell(Table(0), 0, 8), QStringLiteral("S1000"));
    EXPECT_EQ(Cell(Table(0), 999, 0), QStringLiteral("4-1"));
    ShowPage(4);
    ASSERT_TRUE(WaitFor([&] { return Rows(4) == 1000; }, 30000)) << Rows(4);
    // A measure, not a check: on a loaded machine one turn may still pass 50 ms.
    RecordProperty("longest_event_loop_turn_ms", int(longest));
    std::printf("longest event-loop turn during the storm: %lld ms\n", static_cast<long long>(longest));
}

TEST_F(AlarmCentreSim, CheckpointAlarmsReachTheListAndThePictureWindow)
{
    PictureServer pictures;
    ASSERT_TRUE(pictures.isListening());
    const std::string port = std::to_string(pictures.serverPort());
    ASSERT_EQ("ok dp-alarm sent=1",
              sim.command("peer pcs-01 dp-alarm 2000001 0 " + std::to_string(kCheckpointCode) + " " + port));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 1; }, 30000)) << Rows(0);
    EXPECT_EQ(Cell(Table(0), 0, 0), QStringLiteral("2-1"));
    EXPECT_EQ(Cell(Table(0), 0, 5), QStringLiteral("Bridge Checkpoint"));
    EXPECT_EQ(Cell(Table(0), 0, 6), QStringLiteral("Lane 1"));

    // The picture window opens with the alarm's plate and its six pictures from the server.
    QWidget* bay = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("QAlarmManageBayPicShowDlg") && w->isVisible())
                    bay = w;
            return bay != nullptr;
        },
        20000));
    EXPECT_EQ(bay->findChild<QLabel*>(QStringLiteral("m_labelCarNOValue"))->text(), QStringLiteral("A12345"));
    EXPECT_EQ(bay->findChild<QLabel*>(QStringLiteral("m_labelDesValue"))->toolTip(), QStringLiteral("Lane 1"));
    ASSERT_TRUE(WaitFor([&] { return pictures.paths.size() >= 6; }, 30000)) << pictures.paths.join(' ').toStdString();
    EXPECT_TRUE(pictures.paths.contains(QStringLiteral("/pictures/checkpoint/0001.jpg")))
        << pictures.paths.join(' ').toStdString();
    bay->move(0, 0);
    bay->raise();
    auto colourOf = [&](int n) {
        QWidget* view = bay->findChild<QWidget*>(QStringLiteral("m_webViewPic%1").arg(n));
        const QImage shot = bay->screen()->grabWindow(bay->winId()).toImage();
        const QPoint at = view->mapTo(bay, view->rect().center()) * shot.devicePixelRatio();
        return shot.pixelColor(at);
    };
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
               std::abs(a.blue() - b.blue()) < 24;
    };
    for (int n = 1; n <= 6; ++n) {
        QWidget* view = bay->findChild<QWidget*>(QStringLiteral("m_webViewPic%1").arg(n));
        ASSERT_NE(view, nullptr) << n;
        if (!view->isVisible())
            continue; // the window shows the first picture large and the others in a strip
        EXPECT_TRUE(WaitFor([&] { return near(colourOf(n), kPictureColours[n - 1]); }, 20000))
            << n << " " << colourOf(n).name().toStdString();
    }
    const QImage shot = bay->screen()->grabWindow(bay->winId()).toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/baypic-sim.png")));

    // A second checkpoint alarm waits in the queue; "Next" shows it.
    ASSERT_EQ("ok dp-alarm sent=1",
              sim.command("peer pcs-01 dp-alarm 2000001 0 " + std::to_string(kCheckpointCode) + " " + port));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 2; }, 30000)) << Rows(0);
    QLabel* queued = bay->findChild<QLabel*>(QStringLiteral("m_labelNumValue"));
    ASSERT_TRUE(WaitFor([&] { return queued->text() == QLatin1String("1"); }, 10000)) << queued->text().toStdString();
    QWidget* next = bay->findChild<QWidget*>(QStringLiteral("m_btnNext"));
    ClickAt(next->mapToGlobal(next->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return queued->text() == QLatin1String("0"); }, 10000)) << queued->text().toStdString();

    // A checkpoint alarm of a position the device lacks, and of a code without alarm type: no row.
    ASSERT_EQ("ok dp-alarm sent=1", sim.command("peer pcs-01 dp-alarm 2000001 5 " + std::to_string(kCheckpointCode)));
    ASSERT_EQ("ok dp-alarm sent=1", sim.command("peer pcs-01 dp-alarm 2000001 0 99"));
    QTest::qWait(500);
    EXPECT_EQ(Rows(0), 2);
}

TEST_F(AlarmCentreSim, PauseKeepsTheNewestHundredAndAPageDropsItsOldestPastAThousand)
{
    // The operator pauses the list; 101 alarms arrive.
    QWidget* pause = Centre()->findChild<QWidget*>(QStringLiteral("m_chbPauseRefresh"));
    QLabel* waiting = Centre()->findChild<QLabel*>(QStringLiteral("m_labelPauseNum"));
    ASSERT_TRUE(pause && waiting);
    ClickAt(pause->mapToGlobal(pause->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return pause->property("checked").toBool(); }, 10000));
    ASSERT_EQ("ok alarm-storm total=101",
              sim.command("peer ads-01 alarm-storm 1000002 1 " + std::to_string(TypeOfLevel(2)) + " 101 1"));
    ASSERT_TRUE(WaitFor([&] { return waiting->text() == QLatin1String("99+"); }, 30000))
        << waiting->text().toStdString();
    QTest::qWait(300);
    EXPECT_EQ(Rows(0), 0);
    // Resuming lists the newest hundred, oldest first: the newest on top.
    ClickAt(pause->mapToGlobal(pause->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 100; }, 30000)) << Rows(0);
    EXPECT_EQ(Cell(Table(0), 0, 8), QStringLiteral("S101"));
    EXPECT_EQ(Cell(Table(0), 99, 8), QStringLiteral("S2"));

    // 1001 alarms of level 3: its page keeps the newest thousand, All loses the same oldest one.
    ASSERT_EQ("ok alarm-storm total=1001",
              sim.command("peer ads-01 alarm-storm 1000002 1 " + std::to_string(TypeOfLevel(3)) + " 143 7"));
    ASSERT_TRUE(WaitFor([&] { return Cell(Table(0), 0, 0) == QLatin1String("3-1001"); }, 120000))
        << Cell(Table(0), 0, 0).toStdString();
    EXPECT_EQ(Rows(0), 1100);
    ShowPage(3);
    ASSERT_TRUE(WaitFor([&] { return Rows(3) == 1000; }, 30000)) << Rows(3);
    EXPECT_EQ(Cell(Table(3), 0, 8), QStringLiteral("S1001"));
    EXPECT_EQ(Cell(Table(3), 999, 8), QStringLiteral("S2"));
    for (int row = 0; row < Rows(0); ++row)
        ASSERT_FALSE(Cell(Table(0), row, 8) == QLatin1String("S1") && Cell(Table(0), row, 0).startsWith('3')) << row;
}

TEST_F(AlarmCentreSim, SystemEventsShowTheirTypesAndDetails)
{
    const struct {
        int type;
        const char* detail;
        const char* type_text;
        const char* shown;
    } cases[] = {
        {1201, "1,70,2,65", "High temperature alarm", "CPU No.1 70percent CPU No.2 65percent "},
        {1202, "d3,degraded", nullptr, "Disk(d3)the type isdegraded"},
        {1203, "srv1,srv2", nullptr, "server(srv1)auto migrate to host server(srv2)"},
        {1204, "srv1,srv2", nullptr, "server(srv1)manual migrate to host server(srv2)"},
        {1205, "srv1,2,4", nullptr, "server(srv1)status fromRunningtoOffline"},
        {1206, "x", nullptr, "Master to backup"},
        {1207, "x", nullptr, "Backup to master"},
        {1208, "x", nullptr, "Backup abnormal"},
        {1209, "x", nullptr, "Backup normal"},
    };
    int sent = 0;
    for (const auto& c : cases) {
        ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 0 " + std::to_string(c.type) + " E" +
                                                 std::to_string(c.type) + " " + c.detail));
        ++sent;
        // One at a time, so that each is the newest row when it is checked.
        ASSERT_TRUE(WaitFor([&] { return SystemEvents()->model()->rowCount() == sent; }, 30000)) << c.type;
        EXPECT_EQ(Cell(SystemEvents(), 0, 4), QString::fromUtf8(c.shown)) << c.type;
        if (c.type_text) {
            EXPECT_EQ(Cell(SystemEvents(), 0, 2), QString::fromUtf8(c.type_text)) << c.type;
        }
    }
    // A type outside the system range is no system event, and no alarm either.
    ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 0 1300 E1300 raw"));
    ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 0 1201 E1201b 1"));
    ASSERT_TRUE(WaitFor([&] { return SystemEvents()->model()->rowCount() == sent + 1; }, 30000));
    EXPECT_EQ(Cell(SystemEvents(), 0, 4), QStringLiteral("1"));
    EXPECT_EQ(Rows(0), 0);
}

// The centre reads its settings from the control's folder when the login
// completes; there "Localcfg.ini" keeps three system events.
class AlarmCentreSimThreeEvents : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        ini.setFileName(testkit::ProcessControlFolder().FilePath(QStringLiteral("Localcfg.ini")));
        existed = ini.exists();
        if (existed && ini.open(QIODevice::ReadOnly)) {
            original = ini.readAll();
            ini.close();
        }
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(original + "\n[SystemEvent]\nmaxcount=3\n");
        ini.close();
        AlarmCentreSim::SetUp();
    }
    void TearDown() override
    {
        AlarmCentreSim::TearDown();
        if (!existed) {
            ini.remove();
        } else if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            ini.write(original);
            ini.close();
        }
    }
    QFile ini;
    bool existed = false;
    QByteArray original;
};

TEST_F(AlarmCentreSimThreeEvents, TheFourthSystemEventDropsTheOldestAndTheNumbersGoOn)
{
    auto* tabs = Centre()->findChild<QWidget*>(QStringLiteral("m_pAlarmManageBtnControlDlg"))->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ClickAt(tabs->mapToGlobal(tabs->tabRect(2).center()));
    ASSERT_TRUE(WaitFor([&] { return SystemEvents() && SystemEvents()->isVisible(); }, 10000));
    const int types[] = {1206, 1207, 1208, 1209};
    for (int n = 1; n <= 4; ++n) {
        const std::string type = std::to_string(types[n - 1]);
        ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 0 " + type + " E" + type + " x"));
        // The newest on top with the next number; never more than three rows.
        ASSERT_TRUE(WaitFor([&] { return Cell(SystemEvents(), 0, 0) == QString::number(n); }, 30000))
            << n << " " << Cell(SystemEvents(), 0, 0).toStdString();
        EXPECT_EQ(SystemEvents()->model()->rowCount(), std::min(n, 3)) << n;
    }
    QTest::qWait(300);
    ASSERT_EQ(SystemEvents()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(SystemEvents(), 0, 4), QStringLiteral("Backup normal"));
    EXPECT_EQ(Cell(SystemEvents(), 1, 0), QStringLiteral("3"));
    EXPECT_EQ(Cell(SystemEvents(), 2, 0), QStringLiteral("2"));
    EXPECT_EQ(Cell(SystemEvents(), 2, 4), QStringLiteral("Backup to master"));
    Shot(QStringLiteral("systemevents-three.png"));
}

TEST_F(AlarmCentreSim, QueryPageSearchesStoredAlarmsPageByPage)
{
    // The operator opens the query page from the button bar.
    auto* tabs = Centre()->findChild<QWidget*>(QStringLiteral("m_pAlarmManageBtnControlDlg"))->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ClickAt(tabs->mapToGlobal(tabs->tabRect(1).center()));
    ASSERT_TRUE(WaitFor([&] { return QueryPage()->isVisible(); }, 10000));
    // Stored alarms of the panel's first alarm type: 1200 of the reception camera, 3 of the hall.
    auto* types = QueryPanel()->findChild<QComboBox*>();
    ASSERT_NE(types, nullptr);
    const int type = types->currentData(Qt::UserRole).toInt();
    ASSERT_GT(type, 0);
    ASSERT_EQ("ok alarm-storm total=1200",
              sim.command("peer ads-01 alarm-storm 1000002 1 " + std::to_string(type) + " 600 2"));
    std::string stored;
    ASSERT_TRUE(WaitFor(
        [&] {
            stored = sim.command("peer ads-01 alarm-status");
            return stored.rfind("ok alarms=1200 ", 0) == 0;
        },
        30000))
        << stored;
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ("ok alarm sent=1",
                  sim.command("peer ads-01 alarm 1000011 0 " + std::to_string(type) + " H" + std::to_string(i)));

    // One channel of 1200: 500 rows, then 1000 and 1200 as the operator reaches the end.
    ASSERT_NO_FATAL_FAILURE(CheckChannel(QStringLiteral("Reception Dome")));
    Search();
    QTableView* table = QueryTable();
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 500; }, 30000)) << table->model()->rowCount();
    QTest::qWait(300);
    EXPECT_EQ(table->model()->rowCount(), 500);
    EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Unprocessed"));
    EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("occurred"));
    EXPECT_EQ(Cell(table, 0, 5), QStringLiteral("HQ Reception IPC"));
    EXPECT_EQ(Cell(table, 0, 6), QStringLiteral("Reception Dome"));
    EXPECT_EQ(Cell(table, 499, 0), QStringLiteral("500"));
    const QImage shot = Shot(QStringLiteral("query.png"));
    // The first row's sequence cell is drawn inside the table: its "1" in light pixels on
    // the cell's dark ground.
    ASSERT_FALSE(shot.isNull());
    const QRect cell =
        table->visualRect(table->model()->index(0, 0)).translated(table->viewport()->mapTo(window.get(), QPoint(0, 0)));
    ASSERT_TRUE(shot.rect().contains(cell)) << cell.x() << "," << cell.y();
    int dark = 0, light = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            dark += grey < 110;
            light += grey > 180;
        }
    EXPECT_GE(light, 4) << "no text in the first cell";
    EXPECT_GT(dark, light) << "the cell is not drawn on its ground";
    ASSERT_NO_FATAL_FAILURE(ScrollQueryToEnd());
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 1000; }, 30000)) << table->model()->rowCount();
    ASSERT_NO_FATAL_FAILURE(ScrollQueryToEnd());
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 1200; }, 30000)) << table->model()->rowCount();
    EXPECT_EQ(Cell(table, 1199, 0), QStringLiteral("1200"));
    Shot(QStringLiteral("query-1200.png"));

    // A partial page moves on to the next channel at once; an empty channel has its notice.
    // The answered channel's tick went with its answer.
    EXPECT_EQ(Qt::Unchecked, TickOf(QStringLiteral("Reception Dome")));
    ASSERT_NO_FATAL_FAILURE(CheckChannel(QStringLiteral("大厅")));
    ASSERT_NO_FATAL_FAILURE(CheckChannel(QStringLiteral("Main Entrance")));
    ASSERT_NO_FATAL_FAILURE(CheckChannel(QStringLiteral("Vault Camera")));
    Search();
    ASSERT_TRUE(WaitFor([&] { return table->model()->rowCount() == 3; }, 30000)) << table->model()->rowCount();
    // The two channels without alarms are told in one notice, a line each, as news.
    QWidget* popup = QueryPage()->findChild<QWidget*>(QStringLiteral("QNotifyDlg"));
    ASSERT_NE(popup, nullptr);
    auto* text = popup->findChild<QTextEdit*>(QStringLiteral("label"));
    auto* title = popup->findChild<QLabel*>(QStringLiteral("m_labelTitle"));
    ASSERT_TRUE(text && title);
    const QStringList lines{QStringLiteral("Channel Main Entrance: no alarms."),
                            QStringLiteral("Channel Vault Camera: no alarms.")};
    EXPECT_TRUE(WaitFor(
        [&] {
            QStringList shown = text->toPlainText().split(QLatin1Char('\n'));
            shown.sort();
            return popup->isVisible() && shown == lines;
        },
        30000))
        << text->toPlainText().toStdString();
    EXPECT_EQ(title->text(), QStringLiteral("Notice"));
    EXPECT_EQ(Cell(table, 0, 6), QStringLiteral("大厅"));
    Shot(QStringLiteral("query-notice.png"));
    // It sinks in its own time with no notice after it.
    EXPECT_TRUE(WaitFor([&] { return !popup->isVisible(); }, 10000))
        << popup->geometry().x() << "," << popup->geometry().y() << " " << popup->width() << "x" << popup->height()
        << " cursor " << QCursor::pos().x() << "," << QCursor::pos().y();

    // The operator handles the second row from its process icon: one update at the alarm server, the row follows.
    const QModelIndex operation = table->model()->index(1, 7);
    ClickAt(table->viewport()->mapToGlobal(table->visualRect(table->model()->index(1, 3)).center()));
    ASSERT_TRUE(WaitFor([&] { return table->selectionModel()->isRowSelected(1, QModelIndex()); }, 10000));
    QTest::qWait(200);
    ClickAt(table->viewport()->mapToGlobal(table->visualRect(operation).center()));
    QWidget* deal = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QWidget* w : QueryPage()->findChildren<QWidget*>(QStringLiteral("QAlarmManageAlarmDealWithDlgEx")))
                if (w->isVisible())
                    deal = w;
            return deal != nullptr;
        },
        10000));
    auto* ignored = deal->findChild<QRadioButton*>(QStringLiteral("m_radioIngored"));
    auto* idea = deal->findChild<QTextEdit*>(QStringLiteral("m_editIdea"));
    auto* ok = deal->findChild<QPushButton*>(QStringLiteral("m_btnOK"));
    ASSERT_TRUE(ignored && idea && ok);
    ClickAt(ignored->mapToGlobal(ignored->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return ignored->isChecked(); }, 5000));
    ClickAt(idea->mapToGlobal(idea->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return idea->hasFocus(); }, 5000));
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                  QStringLiteral("10"), QStringLiteral("stored")});
    ASSERT_TRUE(WaitFor([&] { return idea->toPlainText() == QLatin1String("stored"); }, 10000));
    ClickAt(ok->mapToGlobal(ok->rect().center()));
    std::string status;
    ASSERT_TRUE(WaitFor(
        [&] {
            status = sim.command("peer ads-01 alarm-status");
            return status.find("cuAlarmUpdate:1") != std::string::npos;
        },
        20000))
        << status;
    EXPECT_NE(status.find(" deal=8 last=H2:"), std::string::npos) << status;
    EXPECT_EQ(status.substr(status.size() - 7), ":stored") << status;
    ASSERT_TRUE(WaitFor([&] { return Cell(table, 1, 1) == QLatin1String("Ignored"); }, 20000))
        << Cell(table, 1, 1).toStdString();
    EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Unprocessed"));

    // Each channel of that search was unticked by its answer; the operator ticks one again.
    for (const char* name : {"大厅", "Main Entrance", "Vault Camera"})
        EXPECT_EQ(Qt::Unchecked, TickOf(QString::fromUtf8(name))) << name;
    ASSERT_NO_FATAL_FAILURE(CheckChannel(QStringLiteral("Main Entrance")));
    // A notice of a search goes with the module when the operator leaves it.
    Search();
    ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }, 30000));
    QString error;
    ASSERT_TRUE(window->ClickMenu(QStringLiteral("Live view"), &error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return !Centre()->isVisible(); }, 30000));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(AlarmCentreSim, OutputListOfADeviceSwitchesAnOutput)
{
    auto* tabs = Centre()->findChild<QWidget*>(QStringLiteral("m_pAlarmManageBtnControlDlg"))->findChild<QTabBar*>();
    ClickAt(tabs->mapToGlobal(tabs->tabRect(1).center()));
    ASSERT_TRUE(WaitFor([&] { return QueryPage()->isVisible(); }, 10000));
    QTreeView* tree = QueryPanel()->findChild<QTreeView*>();
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            tree->expandAll();
            found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Vault Encoder"),
                                         1, Qt::MatchExactly | Qt::MatchRecursive);
            return !found.isEmpty();
        },
        30000));
    // Only the path to the device open, so that its row stands on the screen however large the demo.
    tree->collapseAll();
    for (QModelIndex up = found.first().parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(found.first());
    QTest::qWait(100);
    const int before = std::atoi(sim.command("ptz").c_str() + std::strlen("ok ptz count="));

    // The operator right-clicks the host, picks "More...", then closes "Vault Out 2" in the list.
    QStringList listed, choices;
    QString cellAfter;
    int step = 0;
    QTimer driver;
    // A popup or dialog is clicked once the X server shows it: a click sent before that may
    // reach the window under it, which closes the menu.
    auto exposed = [](QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); };
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (step == 0) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !exposed(menu))
                return;
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("More...")) {
                    step = 1;
                    ClickAt(menu->mapToGlobal(menu->actionGeometry(a).center()));
                }
            return;
        }
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("QAlarmManageAlarmOutListDlg") || !exposed(dialog))
            return;
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
        QAbstractItemModel* model = table->model();
        if (step == 1) {
            for (int row = 0; row < model->rowCount(); ++row)
                listed << model->index(row, 1).data().toString();
            step = 2;
            ClickAt(table->viewport()->mapToGlobal(table->visualRect(model->index(1, 2)).center()));
        } else if (step == 2) {
            QWidget* cell = table->indexWidget(model->index(1, 2));
            if (!cell)
                return;
            auto* combo = cell->findChild<QComboBox*>();
            for (int i = 0; i < combo->count(); ++i)
                choices << combo->itemText(i);
            combo->setCurrentIndex(1);
            step = 3;
            QWidget* ok = cell->findChild<QPushButton*>(QStringLiteral("OperationButton"));
            ClickAt(ok->mapToGlobal(ok->rect().center()));
        } else if (step == 3 && !table->indexWidget(model->index(1, 2))) {
            cellAfter = model->index(1, 2).data().toString();
            step = 4;
            QWidget* ok = dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"));
            ClickAt(ok->mapToGlobal(ok->rect().center()));
        }
    });
    driver.start(100);
    // Nothing left open holds the test; the timer goes with it, so that it closes nothing of a
    // later test in this process.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    closer.start(60000);
    const QRect rect = tree->visualRect(found.first());
    const QPoint at = tree->viewport()->mapToGlobal(rect.center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(WaitFor([&] { return step == 4 && !QApplication::activeModalWidget(); }, 60000)) << step;
    driver.stop();
    // Every output of the device is listed, also the one the organisation records no right for.
    EXPECT_EQ(listed, QStringList({"Vault Out 1", "Vault Out 2", "Vault Out 3", "Vault Out 4", "Vault Out 5",
                                   "Vault Out 6", "Vault Out 7"}));
    EXPECT_EQ(choices, QStringList({"Open", "Close"}));
    EXPECT_EQ(cellAfter, QStringLiteral("Close"));
    // The output control reached the platform with state 2 (close).
    std::string line;
    ASSERT_TRUE(WaitFor(
        [&] {
            line = sim.command("ptz");
            return std::atoi(line.c_str() + std::strlen("ok ptz count=")) > before;
        },
        20000))
        << line;
    line = sim.command("ptz get " + std::to_string(before));
    EXPECT_NE(line.find("cuControlOut output=1000091$2 command=2"), std::string::npos) << line;
}

} // namespace

namespace {

// A picture file as the picture side stores it: JPEG bytes, an event block
// and the picture length as 8 decimal characters.
QByteArray IvsPictureFile(const QColor& colour, QByteArray* jpeg)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer(jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return *jpeg + QByteArray(24, '\x02') + QByteArray::number(jpeg->size()).rightJustified(8, '0');
}

QString FtpPictureFolder()
{
    QString media = qEnvironmentVariable("TOLVA_MEDIA_CACHE");
    if (media.isEmpty())
        media = QDir::tempPath() + QStringLiteral("/tolva-media-%1").arg(getuid());
    return media + QStringLiteral("/ftp/pictures/1/ivs");
}

TEST_F(AlarmCentreSim, DoubleClickOpensTheDetailWindowWithTheIvsPictureOverFtp)
{
    const QString id = QStringLiteral("IVS%1").arg(QCoreApplication::applicationPid());
    const QString folder = FtpPictureFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString served = folder + QLatin1Char('/') + id + QStringLiteral(".jpg");
    QByteArray jpeg;
    {
        QFile f(served);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(IvsPictureFile(QColor(30, 170, 60), &jpeg));
    }
    struct Cleanup {
        QString file;
        ~Cleanup()
        {
            QFile::remove(file);
            QDir(QDir::current().filePath(QStringLiteral("IVSPicture"))).removeRecursively();
        }
    } cleanup{served};
    QDir(QDir::current().filePath(QStringLiteral("IVSPicture"))).removeRecursively();

    // An intelligent-video alarm (type 305) whose description names its picture.
    ASSERT_EQ("ok alarm sent=1",
              sim.command("peer ads-01 alarm 1000002 1 305 " + id.toStdString() + " ivs/" + id.toStdString() + ".jpg"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 1; }, 30000)) << Rows(0);
    QTableView* all = Table(0);
    const QPoint row = all->viewport()->mapToGlobal(all->visualRect(all->model()->index(0, 3)).center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(row.x()), QString::number(row.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QWidget* detail = ShownDetail(20000);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detail));
    auto* pictureRadio = detail->findChild<QAbstractButton*>(QStringLiteral("m_pRadioPictureShow"));
    ASSERT_NE(pictureRadio, nullptr);
    QTest::qWait(300);
    // On the radio's indicator: the button reaches beyond its text.
    ClickAt(pictureRadio->mapToGlobal(QPoint(8, pictureRadio->height() / 2)));
    QWidget* pane = detail->findChild<QWidget*>(QStringLiteral("m_pAlarmManagePicShowDlg"));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pane->isVisible(); }, 10000));
    auto* save = pane->findChild<QPushButton*>(QStringLiteral("m_btnSave"));
    auto* rule = pane->findChild<QAbstractButton*>(QStringLiteral("m_cbxRule"));
    ASSERT_TRUE(save && rule);
    ASSERT_TRUE(WaitFor([&] { return save->isEnabled(); }, 30000)) << "the picture did not arrive";
    EXPECT_TRUE(rule->isChecked());
    QTest::qWait(300);

    const QImage shot = detail->screen()->grabWindow(detail->winId()).toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/ivspicture.png")));
    auto* label = pane->findChild<QLabel*>(QStringLiteral("m_labelPic"));
    ASSERT_NE(label, nullptr);
    const QPoint centre = label->mapTo(detail, label->rect().center());
    const QColor seen = shot.pixelColor(centre * shot.devicePixelRatio());
    EXPECT_NEAR(seen.red(), 30, 30) << seen.name().toStdString();
    EXPECT_NEAR(seen.green(), 170, 30) << seen.name().toStdString();
    EXPECT_NEAR(seen.blue(), 60, 30) << seen.name().toStdString();

    // The downloaded copy lies under the working folder's IVSPicture; the base page names the alarm.
    const QStringList local =
        QDir(QDir::current().filePath(QStringLiteral("IVSPicture"))).entryList({QStringLiteral("*.jpg")});
    ASSERT_EQ(local.size(), 1) << local.join(' ').toStdString();
    QFile copy(QDir::current().filePath(QStringLiteral("IVSPicture/") + local.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile original(served);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());

    auto* close = detail->findChild<QPushButton*>(QStringLiteral("m_btnClose"));
    ASSERT_NE(close, nullptr);
    close->click();
    ASSERT_TRUE(WaitFor([&] { return !detail->isVisible(); }, 10000));

    // A second alarm whose picture the server lacks has the failure notice.
    ASSERT_EQ("ok alarm sent=1", sim.command("peer ads-01 alarm 1000002 1 305 " + id.toStdString() + "b ivs/missing-" +
                                             id.toStdString() + ".jpg"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 2; }, 30000)) << Rows(0);
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(row.x()), QString::number(row.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    EXPECT_TRUE(WaitFor(
        [&] {
            QWidget* popup = pane->findChild<QWidget*>(QStringLiteral("QNotifyDlg"));
            auto* text = popup ? popup->findChild<QTextEdit*>(QStringLiteral("label")) : nullptr;
            return popup && popup->isVisible() && text &&
                   text->toPlainText().contains(QStringLiteral("Failed to download the IVS alarm picture."));
        },
        30000));
    EXPECT_FALSE(save->isEnabled());
}

} // namespace

namespace {

// The alarm's record files (the simulator's recordings of an alarm) are
// listed with their record-type texts and one plays in the playback pane.
// The operator comes back to the centre and double clicks a row at once: the list's next tick
// passes between the first press and the double click (the window system folds the second
// press into the double click), and the rows under the pointer stay the ones pressed.
TEST_F(AlarmCentreSim, ADoubleClickRightAfterTheListShowsAgainOpensTheDetailWindow)
{
    ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(2), "BACK1"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 1; }, 30000)) << Rows(0);
    QString error;
    ASSERT_TRUE(window->ClickMenu(QStringLiteral("Live view"), &error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return !Centre()->isVisible(); }, 30000));
    ASSERT_TRUE(window->ClickMenu(QStringLiteral("Alarm centre"), &error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return Centre()->isVisible(); }, 30000));
    QTableView* all = Table(0);
    QWidget* list = all->parentWidget();
    while (list && qstrcmp(list->metaObject()->className(), "Wyn::QAlarmManageAlarmShowDlg") != 0)
        list = list->parentWidget();
    ASSERT_NE(list, nullptr);
    QTimer* tick = nullptr;
    for (QTimer* t : list->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (t->isActive() && t->interval() == 1000)
            tick = t;
    ASSERT_NE(tick, nullptr);
    ASSERT_EQ(Rows(0), 1);
    const QPoint at = all->visualRect(all->model()->index(0, 3)).center();
    QTest::mousePress(all->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(all->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QSignalSpy ticked(tick, &QTimer::timeout);
    ASSERT_TRUE(ticked.wait(5000));
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, all->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(all->viewport(), &twice);
    QTest::mouseRelease(all->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QWidget* detail = ShownDetail(10000);
    EXPECT_NE(detail, nullptr);
}

TEST_F(AlarmCentreSim, DetailWindowListsTheAlarmsRecordFilesAndPlaysOne)
{
    ASSERT_EQ("ok alarm sent=1", Report(TypeOfLevel(2), "REC1"));
    ASSERT_TRUE(WaitFor([&] { return Rows(0) == 1; }, 30000)) << Rows(0);
    QTableView* all = Table(0);
    const QPoint row = all->viewport()->mapToGlobal(all->visualRect(all->model()->index(0, 3)).center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(row.x()), QString::number(row.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QWidget* detail = ShownDetail(20000);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detail));
    QTest::qWait(300);
    auto* recordRadio = detail->findChild<QAbstractButton*>(QStringLiteral("m_radioRecordInfo"));
    auto* records = detail->findChild<QTableView*>(QStringLiteral("m_listRecordInfo"));
    ASSERT_TRUE(recordRadio && records);
    ClickAt(recordRadio->mapToGlobal(QPoint(8, recordRadio->height() / 2)));
    ASSERT_TRUE(WaitFor([&] { return records->isVisible() && records->model()->rowCount() == 2; }, 30000))
        << records->model()->rowCount();
    EXPECT_EQ(Cell(records, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(records, 0, 4), QStringLiteral("Alarm Record"));
    EXPECT_EQ(Cell(records, 1, 0), QStringLiteral("2"));

    records->scrollTo(records->model()->index(0, 2));
    QApplication::processEvents();
    const QPoint file = records->viewport()->mapToGlobal(records->visualRect(records->model()->index(0, 2)).center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(file.x()), QString::number(file.y()),
                       QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                       QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QWidget* grid = detail->findChild<QWidget*>(QStringLiteral("m_pSmartWnd"));
    auto* box = detail->findChild<QAbstractButton*>(QStringLiteral("m_pcbxPlayPause"));
    ASSERT_TRUE(grid && box);
    ASSERT_TRUE(WaitFor([&] { return box->isChecked(); }, 20000)) << "the file did not start";
    // The simulator's recording: left half red, right half blue.
    QWidget* surface = grid->findChild<QWidget*>(QStringLiteral("surface"));
    ASSERT_NE(surface, nullptr);
    auto colourAt = [&](double x) {
        const QImage shot = detail->screen()->grabWindow(detail->winId()).toImage();
        const QPoint at = surface->mapTo(detail, QPoint(int(surface->width() * x), surface->height() / 2));
        return shot.pixelColor(at * shot.devicePixelRatio());
    };
    auto near = [](const QColor& c, int r, int g, int b) {
        return std::abs(c.red() - r) < 60 && std::abs(c.green() - g) < 60 && std::abs(c.blue() - b) < 60;
    };
    const bool drawn =
        WaitFor([&] { return near(colourAt(0.25), 255, 0, 0) && near(colourAt(0.75), 0, 0, 255); }, 30000);
    const QImage shot = detail->screen()->grabWindow(detail->winId()).toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/playback.png")));
    ASSERT_TRUE(drawn) << colourAt(0.25).name().toStdString() << " " << colourAt(0.75).name().toStdString();

    // Pause and play again: the box follows the cell's state 1, 2, 1.
    std::vector<bool> checked;
    for (int i = 0; i < 2; ++i) {
        const bool before = box->isChecked();
        QTest::qWait(QApplication::doubleClickInterval() + 200); // two clicks, not a double-click
        QStyleOptionButton option;
        option.initFrom(box);
        ClickAt(box->mapToGlobal(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center()));
        ASSERT_TRUE(WaitFor([&] { return box->isChecked() != before; }, 10000)) << i;
        checked.push_back(box->isChecked());
    }
    EXPECT_EQ(checked, (std::vector<bool>{false, true}));

    // Stop frees the cell: the picture goes.
    auto* stop = detail->findChild<QAbstractButton*>(QStringLiteral("m_pBtnStopPlay"));
    ASSERT_NE(stop, nullptr);
    ClickAt(stop->mapToGlobal(stop->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return !box->isChecked(); }, 10000));
    EXPECT_TRUE(WaitFor([&] { return !near(colourAt(0.25), 255, 0, 0); }, 10000))
        << colourAt(0.25).name().toStdString();
    // The alarm is an intelligent-video one: its picture request leaves a file.
    QDir(QDir::current().filePath(QStringLiteral("IVSPicture"))).removeRecursively();
}

} // namespace
