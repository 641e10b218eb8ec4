#pragma once
// A whole tree's text in pieces, in order: each piece is shared read-only by
// the listeners it is given to, and a reader with its own list lets each
// piece go once read, so a large text never stands whole beside its items.
#include <memory>
#include <string>
#include <vector>

namespace Wyn {

// No pieces: no text.
typedef std::vector<std::shared_ptr<const std::string>> SharedTreeText;
// Watches a text's pieces without holding them.
typedef std::vector<std::weak_ptr<const std::string>> WatchedTreeText;

// A text of one piece (an empty text is one empty piece).
SharedTreeText TreeTextOf(std::string text);
SharedTreeText TreeTextOf(std::vector<std::string> pieces);
// The pieces joined.
std::string JoinTreeText(const SharedTreeText& text);
WatchedTreeText WatchTreeText(const SharedTreeText& text);
// The pieces watched while every one is still held; none otherwise.
SharedTreeText HeldTreeText(const WatchedTreeText& watched);

} // namespace Wyn
