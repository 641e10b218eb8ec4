// The input is four parts split at NUL bytes: an organisation document; a
// change notice (its first byte the change kind, the rest its text, the
// device and department lists of the server's notices); a favourites file;
// and a device or channel id with a status byte. The organisation is the
// SDK's store; the rest reaches the device tree's worker as the SDK's
// callbacks deliver it, then the organisation is loaded again, and the
// worker hands its documents to an organisation tree control. Every
// document the builder makes from the same parts is also printed.
// Oracle: the worker finishes each input (no hang); a printed document (of
// input in well-formed UTF-8) parses again, or is the declaration alone;
// the rest is the sanitizers'.
#include <dirent.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QApplication>

#include "fuzz/common/Utf8.h"
#include "model/DGroupParser.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace {

struct Setup {
    Pavo::PavoEntityImpl* entity = nullptr;
    Pavo::IPavoGeneral* general = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
    Wyn::QDeviceTreeCtrl* control = nullptr;
};

Setup& Get()
{
    static int argc = 1;
    static char name[] = "fuzz_tree_documents";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        new QApplication(argc, argv); // never destroyed: the platform plugin leaks its screens at exit
    static Setup s = [] {
        (void)offscreen;
        (void)app;
        Setup x;
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        Pavo::RegisterFuncModules();
        x.entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        x.entity->Init();
        x.general = dynamic_cast<Pavo::IPavoGeneral*>(x.entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
        x.worker = new Wyn::CTreeMsgTransfer;
        x.worker->Init(x.entity);
        x.control = new Wyn::QDeviceTreeCtrl(nullptr, 1);
        x.control->Options().m_bSecondTreeAllowed = true;
        x.control->SetTreeMsgTransfer(x.worker, "/nonexistent/History.record");
        return x;
    }();
    return s;
}

template <class R>
qbx::DRef<R> Record()
{
    return qbx::DRef<R>::adopt(new R);
}

void Deliver(Setup& s, Pavo::PavoCBMessage* record)
{
    Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, record, s.worker);
}

// The organisation loaded: the worker builds the trees anew, and the control
// takes what it hands over.
void Reload(Setup& s)
{
    auto loaded = qbx::DRef<Pavo::PavoCBMessage>::adopt(
        new Pavo::PavoCBMessage(Pavo::PAVO_CMD_GET_GROUP, Pavo::PAVO_KIND_RESPONSE));
    Deliver(s, loaded.get());
    if (!s.worker->WaitIdle(10000))
        abort();
    QCoreApplication::processEvents();
}

void Reparse(Wyn::CTreeXmlBuilder& built, bool check)
{
    qbx::DStr text;
    built.ToString(text);
    pugi::xml_document again;
    const pugi::xml_parse_result read = again.load_string(text.c_str());
    // A document may be the declaration alone (nothing to show).
    if (check && !read && read.status != pugi::status_no_document_element)
        abort();
}

// Ids of the process's threads.
std::set<long> Threads()
{
    std::set<long> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(dir))
            if (e->d_name[0] != '.')
                ids.insert(std::strtol(e->d_name, nullptr, 10));
        closedir(dir);
    }
    return ids;
}

// The control frees the tree it replaced on a thread of its own. Waiting for
// the threads started since before to end frees within the input what it
// made: libFuzzer takes an input that ends with more blocks than it began
// with for a leak, and looks for one at a great cost. (A thread that stays
// holds the input no longer than the bound.)
void AwaitThreadsSince(const std::set<long>& before)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        const std::set<long> now = Threads();
        if (std::includes(before.begin(), before.end(), now.begin(), now.end()) ||
            std::chrono::steady_clock::now() > until)
            return;
        sched_yield();
    }
}

// Every document of the builder from the same parts.
void Build(Zqo::DGroupParser* store, const std::string& list, const std::string& favourites, const std::string& id,
           bool check)
{
    for (int step = 0; step < 12; ++step) {
        Wyn::CTreeXmlBuilder b;
        switch (step) {
        case 0: b.BuildOrgTree(store, false); break;
        case 1: b.BuildOrgTree(store, true); break;
        case 2: b.BuildDevicesAddedDoc(list.c_str(), store); break;
        case 3: b.BuildDevicesMovedDoc(list.c_str(), store); break;
        case 4: b.BuildDeviceChannelIdsDoc(list.c_str(), store); break;
        case 5: b.BuildDepsAddedDoc(list.c_str(), store); break;
        case 6: b.BuildDepsModifiedDoc(list.c_str(), store); break;
        case 7: b.BuildDepsDeletedDoc(list.c_str()); break;
        case 8: b.BuildTypedDevicesDoc(store); break;
        case 9: b.BuildDeviceStatusDoc(id.c_str(), int(list.size() % 6), store); break;
        case 10: b.BuildChannelStatusDoc(id.c_str(), store); break;
        default: b.LoadFavouriteTree(favourites.c_str(), store); break;
        }
        Reparse(b, check);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    Setup& s = Get();
    if (!s.general || !s.general->GetOrgParser())
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    for (size_t start = 0; parts.size() < 4;) {
        const size_t end = input.find('\0', start);
        parts.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    parts.resize(4);
    std::string organisation = parts[0];
    const int kind = parts[1].empty() ? 0 : static_cast<unsigned char>(parts[1][0]) % 16;
    const std::string list = parts[1].empty() ? std::string() : parts[1].substr(1);
    const std::string& favourites = parts[2];
    const std::string id = parts[3].empty() ? std::string() : parts[3].substr(1);
    const int status = parts[3].empty() ? 0 : static_cast<unsigned char>(parts[3][0]);

    Zqo::DGroupParser* store = s.general->GetOrgParser();
    Build(store, list, favourites, id, false);
    store->Clear();
    if (!organisation.empty())
        store->LoadBuffer(&organisation[0], int(organisation.size()), 1);
    Build(store, list, favourites, id, fuzzutil::IsUtf8(input));

    auto file = Record<Pavo::GetOwnerFileMsg>();
    std::strcpy(file->fileName, "favorite.xml");
    file->data.assign(favourites.begin(), favourites.end());
    file->dataLen = int32_t(favourites.size());
    Deliver(s, file.get());
    auto change = Record<Pavo::OrgChangeMsg>();
    change->changeKind = kind;
    std::strncpy(change->changeText, list.c_str(), sizeof change->changeText - 1);
    Deliver(s, change.get());
    auto device = Record<Pavo::DevStatusNotifyMsg>();
    std::strncpy(device->szDeviceId, id.c_str(), sizeof device->szDeviceId - 1);
    device->nStatus = uint8_t(status);
    Deliver(s, device.get());
    auto channel = Record<Pavo::ChnlStatusNotifyMsg>();
    std::strncpy(channel->szChannelId, id.c_str(), sizeof channel->szChannelId - 1);
    channel->nStatus = status;
    Deliver(s, channel.get());
    // The organisation loaded again: the worker builds the trees anew.
    Reload(s);
    // Back to no organisation and no favourites, so that no input leaves its
    // state to the next (nor allocations that only the next one frees).
    store->Clear();
    auto none = Record<Pavo::GetOwnerFileMsg>();
    std::strcpy(none->fileName, "favorite.xml");
    Deliver(s, none.get());
    const std::set<long> threads = Threads();
    Reload(s);
    AwaitThreadsSince(threads);
    return 0;
}
