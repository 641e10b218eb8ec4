#include "model/ZqoImp.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/ZqoParallel.h"
#include "model/ZqoSlab.h"
#include "model/ZqoSplitParse.h"
#include "qbx/DPrintLog.h"
#include "qbx/DXml.h"

namespace Zqo {

namespace {

// Documents from this size on are read run by run on the loading thread.
const size_t kStreamedLoadBytes = size_t(16) << 20;

// The code the first department is filed under when asked: padded, as the
// values of a scanned tree are.
const char kRootCode[16] = "001";

bool IsThreeChars(const char* code)
{
    return strlen(code) == 3;
}

// The trees keep their first levels only; what lies deeper is logged.
void NoteDepthCut(const ZqoElem& dep1, const ZqoElem& dep2, DepthCut& total)
{
    DepthCut cut;
    CountDepthCut(dep1, cut);
    CountDepthCut(dep2, cut);
    if (!cut.departments)
        return;
    QBX_ERROR("model", "organisation deeper than %d levels: %zu departments below not read, the first %s",
              int(ZqoDep::MAX_DEPTH), cut.departments, cut.firstCode.c_str());
    if (!total.departments) {
        total.firstCode = cut.firstCode;
        total.firstName = cut.firstName;
    }
    total.departments += cut.departments;
}

const ZqoElem kNoElem(nullptr, nullptr, nullptr);

// element copied into tree, or a null element.
ZqoElem Flat(ZqoElemTree& tree, pugi::xml_node element)
{
    if (!element)
        return kNoElem;
    tree.BuildSized(element);
    return tree.Root();
}

} // namespace

ZqoImp::ZqoImp() : m_root1(ZqoDepRef::adopt(new ZqoDep(&m_index1))), m_root2(ZqoDepRef::adopt(new ZqoDep(&m_index2)))
{
    m_root1->SetName("root");
}

ZqoImp::~ZqoImp()
{
    Clear();
}

// Loading and saving.

int ZqoImp::ReadDocument(pugi::xml_document& doc, int forceRoot, bool secondTree,
                         const std::vector<pugi::xml_node>* deviceLists)
{
    pugi::xml_node org = doc.child("Organization");
    if (!org)
        return 0;
    pugi::xml_node dep1 = org.child("Department");
    pugi::xml_node dep2 = dep1 && secondTree ? dep1.next_sibling("Department") : pugi::xml_node();
    pugi::xml_node devices = org.child("Devices");
    pugi::xml_node rights = org.child("ChannelRight");
    const std::vector<pugi::xml_node> lists = deviceLists ? *deviceLists : std::vector<pugi::xml_node>{devices};
    // The trees and the device table share nothing: the table (devices, then
    // their rights) is read beside the trees. Each side copies its elements
    // into flat trees of its own.
    auto table = [&](int threads) {
        if (devices)
            m_devMgr.ReadXml(devices, lists, threads);
        ZqoElemTree flat;
        if (rights)
            m_devMgr.ReadChannelRight(Flat(flat, rights));
    };
    const int threads = LoadThreads();
    const bool beside = threads > 1 && devices;
    RunParts(beside ? 2 : 1, [&](int part) {
        if (part == 0 && beside)
            return table(threads - 1);
        ZqoElemTree tree1, tree2;
        const ZqoElem e1 = Flat(tree1, dep1), e2 = Flat(tree2, dep2);
        ReadTrees(tree1, e1, e2, std::max(tree1.MaxDepth(), tree2.MaxDepth()) > ZqoDep::MAX_DEPTH, forceRoot,
                  secondTree);
        if (!beside)
            table(1);
    });
    return 0;
}

void ZqoImp::ReadTrees(ZqoElemTree& tree1, const ZqoElem& dep1, const ZqoElem& dep2, bool deep, int forceRoot,
                       bool secondTree)
{
    if (forceRoot == 1) {
        if (const ZqoElemAttr* code = dep1 ? dep1.FindAttr("coding") : nullptr)
            tree1.SetAttrValue(code, kRootCode, 3);
    } else if (secondTree && m_secondTreeLoaded && !dep2 && dep1) {
        m_root2->ReadXmlSecond(dep1);
    }
    if (deep) {
        std::lock_guard<std::mutex> g(m_depthCutLock);
        NoteDepthCut(dep1, dep2, m_depthCut);
    }
    if (dep1)
        m_root1->Read(dep1);
    if (dep2) {
        m_secondTreeLoaded = true;
        m_root2->ReadXmlSecond(dep2);
    }
}

int ZqoImp::LoadBuffer(char* buffer, int length, int forceRoot)
{
    return Load(buffer, length, forceRoot, nullptr);
}

namespace {

// Gives the whole pages of [from, to) of the text back to the system (they
// read as zeros afterwards); the offset up to which the text is given back.
size_t GiveBack(char* text, size_t from, size_t to)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(text) + from + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(text) + to) & ~(page - 1);
    if (end <= start || madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) != 0)
        return from;
    return end - reinterpret_cast<uintptr_t>(text);
}

} // namespace

