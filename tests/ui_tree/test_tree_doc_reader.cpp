// The organisation text read element by element: what the walk hands over
// for hand-written bytes (escapes, empty elements, attribute order, nesting,
// what lies between elements), its clean failure on broken text, and that
// the tree control builds from it the items a whole document gave.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeDocReader.h"
#include "ui/DeviceTree/TreeTextStream.h"
#include "ui/DeviceTree/TreeXmlNode.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeDocReader;
using Wyn::TreeItem;

std::string Attributes(pugi::xml_node n)
{
    std::string out;
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        out += std::string(" ") + a.name() + "=[" + a.value() + "]";
    return out;
}

std::string Print(pugi::xml_node n)
{
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
}

// What the reader hands over, one line a call; departments whose id is
// "skip" are not entered.
class Recorder : public TreeDocReader::Visitor {
public:
    bool Department(pugi::xml_node start) override
    {
        log.push_back("D " + std::string(start.name()) + Attributes(start) +
                      (start.first_child() ? " with children" : ""));
        return std::string(start.attribute("id").value()) != "skip";
    }
    void Leave() override { log.push_back("L"); }
    void Element(pugi::xml_node e) override { log.push_back("E " + Print(e)); }
    std::vector<std::string> log;
};

// The same calls from a walk of the whole document.
void Walk(pugi::xml_node parent, Recorder& r)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::string(c.name()) != "Department") {
            r.Element(c);
            continue;
        }
        pugi::xml_document alone;
        pugi::xml_node start = alone.append_child(c.name());
        for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
            start.append_attribute(a.name()) = a.value();
        if (r.Department(start)) {
            Walk(c, r);
            r.Leave();
        }
    }
}

std::vector<std::string> ReadLog(const std::string& text, bool* ok = nullptr)
{
    Recorder r;
    TreeDocReader reader;
    const bool read = reader.Read(text.data(), text.size(), r);
    if (ok)
        *ok = read;
    return r.log;
}

TEST(TreeDocReader, HandsOverDepartmentsAloneAndOtherElementsWholeFromTheBytes)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Department id=\"001\" name=\"A&amp;B &lt;C&gt; &quot;D&quot; &#10;E\">\n"
        "\t<Department id=\"001001\" name='x > y' />\n"
        "\t<!-- <Device id=\"no\"/> -->\n"
        "\t<Department id=\"skip\" name=\"S\">\n"
        "\t\t<Device id=\"hidden\" />\n"
        "\t</Department>\n"
        "\t<Device id=\"10\" name=\"Gate\" ip=\"198.51.100.10\" port=\"37777\" type=\"2\">\n"
        "\t\t<Channel id=\"10$1$0$1\" name=\"a\tb\" type=\"1\" chnl_right=\"18446744073709551615\" />\n"
        "\t\t<Channel id=\"10$1$0$2\" name=\"&#1;\"></Channel>\n"
        "\t</Device>\n"
        "\t<Channel id=\"20$1$0$1\" name=\"Second\" />\n"
        "</Department >\n"
        "<Department id=\"002\"/>\n";
    bool ok = false;
    const std::vector<std::string> log = ReadLog(text, &ok);
    ASSERT_TRUE(ok);
    const std::vector<std::string> want = {
        "D Department id=[001] name=[A&B <C> \"D\" \nE]",
        "D Department id=[001001] name=[x > y]",
        "L",
        "D Department id=[skip] name=[S]",
        "E <Device id=\"10\" name=\"Gate\" ip=\"198.51.100.10\" port=\"37777\" type=\"2\"><Channel id=\"10$1$0$1\" "
        "name=\"a b\" type=\"1\" chnl_right=\"18446744073709551615\"/><Channel id=\"10$1$0$2\" name=\"&#01;\""
        "/></Device>",
        "E <Channel id=\"20$1$0$1\" name=\"Second\"/>",
        "L",
        "D Department id=[002]",
        "L",
    };
    EXPECT_EQ(want, log);
}

