#pragma once
// A tree's text read while it is still being written: the writer appends its
// pieces in order and finishes; each reader takes them in that order, waiting
// for the next one, and a piece is let go once every reader took it (or went).
// Readers are added before the first piece.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Wyn {

class TreeTextStream : public std::enable_shared_from_this<TreeTextStream> {
public:
    class Reader {
    public:
        Reader() = default;
        Reader(Reader&& other) noexcept;
        Reader& operator=(Reader&& other) noexcept;
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        // What it did not take is let go.
        ~Reader();
        explicit operator bool() const { return m_stream != nullptr; }
        // The next piece, once written; null when the text is finished.
        std::shared_ptr<const std::string> Next();

    private:
        friend class TreeTextStream;
        Reader(std::shared_ptr<TreeTextStream> stream, size_t slot) : m_stream(std::move(stream)), m_slot(slot) {}
        void Release();
        std::shared_ptr<TreeTextStream> m_stream;
        size_t m_slot = 0;
    };

    static std::shared_ptr<TreeTextStream> Make();
    // A reader from the first piece on; an empty one once a piece was appended.
    Reader AddReader();
    void Append(std::string piece);
    // No more pieces; the pieces nobody is left to read go. Appending after it is ignored.
    void Finish();
    // How many pieces are still held for a reader.
    size_t HeldPieces() const;

private:
    TreeTextStream() = default;
    // Under the lock: the reader of the slot has taken piece i (or went).
    void TakenLocked(size_t i);

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<const std::string>> m_pieces;
    std::vector<size_t> m_left;   // per piece: readers still to take it
    std::vector<size_t> m_cursor; // per reader: the next piece it takes
    std::vector<bool> m_gone;     // per reader: released
    size_t m_live = 0;
    bool m_finished = false;
};

} // namespace Wyn