int ZqoImp::LoadText(std::string& text, int forceRoot, const std::function<bool(std::string&)>& again)
{
    size_t given = 0;
    TextHooks hooks;
    hooks.done = [&text] { std::string().swap(text); };
    if (again) {
        hooks.readTo = [&](size_t offset) { given = GiveBack(&text[0], given, offset); };
        hooks.whole = [&](char*& buffer, int& length) {
            if (given > 0) {
                given = 0;
                if (!again(text))
                    return false;
            }
            buffer = &text[0];
            length = int(text.size());
            return true;
        };
    }
    const int rc = Load(&text[0], int(text.size()), forceRoot, &hooks);
    std::string().swap(text);
    return rc;
}

int ZqoImp::Load(char* buffer, int length, int forceRoot, const TextHooks* hooks)
{
    qbx::DMutexGuard guard(m_mutex);
    if ((!buffer && length != 0) || length < 0)
        return ZQO_ERR_PARAM;
    SlabScope slab;
    // A document is parsed in pieces side by side; one that does not split
    // that way is parsed whole. A large one is read run by run on this
    // thread instead: side by side, every piece's parse is held at once
    // (about three times the text), and the pages that takes cost more time
    // than the threads gain.
    auto split = std::make_unique<ZqoSplitParse>();
    const int threads = LoadThreads();
    if (threads == 1 || static_cast<size_t>(length) >= kStreamedLoadBytes) {
        if (LoadStreamed(*split, buffer, static_cast<size_t>(length), forceRoot, hooks))
            return 0;
    } else if (split->Parse(buffer, static_cast<size_t>(length), threads)) {
        const int rc = ReadDocument(split->Outer(), forceRoot, true, &split->DeviceLists());
        split.reset();
        // The pieces were parsed on threads of their own: give their freed
        // arenas back to the system rather than keep them for nothing.
        malloc_trim(0);
        return rc;
    }
    split.reset();
    if (hooks && hooks->whole && !hooks->whole(buffer, length))
        return ZQO_ERR_XML;
    pugi::xml_document doc;
    pugi::xml_parse_result r =
        doc.load_buffer_inplace(buffer, static_cast<size_t>(length), pugi::parse_default, pugi::encoding_auto);
    if (!r)
        return ZQO_ERR_XML;
    return ReadDocument(doc, forceRoot, true);
}

bool ZqoImp::LoadStreamed(ZqoSplitParse& split, const char* buffer, size_t length, int forceRoot,
                          const TextHooks* hooks)
{
    // The devices are read run by run before anything else, each run while
    // its parse is in cache. A run that fails to parse leaves the table as
    // it was only when it was empty: a table with devices is read whole.
    if (!m_devMgr.Devices().empty() || !split.ScanOuter(buffer, length))
        return false;
    const std::function<void(size_t)> none;
    if (!split.ScanRuns([this](const ZqoElem& run) { m_devMgr.ReadDevices(run); }, hooks ? hooks->readTo : none)) {
        m_devMgr.Clear();
        return false;
    }
    // What follows reads the split's own copy of the text around the devices.
    if (hooks && hooks->done)
        hooks->done();
    // The trees, "MaxDevID" and the rights, as one whole parse reads them.
    const ZqoElem org = Named(split.OuterRoot().FirstChild(), "Organization");
    const ZqoElem dep1 = Named(org.FirstChild(), "Department");
    const ZqoElem devices = Named(org.FirstChild(), "Devices");
    // The first tree usually names every device.
    m_index1.Reserve(m_devMgr.Devices().size());
    ReadTrees(split.OuterTree(), dep1, dep1 ? Named(dep1.Next(), "Department") : kNoElem,
              split.OuterTree().MaxDepth() > ZqoDep::MAX_DEPTH, forceRoot, true);
    if (devices)
        m_devMgr.ReadXml(devices);
    if (const ZqoElem rights = Named(org.FirstChild(), "ChannelRight"))
        m_devMgr.ReadChannelRight(rights);
    return true;
}