// A text of every shape the walk meets, as the tree message worker writes it.
std::string WrittenTree()
{
    Wyn::TreeXmlTextWriter w(256);
    auto top = w.Document().append_child("Department");
    top.append_attribute("id").set_value("001");
    top.append_attribute("name").set_value("Top & <all> \"of\" it");
    for (int d = 0; d < 3; ++d) {
        auto dep = top.append_child("Department");
        dep.append_attribute("id").set_value(("00100" + std::to_string(d)).c_str());
        dep.append_attribute("name").set_value(d == 1 ? "" : "Dep\ttab\nline");
        if (d == 2)
            dep.append_child("Department").append_attribute("id").set_value("skip");
        for (int v = 0; v < 4; ++v) {
            auto dev = dep.append_child("Device");
            dev.append_attribute("id").set_value(("D" + std::to_string(d) + std::to_string(v)).c_str());
            dev.append_attribute("name").set_value("Dev'\x01");
            dev.append_attribute("type").set_value(v);
            for (int c = 0; c < v; ++c) {
                auto ch = dev.append_child("Channel");
                ch.append_attribute("id").set_value(("C" + std::to_string(c)).c_str());
                ch.append_attribute("chnl_right").set_value(18446744073709551615ull);
            }
        }
    }
    return w.Take();
}

TEST(TreeDocReader, WalksAsAWholeDocumentDoes)
{
    const std::string cases[] = {
        WrittenTree(),
        "<Department id=\"1\"/>",
        "\xEF\xBB\xBF<Department id=\"1\">text<![CDATA[<Device id=\"2\"/>]]><?pi <x>?><Unknown a=\"1\"><Department "
        "id=\"3\"/></Unknown></Department>",
        "<!DOCTYPE Department [<!ELEMENT Department ANY>]><Department id=\"1\"><Device/></Department>",
        "<Device id=\"1\"><Channel id=\"2\"/></Device><Department id=\"3\"/>",
        "<Department\n\tid = \"1\"\n\tname='a&apos;b'\n></Department\n>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        Recorder whole;
        Walk(doc, whole);
        bool ok = false;
        EXPECT_EQ(whole.log, ReadLog(text, &ok));
        EXPECT_TRUE(ok);
    }
}

TEST(TreeDocReader, BrokenTextFailsCleanly)
{
    const char* const cases[] = {
        "",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n",
        "just text",
        "<Department id=\"1\">",
        "<Department id=\"1\"><Device id=\"2\"></Department></Device>",
        "</Department>",
        "<Department id=\"1>",
        "<Department id=1/>",
        "<Department id=\"1\"><Device id=2/></Department>",
        "<Department id=\"1\"><Device id=\"2\"><Channel id=3/></Device></Department>",
        "<1/>",
        "<",
        "<Department/><!-- not closed",
        "<Department/><![CDATA[ not closed",
        "<Department/><? not closed",
        "<Department id=\"1\"></Departmen>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Recorder r;
        TreeDocReader reader;
        EXPECT_FALSE(reader.Read(text, std::strlen(text), r));
        EXPECT_FALSE(reader.Error().empty());
    }
    // Every cut of a written tree is judged as a whole-document load judges it.
    const std::string full = WrittenTree();
    for (size_t n = 0; n <= full.size(); n += 7) {
        const std::string cut = full.substr(0, n);
        pugi::xml_document doc;
        Recorder r;
        TreeDocReader reader;
        EXPECT_EQ(bool(doc.load_string(cut.c_str())), reader.Read(cut.data(), cut.size(), r)) << n;
    }
}

// The text cut into pieces of the size (the last one shorter).
Wyn::SharedTreeText Pieces(const std::string& text, size_t size)
{
    std::vector<std::string> pieces;
    for (size_t at = 0; at < text.size(); at += size)
        pieces.push_back(text.substr(at, size));
    return Wyn::TreeTextOf(std::move(pieces));
}

