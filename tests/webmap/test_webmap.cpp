// The web map control against pages of a loopback server: the call-back
// object reaches only pages of the loaded origin, navigation elsewhere is refused.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

#include "MiniHttpServer.h"
#include "webmap/LinkWebLinster.h"
#include "webmap/WebMapCtrl.h"
#include "webmap/WebMapPage.h"

namespace {

struct Recorder : Wyn::LinkWebLinster {
    int OnWebCall(const char* method, const char* params) override
    {
        calls << QString::fromUtf8(method) + QLatin1Char('|') + QString::fromUtf8(params);
        return 7;
    }
    QStringList calls;
};

const char* kMapPage = R"(<html><body><div id="plan">plan</div><script>
window.bridgeType = typeof window.webMap;
window.answer = window.webMap ? webMap.call('initComplete', '{"name":"Gang \u00e4 1"}') : -2;
</script></body></html>)";

TEST(WebMapCtrl, OriginTable)
{
    Wyn::WebMapPage page;
    page.SetAllowed(QUrl(QStringLiteral("http://10.0.0.5:8080/emap?loginName=a")));
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://10.0.0.5:8080/emap/other.js", true},
        {"HTTP://10.0.0.5:8080/x", true},
        {"http://10.0.0.5:8081/emap", false},
        {"http://10.0.0.6:8080/emap", false},
        {"https://10.0.0.5:8080/emap", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://10.0.0.5.evil.example:8080/", false},
        {"http://user@10.0.0.5:8080/emap", true},
        {"ftp://10.0.0.5:8080/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page.IsAllowed(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;

    Wyn::WebMapPage local;
    local.SetAllowed(QUrl::fromLocalFile(QStringLiteral("/opt/map/test.html")));
    EXPECT_TRUE(local.IsAllowed(QUrl::fromLocalFile(QStringLiteral("/opt/map/test.html"))));
    EXPECT_FALSE(local.IsAllowed(QUrl::fromLocalFile(QStringLiteral("/opt/map/other.html"))));
}

TEST(WebMapCtrl, PageOfTheOriginCallsBackSynchronouslyInUtf8)
{
    MiniHttpServer server;
    server.Set(QStringLiteral("/emap"), kMapPage);
    Recorder rec;
    Wyn::WebMapCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.show();
    ctrl.AddLinster(&rec);
    ASSERT_EQ(ctrl.init(server.Base() + QStringLiteral("/emap?loginName=a%26b"), 0, QString(), QString()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctrl.IsLoaded(); }, 30000));
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0], QString::fromUtf8("initComplete|{\"name\":\"Gang \xc3\xa4 1\"}"));
    EXPECT_EQ(ctrl.CallJavaScritp(QStringLiteral("String(window.answer)")), QStringLiteral("7"));
    EXPECT_EQ(ctrl.CallJavaScritp(QStringLiteral("document.getElementById('plan').textContent")),
              QStringLiteral("plan"));

    // Withdrawn: the page's calls reach nobody.
    ctrl.AddLinster(nullptr);
    EXPECT_EQ(ctrl.CallJavaScritp(QStringLiteral("String(webMap.call('x', ''))")), QStringLiteral("-1"));
    EXPECT_EQ(rec.calls.size(), 1);
}

TEST(WebMapCtrl, NavigationToAnotherHostIsRefusedAndGetsNoBridge)
{
    MiniHttpServer map;
    MiniHttpServer other;
    other.Set(QStringLiteral("/evil"), kMapPage);
    map.Set(QStringLiteral("/emap"),
            QStringLiteral("<html><body><iframe src=\"%1/evil\"></iframe><a id=\"away\" href=\"%1/evil\">x</a>"
                           "</body></html>")
                .arg(other.Base())
                .toUtf8());
    Recorder rec;
    Wyn::WebMapCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.show();
    ctrl.AddLinster(&rec);
    ASSERT_EQ(ctrl.init(map.Base() + QStringLiteral("/emap"), 0, QString(), QString()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctrl.IsLoaded(); }, 30000));
    ctrl.CallJavaScritp(QStringLiteral("document.getElementById('away').click()"));
    ctrl.CallJavaScritp(QStringLiteral("window.location.href = '%1/evil'").arg(other.Base()));
    QTest::qWait(500);
    EXPECT_TRUE(other.requests.isEmpty()) << other.requests.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(ctrl.Page()->RefusedCount(), 2);
    EXPECT_EQ(ctrl.View()->url().port(), map.serverPort());
    EXPECT_TRUE(rec.calls.isEmpty());

    // A page that is not of the map server's origin gets no call-back object.
    EXPECT_EQ(ctrl.init(QStringLiteral("no address"), 0, QString(), QString()), -1);
}