int ZqoImp::LoadFile(const char* path)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!path)
        return ZQO_ERR_PARAM;
    SlabScope slab;
    pugi::xml_document doc;
    if (!doc.load_file(path, pugi::parse_default, pugi::encoding_auto))
        return ZQO_ERR_XML;
    return ReadDocument(doc, 0, false);
}

namespace {

void BuildDocument(pugi::xml_document& doc, ZqoDep& root, ZqoDevMgr& devMgr)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node org = doc.append_child("Organization");
    root.WriteXml(org);
    devMgr.WriteXml(org);
}

} // namespace

int ZqoImp::SaveFile(const char* path)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!path)
        return ZQO_ERR_PARAM;
    pugi::xml_document doc;
    BuildDocument(doc, *m_root1, m_devMgr);
    if (!doc.save_file(path, "\t", pugi::format_indent, pugi::encoding_auto))
        return ZQO_ERR_XML;
    return 0;
}

int ZqoImp::SaveToString(qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    pugi::xml_document doc;
    BuildDocument(doc, *m_root1, m_devMgr);
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    out = w.result;
    return 0;
}

void ZqoImp::Clear()
{
    qbx::DMutexGuard guard(m_mutex);
    m_root2->ClearChildren();
    m_root1->ClearChildren();
    m_devMgr.Clear();
    m_index1.Clear();
    m_index2.Clear();
    m_secondTreeLoaded = false;
    std::lock_guard<std::mutex> g(m_depthCutLock);
    m_depthCut = DepthCut();
}

DepthCut ZqoImp::GetDepthCut()
{
    std::lock_guard<std::mutex> g(m_depthCutLock);
    return m_depthCut;
}

bool ZqoImp::IsSecondTreeLoaded()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_secondTreeLoaded;
}

// Departments.

ZqoDep* ZqoImp::FindDep1(const char* code)
{
    return code ? m_root1->FindDep(code) : nullptr;
}

ZqoDep* ZqoImp::FindDep2(const char* code)
{
    return code ? m_root2->FindDep(code) : nullptr;
}

ZqoDep* ZqoImp::FindDepEither(const char* code)
{
    ZqoDep* d = FindDep1(code);
    return d ? d : FindDep2(code);
}

int ZqoImp::GetDepInfo(const char* code, DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    d->FillInfo(out, true);
    return 0;
}

int ZqoImp::GetRootDepInfo(DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1("001");
    if (!d)
        return -1;
    d->FillInfo(out, false);
    out.strCoding = "001";
    return 0;
}

int ZqoImp::GetDepModifyTime(const char* code, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    out = d->ModifyTime();
    return 0;
}

int ZqoImp::ParentDepCode(ZqoDep* root, const char* code, qbx::DStr& out)
{
    if (!code || IsThreeChars(code))
        return -1;
    ZqoDep* p = root->FindParentDep(code);
    if (!p)
        return -1;
    out = p->Code();
    return 0;
}

int ZqoImp::GetParentDepCode(const char* code, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return ParentDepCode(m_root1.get(), code, out);
}

int ZqoImp::IsPlatformDep(const char* code, bool& flag)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    flag = d->IsPlatform() == 1;
    return 0;
}

int ZqoImp::ChildCount(ZqoDep* d, int kind)
{
    if (!d)
        return -1;
    switch (kind) {
    case ZqoDep::KIND_DEP: return d->SubDepCount();
    case ZqoDep::KIND_DEVICE: return d->DeviceCount();
    case ZqoDep::KIND_CHANNEL: return d->ChannelCount();
    default: return -1;
    }
}

int ZqoImp::GetDepChildCount(const char* code, int kind)
{
    qbx::DMutexGuard guard(m_mutex);
    return ChildCount(FindDep1(code), kind);
}

int ZqoImp::GetSubDepInfo(const char* code, int pos, DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    d->GetSubDepAt(pos, out);
    return 0;
}

int ZqoImp::GetSubDepInfoInOrder(const char* code, int pos, DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    d->GetSubDepInOrder(pos, out);
    return 0;
}