TEST(TreeDocReader, ATextInPiecesIsReadAsTheWholeText)
{
    const std::string cases[] = {
        WrittenTree(),
        "\xEF\xBB\xBF<Department id=\"1\">text<![CDATA[<Device id=\"2\"/>]]><?pi <x>?><!-- c --><Unknown a=\"1\">"
        "<Department id=\"3\"/></Unknown><Department id=\"skip\"><Device id=\"4\"><Channel/></Device></Department>"
        "</Department>",
        "<!DOCTYPE Department [<!ELEMENT Department ANY>]><Department id=\"1\"><Device/></Department>",
        "<Department\n\tid = \"1\"\n\tname='a&apos;b'\n></Department\n>",
        // Broken: the same failure at the same offset.
        "<Department id=\"1\"><Device id=\"2\"></Department></Device>",
        "<Department id=\"1\"><Device id=\"2\"><Channel id=3/></Device></Department>",
        "<Department/><!-- not closed",
        "<Department id=\"1\"></Departmen>",
        "<Department id=\"1\"><Device a=\"x",
        "<Department id=\"1\">",
    };
    for (const std::string& text : cases) {
        Recorder whole;
        TreeDocReader wholeReader;
        const bool wholeRead = wholeReader.Read(text.data(), text.size(), whole);
        for (size_t size = 1; size <= text.size(); ++size) {
            SCOPED_TRACE(text + " in pieces of " + std::to_string(size));
            Recorder r;
            TreeDocReader reader;
            ASSERT_EQ(wholeRead, reader.Read(Pieces(text, size), r))
                << reader.Error() << " at " << reader.ErrorOffset();
            EXPECT_EQ(wholeReader.Error(), reader.Error());
            EXPECT_EQ(wholeReader.ErrorOffset(), reader.ErrorOffset());
            if (wholeRead)
                EXPECT_EQ(whole.log, r.log);
            // Empty and missing pieces read as nothing.
            Wyn::SharedTreeText gaps = Pieces(text, size);
            gaps.insert(gaps.begin() + gaps.size() / 2, std::make_shared<const std::string>());
            gaps.insert(gaps.begin() + gaps.size() / 3, nullptr);
            gaps.push_back(nullptr);
            Recorder g;
            TreeDocReader gapReader;
            ASSERT_EQ(wholeRead, gapReader.Read(std::move(gaps), g));
            EXPECT_EQ(wholeReader.ErrorOffset(), gapReader.ErrorOffset());
            EXPECT_EQ(r.log, g.log);
            // The same pieces read while another thread writes them.
            const std::shared_ptr<Wyn::TreeTextStream> stream = Wyn::TreeTextStream::Make();
            Wyn::TreeTextStream::Reader pieces = stream->AddReader();
            std::thread writer([&] {
                for (size_t at = 0; at < text.size(); at += size) {
                    stream->Append(text.substr(at, size));
                    std::this_thread::yield();
                }
                stream->Finish();
            });
            Recorder w;
            TreeDocReader streamReader;
            const bool streamRead = streamReader.Read(std::move(pieces), w);
            writer.join();
            ASSERT_EQ(wholeRead, streamRead);
            EXPECT_EQ(wholeReader.ErrorOffset(), streamReader.ErrorOffset());
            EXPECT_EQ(r.log, w.log);
            EXPECT_EQ(0u, stream->HeldPieces());
        }
    }
}

// Each piece goes once read: early pieces are gone while later ones are
// still to be read, and at the last element only the last may be held.
TEST(TreeDocReader, EachPieceIsLetGoOnceRead)
{
    const std::string text = WrittenTree();
    Wyn::SharedTreeText pieces = Pieces(text, text.size() / 5 + 1);
    ASSERT_GE(pieces.size(), 3u);
    const Wyn::WatchedTreeText watched = Wyn::WatchTreeText(pieces);
    class Watcher : public Recorder {
    public:
        explicit Watcher(const Wyn::WatchedTreeText& w) : watched(w) {}
        void Element(pugi::xml_node e) override
        {
            Recorder::Element(e);
            std::string held;
            for (const auto& p : watched)
                held += p.expired() ? '-' : 'h';
            seen.push_back(held);
        }
        const Wyn::WatchedTreeText& watched;
        std::vector<std::string> seen;
    } r(watched);
    TreeDocReader reader;
    ASSERT_TRUE(reader.Read(std::move(pieces), r));
    ASSERT_FALSE(r.seen.empty());
    EXPECT_EQ(std::string(watched.size() - 1, '-'), r.seen.back().substr(0, watched.size() - 1));
    // Midway: the first piece gone, the last one still held.
    EXPECT_NE(r.seen.end(), std::find_if(r.seen.begin(), r.seen.end(), [](const std::string& held) {
                  return held.front() == '-' && held.back() == 'h';
              }));
    for (const auto& p : watched)
        EXPECT_TRUE(p.expired());
}

// ---- through the tree control ----

