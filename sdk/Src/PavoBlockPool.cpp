#include "sdk/Src/PavoBlockPool.h"
#include <atomic>
#include <new>

namespace Pavo {

namespace {

struct Node {
    Node* next;
};

// Blocks given back by any thread: pushed one at a time, taken all at once,
// so a node is never popped while another thread reads it.
struct SharedList {
    std::atomic<Node*> head{nullptr};
    std::atomic<size_t> count{0};
};

SharedList* SharedLists()
{
    // Never destroyed: messages may still go during the exit.
    static SharedList* lists = new SharedList[PavoBlockPool::kClasses];
    return lists;
}

// What this thread took from the shared lists and has not used yet.
struct LocalLists {
    Node* head[PavoBlockPool::kClasses] = {};
    ~LocalLists();
};

thread_local bool t_closed = false;
thread_local LocalLists t_local;

LocalLists::~LocalLists()
{
    t_closed = true;
    for (Node*& list : head) {
        while (list) {
            Node* next = list->next;
            ::operator delete(static_cast<void*>(list));
            list = next;
        }
    }
}

// Under AddressSanitizer blocks go straight back, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

bool Pooled(size_t size)
{
    return kKeepBlocks && size >= PavoBlockPool::kGrain && size <= PavoBlockPool::kGrain * PavoBlockPool::kClasses &&
           size % PavoBlockPool::kGrain == 0;
}

size_t ClassOf(size_t size)
{
    return size / PavoBlockPool::kGrain - 1;
}

} // namespace

size_t PavoBlockPool::BlockSize(size_t n)
{
    if (n == 0 || n > kGrain * kClasses)
        return n;
    return (n + kGrain - 1) / kGrain * kGrain;
}

void* PavoBlockPool::Take(size_t size)
{
    if (!Pooled(size) || t_closed)
        return ::operator new(size, std::nothrow);
    const size_t c = ClassOf(size);
    Node*& local = t_local.head[c];
    if (!local) {
        SharedList& shared = SharedLists()[c];
        if (shared.head.load(std::memory_order_relaxed)) {
            Node* list = shared.head.exchange(nullptr, std::memory_order_acquire);
            size_t n = 0;
            for (Node* p = list; p; p = p->next)
                ++n;
            shared.count.fetch_sub(n, std::memory_order_relaxed);
            local = list;
        }
    }
    if (!local)
        return ::operator new(size, std::nothrow);
    Node* node = local;
    local = node->next;
    return node;
}

void PavoBlockPool::Give(void* block, size_t size)
{
    if (!block)
        return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    SharedList& shared = SharedLists()[ClassOf(size)];
    if (shared.count.load(std::memory_order_relaxed) >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    shared.count.fetch_add(1, std::memory_order_relaxed);
    Node* node = new (block) Node;
    node->next = shared.head.load(std::memory_order_relaxed);
    while (!shared.head.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

} // namespace Pavo