// A request of the test's own to the server, answered: every request the page sent it
// before has been seen by then.
void RoundTrip(MiniHttpServer& server, const QString& path)
{
    QNetworkAccessManager net;
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(server.Base() + path)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000));
    reply->deleteLater();
}

TEST(WebMapCtrl, RedirectWithinTheOriginIsFollowedWithTheBridge)
{
    MiniHttpServer map;
    map.Set(QStringLiteral("/emap2"), kMapPage);
    map.Redirect(QStringLiteral("/emap"), map.Base() + QStringLiteral("/emap2"));
    Recorder rec;
    Wyn::WebMapCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.show();
    ctrl.AddLinster(&rec);
    QSignalSpy finished(&ctrl, &Wyn::WebMapCtrl::sgnLoadFinished);
    ASSERT_EQ(ctrl.init(map.Base() + QStringLiteral("/emap"), 0, QString(), QString()), 0);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_EQ(map.requests.join(QLatin1Char(' ')), QStringLiteral("/emap /emap2"));
    EXPECT_EQ(ctrl.View()->url().path(), QStringLiteral("/emap2"));
    EXPECT_EQ(ctrl.Page()->RefusedCount(), 0);
    ASSERT_EQ(rec.calls.size(), 1);
    EXPECT_EQ(rec.calls[0], QString::fromUtf8("initComplete|{\"name\":\"Gang \xc3\xa4 1\"}"));
}

TEST(WebMapCtrl, RedirectToAnotherHostIsNeverFollowedAndGetsNoBridge)
{
    MiniHttpServer map;
    MiniHttpServer other;
    other.Set(QStringLiteral("/evil"), kMapPage);
    other.Set(QStringLiteral("/marker"), "marker");
    map.Redirect(QStringLiteral("/emap"), other.Base() + QStringLiteral("/evil"));
    Recorder rec;
    Wyn::WebMapCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.show();
    ctrl.AddLinster(&rec);
    QSignalSpy refused(ctrl.Page(), &Wyn::WebMapPage::sgnNavigationRefused);
    QSignalSpy finished(&ctrl, &Wyn::WebMapCtrl::sgnLoadFinished);
    ASSERT_EQ(ctrl.init(map.Base() + QStringLiteral("/emap"), 0, QString(), QString()), 0);
    // The map server's answer is a redirect to the other host: the page refuses to go
    // there and the load ends, so the other host never sees a request and nothing of it runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
    EXPECT_FALSE(finished.first().first().toBool());
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.first().first().toUrl(), QUrl(other.Base() + QStringLiteral("/evil")));
    EXPECT_EQ(map.requests.join(QLatin1Char(' ')), QStringLiteral("/emap"));
    RoundTrip(other, QStringLiteral("/marker"));
    EXPECT_EQ(other.requests.join(QLatin1Char(' ')), QStringLiteral("/marker"));
    EXPECT_NE(ctrl.View()->url().port(), other.serverPort()) << ctrl.View()->url().toString().toStdString();
    QWebFrame* frame = ctrl.View()->page()->mainFrame();
    EXPECT_NE(frame->evaluateJavaScript(QStringLiteral("window.bridgeType")).toString(), QStringLiteral("object"));
    EXPECT_NE(frame->evaluateJavaScript(QStringLiteral("String(window.answer)")).toString(), QStringLiteral("7"));
    EXPECT_TRUE(rec.calls.isEmpty()) << rec.calls.join(QLatin1Char(' ')).toStdString();
}

} // namespace

// A right click on the map never opens the browser's menu (reload, back, forward).
TEST(WebMapCtrl, RightClickOpensNoBrowserMenu)
{
    MiniHttpServer server;
    server.Set(QStringLiteral("/emap"), kMapPage);
    Wyn::WebMapCtrl ctrl;
    ctrl.resize(400, 300);
    ctrl.show();
    ASSERT_EQ(ctrl.init(server.Base() + QStringLiteral("/emap"), 0, QString(), QString()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctrl.IsLoaded(); }, 30000));

    // A menu that opens is noted and closed, so that its loop ends.
    QStringList menus;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (QAction* a : popup->actions())
                menus << a->text();
            popup->close();
        }
    });
    watch.start(50);
    const QPoint at(20, 12);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, ctrl.View()->mapToGlobal(at));
    QApplication::sendEvent(ctrl.View(), &event);
    QTest::qWait(500); // a menu would have opened within this
    EXPECT_TRUE(menus.isEmpty()) << menus.join(QLatin1Char(',')).toStdString();
}
