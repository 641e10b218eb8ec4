// The map page tolva-sim serves for the demo site, laid out by a real browser
// engine (QtWebKit, offscreen): every device and channel has its place on the
// plan, no label lies over another label or an icon, the side panel holds the
// commands, and the zoom buttons change and restore the plan's view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "SimProcess.h"
#include "simulator/SimCredentials.h"
#include "simulator/SimMapServer.h"
#include "simulator/SimOrg.h"

using namespace tolvasim;

namespace {

std::string LayoutFile()
{
    return simtest::demoOrg().substr(0, simtest::demoOrg().rfind('/')) + "/map_layout.txt";
}

class MapPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_simulator_map";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
        ASSERT_EQ(org.load(simtest::demoOrg()), 0);
        ASSERT_GT(server.Ensure(SimCredentials("admin", 1001, "tolva", "s3cret", {}), org, LayoutFile()), 0);
        page.reset(new QWebPage);
        page->setViewportSize(QSize(1500, 900));
        QEventLoop loop;
        bool ok = false, finished = false;
        QObject::connect(page.get(), &QWebPage::loadFinished, [&](bool done) {
            ok = done;
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        page->mainFrame()->setHtml(QString::fromStdString(server.Page()), QUrl(QStringLiteral("http://127.0.0.1/")));
        if (!finished) // the page may be loaded before setHtml returns
            loop.exec();
        ASSERT_TRUE(ok);
    }
    QVariant Js(const char* script) { return page->mainFrame()->evaluateJavaScript(QString::fromUtf8(script)); }

    SimOrg org;
    SimMapServer server;
    std::unique_ptr<QWebPage> page; // made once the application is
};

} // namespace

TEST_F(MapPage, EveryDeviceAndChannelOfTheDemoHasItsPlace)
{
    std::set<std::string> placed;
    std::ifstream layout(LayoutFile());
    for (std::string line; std::getline(layout, line);) {
        std::istringstream f(line);
        std::string id;
        if (!line.empty() && line[0] != '#' && f >> id)
            placed.insert(id);
    }
    for (const SimOrg::MapItem& item : org.mapItems())
        EXPECT_TRUE(placed.count(item.id)) << item.id << " " << item.name << " stands in the rows, off the plan";
    // Each icon lies on the plan's drawing.
    EXPECT_EQ(Js("var v = document.getElementById('plan').getAttribute('viewBox').split(' ').map(Number), out = [];"
                 "var r = document.querySelectorAll('rect[data-dev]');"
                 "for (var i = 0; i < r.length; ++i) { var b = r[i].getBBox();"
                 "  if (b.x < 0 || b.y < 0 || b.x + b.width > v[2] || b.y + b.height > v[3]) "
                 "out.push(r[i].getAttribute('data-dev')); }"
                 "out.join(',') + ' of ' + r.length")
                  .toString(),
              QStringLiteral(" of %1").arg(org.mapItems().size()));
    EXPECT_GT(Js("document.querySelectorAll('#site rect, #site polyline').length").toInt(), 8);
}

TEST_F(MapPage, NoLabelLiesOverAnotherLabelOrAnIcon)
{
    // Boxes as the engine draws them, in plan units.
    const QString overlaps =
        Js("var boxes = [], t = document.querySelectorAll('text.label'), r = document.querySelectorAll('rect[data-dev]');"
           "for (var i = 0; i < t.length; ++i) boxes.push([t[i].getAttribute('data-for'), t[i].getBBox(), 1]);"
           "for (var i = 0; i < r.length; ++i) boxes.push([r[i].getAttribute('data-dev'), r[i].getBBox(), 0]);"
           "var out = [];"
           "for (var i = 0; i < boxes.length; ++i) for (var j = i + 1; j < boxes.length; ++j) {"
           "  var a = boxes[i][1], b = boxes[j][1];"
           "  if (!boxes[i][2] && !boxes[j][2]) continue;"
           "  if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)"
           "    out.push(boxes[i][0] + ' / ' + boxes[j][0]); }"
           "out.length + ' labels of ' + t.length + ' meet: ' + out.join('; ')")
            .toString();
    EXPECT_TRUE(overlaps.startsWith(QStringLiteral("0 labels of "))) << overlaps.toStdString();
    // And each lies wholly on the plan.
    EXPECT_EQ(Js("var t = document.querySelectorAll('text.label'), out = [];"
                 "for (var i = 0; i < t.length; ++i) { var b = t[i].getBBox();"
                 "  if (b.x < 0 || b.x + b.width > 1240) out.push(t[i].getAttribute('data-for')); }"
                 "out.join(',')")
                  .toString(),
              QString());
    EXPECT_EQ(Js("document.querySelectorAll('text.label').length").toInt(), int(org.mapItems().size()));
}

TEST_F(MapPage, SidePanelCommandsAndZoom)
{
    // The commands keep their ids and texts, one below the other left of the plan.
    EXPECT_EQ(Js("var b = document.querySelectorAll('#panel button'), out = [];"
                 "for (var i = 0; i < b.length; ++i) out.push(b[i].id + '=' + b[i].textContent);"
                 "out.join(',')")
                  .toString()
                  .toStdString(),
              "twelve=Open twelve,devrecord=Device records next,pictures=Pictures next,lockAll=Lock all PTZ,"
              "lockRecord=Lock record,bindTv=Bind to TV,preset=Preset 2 next,record=Recordings next,zoomIn=Zoom "
              "in,zoomOut=Zoom out,zoomFit=Whole site");
    EXPECT_EQ(Js("var p = document.getElementById('panel').getBoundingClientRect(),"
                 "s = document.getElementById('plan').getBoundingClientRect(); p.right <= s.left")
                  .toBool(),
              true);
    const QString home = Js("document.getElementById('plan').getAttribute('viewBox')").toString();
    Js("document.getElementById('zoomIn').click()");
    const QString in = Js("document.getElementById('plan').getAttribute('viewBox')").toString();
    EXPECT_NE(in, home);
    EXPECT_NEAR(in.split(' ').at(2).toDouble(), home.split(' ').at(2).toDouble() / 1.25, 0.5);
    Js("document.getElementById('zoomFit').click()");
    EXPECT_EQ(Js("document.getElementById('plan').getAttribute('viewBox')").toString(), home);
}
