// The input, read as 16-bit units (little-endian), is split at the first
// unit 0xFFFF into a command name and its parameters; the map page's script
// calls webMap.call with them (any unit, lone surrogates and NUL included).
// The same text, read as UTF-8, is also checked as an address against the
// page's allowed origin. Oracle: the host gets the name and the parameters
// as the UTF-8 of the page's strings (up to a NUL, the interface's C
// strings), always well-formed, and the page gets the host's answer back; an
// address the page allows has the allowed origin's scheme, host and port.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSettings>

#include "../common/Utf8.h"
#include "webmap/LinkWebLinster.h"
#include "webmap/WebMapCtrl.h"
#include "webmap/WebMapPage.h"

namespace {

void Fail(const char* what)
{
    fprintf(stderr, "webmap_calls: %s\n", what);
    abort();
}

struct Host : Wyn::LinkWebLinster {
    std::string method, params;
    int calls = 0;
    int OnWebCall(const char* m, const char* p) override
    {
        if (!m || !p)
            Fail("a call without its texts");
        method = m;
        params = p;
        ++calls;
        return int(method.size() * 1000 + params.size());
    }
};

// A JavaScript string literal of the units, every one escaped.
QString Literal(const QString& text)
{
    QString out = QStringLiteral("'");
    for (const QChar c : text)
        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out + QLatin1Char('\'');
}

// What the host should get of a page string: its UTF-8, up to a NUL.
std::string AsHostSees(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_webmap_calls";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv); // never destroyed: the platform plugin leaks at exit
    static QTemporaryDir* dir = new QTemporaryDir;
    static Host* host = new Host;
    static Wyn::WebMapCtrl* map = [] {
        const QString page = dir->filePath(QStringLiteral("map.html"));
        QFile f(page);
        if (!f.open(QIODevice::WriteOnly))
            abort();
        f.write("<html><body><div id='map'>map</div></body></html>");
        f.close();
        auto* m = new Wyn::WebMapCtrl;
        m->resize(320, 240);
        m->AddLinster(host);
        QEventLoop loop;
        QObject::connect(m, &Wyn::WebMapCtrl::sgnLoadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        if (m->init(QUrl::fromLocalFile(page).toString(), 0, QString(), QString()) != 0)
            abort();
        loop.exec();
        if (!m->IsLoaded())
            abort();
        return m;
    }();
    (void)offscreen;
    (void)app;
    if (size > 8192)
        return 0;

    QString units;
    for (size_t i = 0; i + 1 < size; i += 2)
        units += QChar(ushort(data[i] | data[i + 1] << 8));
    const int split = units.indexOf(QChar(0xFFFF));
    const QString method = split < 0 ? units : units.left(split);
    const QString params = split < 0 ? QString() : units.mid(split + 1);

    const int calls = host->calls;
    const QString answer =
        map->CallJavaScritp(QStringLiteral("String(webMap.call(%1, %2))").arg(Literal(method), Literal(params)));
    if (host->calls != calls + 1)
        Fail("the page's call did not reach the host once");
    if (host->method != AsHostSees(method) || host->params != AsHostSees(params))
        Fail("the host got other texts than the page's");
    if (!fuzzutil::IsUtf8(host->method) || !fuzzutil::IsUtf8(host->params))
        Fail("the host got broken UTF-8");
    if (answer != QString::number(host->method.size() * 1000 + host->params.size()))
        Fail("the page did not get the host's answer");

    // The same bytes as an address for a page of the map server.
    static Wyn::WebMapPage* page = [] {
        auto* p = new Wyn::WebMapPage;
        p->SetAllowed(QUrl(QStringLiteral("http://maps.example:8080/map.html")));
        return p;
    }();
    const QUrl url(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    if (page->IsAllowed(url) && (url.scheme().toLower() != QLatin1String("http") ||
                                 url.host().toLower() != QLatin1String("maps.example") || url.port(80) != 8080))
        Fail("an address of another origin allowed");
    // The web engine's caches and garbage go with each input: none is left
    // to grow across inputs (each growth would cost a leak check).
    QWebSettings::clearMemoryCaches();
    return 0;
}