// One line per item: depth, label and every field the reader fills.
void Dump(TreeItem* item, int depth, std::vector<std::string>& out)
{
    if (!item)
        return;
    const NodeTypeMask t = item->GetTypeMask(), k = item->GetKindMask();
    QString line = QStringLiteral("%1|%2|%3|%4|").arg(depth).arg(item->data(0), item->GetId(), item->GetName());
    for (int w = 0; w < 3; ++w)
        line += QStringLiteral("%1.%2,").arg(t.Word(w)).arg(k.Word(w));
    line += QStringList{item->GetIp(),        item->GetSn(),     item->GetProvider(),
                        item->GetModel(),     item->GetUser(),   item->GetPassword(),
                        item->GetChnlDevId(), item->GetChnlIp(), item->GetChnlDevIp()}
                .join('|');
    line += QStringLiteral("|%1 %2 %3 %4 %5 %6 %7 %8 %9")
                .arg(item->GetStatus())
                .arg(item->GetDeviceType())
                .arg(item->GetType())
                .arg(item->GetUnitType())
                .arg(item->GetCameraType())
                .arg(item->GetChnlNo())
                .arg(item->GetChnlRight())
                .arg(item->GetPort())
                .arg(item->checkState(0));
    line += item->icon() ? QStringLiteral("|icon") : QStringLiteral("|-");
    out.push_back(line.toStdString());
    for (TreeItem* c : item->children())
        Dump(c, depth + 1, out);
}

// An organisation of every device kind the reader treats apart: single-channel
// cameras, recorders with and without rights, voice devices, intelligent
// devices with and without analysed channels, alarm inputs, second-tree
// channels straight under a department, and texts with escapes.
std::string MixedOrganisation()
{
    Wyn::TreeXmlTextWriter w;
    auto top = w.Document().append_child("Department");
    top.append_attribute("id").set_value("001");
    top.append_attribute("name").set_value("Top");
    const int types[] = {2, 6, 901, 1, 3, 5, 4, 7, 2, 6};
    for (int d = 0; d < 4; ++d) {
        auto dep = top.append_child("Department");
        dep.append_attribute("id").set_value(("001" + std::to_string(d)).c_str());
        dep.append_attribute("name").set_value(("Site <" + std::to_string(d) + "> & \"co\"").c_str());
        if (d == 3) {
            auto inner = dep.append_child("Department");
            inner.append_attribute("id").set_value("0013001");
            inner.append_attribute("name").set_value("Empty");
        }
        for (int v = 0; v < 10; ++v) {
            const int type = types[(v + d) % 10];
            const std::string id = std::to_string(d) + "-" + std::to_string(v);
            auto dev = dep.append_child("Device");
            dev.append_attribute("id").set_value(id.c_str());
            dev.append_attribute("name").set_value(("Dev " + id + " &amp;").c_str());
            dev.append_attribute("ip").set_value(("198.51.100." + std::to_string(v)).c_str());
            dev.append_attribute("port").set_value(37777);
            dev.append_attribute("type").set_value(type);
            dev.append_attribute("provider").set_value("P");
            dev.append_attribute("sn").set_value(("SN" + id).c_str());
            dev.append_attribute("model").set_value("M");
            dev.append_attribute("user").set_value("admin");
            dev.append_attribute("password").set_value("p\"w");
            dev.append_attribute("status").set_value(v % 3 == 0 ? 1 : 2);
            const int channels = type == 901 ? 0 : (v % 4) + 1;
            for (int c = 0; c < channels; ++c) {
                auto ch = dev.append_child("Channel");
                const int unit = c == 3 ? 3 : 1;
                ch.append_attribute("id").set_value(
                    (id + "$" + std::to_string(unit) + "$0$" + std::to_string(c)).c_str());
                ch.append_attribute("name").set_value(("Cam " + id + "/" + std::to_string(c)).c_str());
                ch.append_attribute("type").set_value(c == 2 ? 3 : 1);
                ch.append_attribute("camera_type").set_value(c % 3);
                ch.append_attribute("chnl_no").set_value(c);
                ch.append_attribute("chnl_right").set_value(v == 3 ? 0ull : 18446744073709551615ull);
                ch.append_attribute("sn").set_value(("CS" + id).c_str());
                ch.append_attribute("chnl_dev_id").set_value(id.c_str());
                ch.append_attribute("unit_type").set_value(unit);
                ch.append_attribute("device_type").set_value(type);
                ch.append_attribute("provider").set_value("P");
                ch.append_attribute("chnl_dev_ip").set_value(("198.51.100." + std::to_string(v)).c_str());
                ch.append_attribute("status").set_value(c % 2);
                if (c == 1)
                    ch.append_attribute("ip").set_value("192.0.2.1");
            }
        }
        auto loose = dep.append_child("Channel");
        loose.append_attribute("id").set_value(("L" + std::to_string(d)).c_str());
        loose.append_attribute("name").set_value("Loose");
        loose.append_attribute("unit_type").set_value(1);
        loose.append_attribute("device_type").set_value(2);
        loose.append_attribute("chnl_right").set_value(1);
    }
    return w.Take();
}