int ZqoImp::ChildId(ZqoDep* d, int pos, int flag, qbx::DStr& out)
{
    if (!d)
        return -1;
    std::string id;
    d->GetMemberAt(flag ? ZqoDep::KIND_CHANNEL : ZqoDep::KIND_DEVICE, pos, id);
    out = id;
    return 0;
}

int ZqoImp::GetDepChildId(const char* code, int pos, int flag, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return ChildId(FindDep1(code), pos, flag, out);
}

int ZqoImp::GetChnlPrePoint(const char* code, const char* chnlId, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDepEither(code);
    if (!d || !chnlId)
        return -1;
    if (d->GetPrePoint(chnlId, out) != 0)
        out = -1;
    return 0;
}

int ZqoImp::GetChnlSortInfo(const char* code, const char* chnlId, int& prePoint, int& sort)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDepEither(code);
    if (!d || !chnlId)
        return -1;
    d->GetSortInfo(chnlId, prePoint, sort);
    return 0;
}

int ZqoImp::GetDepCustomer(const char* code, DepCustomerInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDepEither(code);
    if (!d)
        return -1;
    out = d->Customer();
    return 0;
}

int ZqoImp::GetDepNet(const char* code, DepNetInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDepEither(code);
    if (!d)
        return -1;
    out = d->Net();
    return 0;
}

int ZqoImp::GetDevIdCount()
{
    qbx::DMutexGuard guard(m_mutex);
    return static_cast<int>(m_index1.Size());
}

int ZqoImp::GetDevIdList(qbx::DStr* array, int n)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!array || n <= 0)
        return -1;
    int i = 0;
    for (auto it = m_index1.Ids().begin(); it != m_index1.Ids().end() && i < n; ++it, ++i)
        array[i] = *it;
    return 0;
}

int ZqoImp::AddDepChild(const char* code, int kind, const char* id)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d || !id)
        return -1;
    ZqoDepRef keep(d);
    d->AddChild(kind, id);
    return 1;
}

int ZqoImp::RemoveDepChild(const char* code, int kind, const char* id)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d || !id)
        return -1;
    ZqoDepRef keep(d);
    d->RemoveChild(kind, id);
    return 0;
}

int ZqoImp::SetDepName(const char* code, const DepInfo& info)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    d->SetName(info.strName.str());
    return 0;
}

int ZqoImp::NewChildDepCode(const char* code, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep1(code);
    if (!d)
        return -1;
    int next = static_cast<int>(static_cast<unsigned>(d->MaxDepID()) + 1u);
    char buf[512];
    int n = snprintf(buf, sizeof(buf), "%s%03d", d->Code().c_str(), next);
    // A code must fit 255 characters.
    if (n < 0 || n > 255)
        return -1;
    d->SetMaxDepID(next);
    out = buf;
    return 0;
}

// Second tree.

int ZqoImp::GetRootDepInfo2(DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    m_root2->FillInfo(out, false);
    return 0;
}

int ZqoImp::GetDepInfo2(const char* code, DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep2(code);
    if (!d)
        return -1;
    d->FillInfo(out, true);
    return 0;
}

int ZqoImp::GetParentDepCode2(const char* code, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return ParentDepCode(m_root2.get(), code, out);
}

int ZqoImp::GetDepChildCount2(const char* code, int kind)
{
    qbx::DMutexGuard guard(m_mutex);
    return ChildCount(FindDep2(code), kind);
}

int ZqoImp::GetSubDepInfo2(const char* code, int pos, DepInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDep* d = FindDep2(code);
    if (!d)
        return -1;
    d->GetSubDepAt(pos, out);
    return 0;
}

int ZqoImp::GetDepChildId2(const char* code, int pos, int flag, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return ChildId(FindDep2(code), pos, flag, out);
}

int ZqoImp::AddDep2(const char* code, const char* parentCode)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!code)
        return -1;
    if (IsThreeChars(code))
        return 0;
    ZqoDep* p = FindDep2(parentCode);
    if (!p)
        return -1;
    ZqoDepRef keep(p);
    p->AddChild(ZqoDep::KIND_DEP, code);
    return 1;
}

int ZqoImp::RemoveDep2(const char* code, const char* parentCode)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!code)
        return -1;
    if (IsThreeChars(code)) {
        m_root2->ClearChildren();
        return 0;
    }
    ZqoDep* p = FindDep2(parentCode);
    if (!p)
        return -1;
    ZqoDepRef keep(p);
    p->RemoveChild(ZqoDep::KIND_DEP, code);
    return 0;
}

} // namespace Zqo