// Recorders of the same length, each alone with its channels, the one without
// rights first: each element is judged for itself.
const char* const kTwinRecorders =
    "<Department id=\"001\" name=\"Top\">"
    "<Device id=\"A\" name=\"A\" type=\"6\"><Channel id=\"A$1$0$1\" name=\"a\" unit_type=\"1\" "
    "device_type=\"6\" chnl_right=\"0\"/></Device>"
    "<Device id=\"B\" name=\"B\" type=\"6\"><Channel id=\"B$1$0$1\" name=\"b\" unit_type=\"1\" "
    "device_type=\"6\" chnl_right=\"1\"/></Device>"
    "<Device id=\"C\" name=\"C\" type=\"6\"><Channel id=\"C$1$0$1\" name=\"c\" unit_type=\"1\" "
    "device_type=\"6\" chnl_right=\"0\"/></Device>"
    "<Device id=\"D\" name=\"D\" type=\"6\"><Channel id=\"D$1$0$1\" name=\"d\" unit_type=\"1\" "
    "device_type=\"6\" chnl_right=\"1\"/></Device>"
    "</Department>";

TEST(TreeDocReader, TheControlBuildsTheItemsAWholeDocumentGave)
{
    for (const std::string& text : {MixedOrganisation(), std::string(kTwinRecorders)}) {
        const struct {
            const char* what;
            NodeTypeMask kinds;
            int module;
            bool typeFilter;
            bool checkable;
            size_t leastItems;
        } cases[] = {
            {"video channels, type filter on", NodeTypeMask::Bits({0, 1, 2, 6, 7, 8, 14, 15, 16, 19, 42}), 0, true,
             false, 40},
            {"alarm inputs too, checkable", NodeTypeMask::Bits({0, 1, 2, 4, 6, 7, 8, 14, 15, 16, 19, 42, 56}), 0, true,
             true, 40},
            {"module rights", NodeTypeMask::Bits({0, 1, 2, 6, 7, 8, 14, 15, 16, 19, 42}), 1, true, false, 40},
            {"module rights, type filter off", NodeTypeMask::Bits({0, 1, 2, 4, 6, 7, 8, 14, 15, 16, 19, 42}), 2, false,
             false, 40},
            {"intelligent kinds without bit 9", NodeTypeMask::Bits({0, 1, 2, 6, 7, 8, 31, 32, 33, 34, 39, 44}), 0, true,
             false, 6},
            {"no department kind", NodeTypeMask::Bits({1, 2, 6, 15}), 0, true, false, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Wyn::QDeviceTreeWndOrg w(nullptr);
            w.SetShowCount(true);
            w.SetShowEmptyDepartments(true);
            w.SetTreeTypeMask(c.kinds);
            w.SetTreeOption(c.module);
            Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
            ctrl->Options().m_bCheckable = c.checkable;
            ctrl->Options().m_bCheckAlone = false;
            ctrl->Options().m_filter.m_bTypeFilter = c.typeFilter;
            std::vector<std::string> whole;
            Wyn::TreeCtrlProbe::ReadWholeDocument(*ctrl, text, [&](TreeItem* top) { Dump(top, 0, whole); });
            QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
            ctrl->NotifyReCreateTree(text, "");
            ASSERT_TRUE(loaded.wait(5000));
            std::vector<std::string> read;
            Dump(w.GetRootItem(), 0, read);
            EXPECT_EQ(whole, read);
            EXPECT_LE(text.size() > 1000 ? c.leastItems : 0, read.size());
        }
    }
}

TEST(TreeDocReader, ABrokenOrganisationTextLeavesTheTreeEmpty)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetShowEmptyDepartments(true);
    w.SetTreeTypeMask(NodeTypeMask::Bits({0, 1, 2, 6, 15}));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    const std::string text = MixedOrganisation();
    {
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyGroupInfo(text, "", false);
        ASSERT_TRUE(loaded.wait(5000));
        ASSERT_NE(nullptr, w.GetRootItem());
    }
    // Cut inside a channel's attribute, and a device closed as a department.
    std::string mismatched = text;
    mismatched.replace(mismatched.find("</Device>"), 9, "</Departmen>");
    for (const std::string& broken : {text.substr(0, text.size() / 2), mismatched}) {
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyGroupInfo(broken, "", false);
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_EQ(nullptr, w.GetRootItem());
        EXPECT_EQ(nullptr, w.FindItem("0-0"));
    }
}

} // namespace
} // namespace treetest
