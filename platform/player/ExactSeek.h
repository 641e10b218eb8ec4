#pragma once
// Seeking a file to the picture at a byte offset: reading starts at the key
// frame before it, the frames from that key frame up to the target go on
// marked as preroll (decoded, never drawn), and the first picture drawn is the
// target's. Where the key frame lies comes from the key frames seen while
// reading straight on, else from reading a stretch before the target, wider
// each time no key frame turns up in it. A target inside a key frame's bytes
// shows that key frame, decoded alone.
#include <cstdint>
#include <map>
#include <vector>

#include "player/MediaFrame.h"

namespace Lumo {

class ExactSeek {
public:
    static constexpr int64_t kDefaultSpan = 512 << 10; // before any group's size is known
    static constexpr int kMaxTries = 4;

    // Reading straight on (not seeking): learns where key frames start.
    void note(const MediaFrame& frame);

    // Starts a seek to target; returns where to read from.
    int64_t begin(int64_t target);
    bool open() const { return m_target >= 0; }
    void cancel();
    int64_t start() const { return m_start; }
    int64_t target() const { return m_target; }

    // A frame read during the seek (its offset: where it was known to end;
    // the first one past the target is drawn); out gets the frames that go on now. A
    // key frame within one group before the target is passed on at once (one
    // frame behind), so decoding goes along with reading, when the target is
    // known to lie before the next key frame; else the frames wait for the
    // target, and go only when its picture is no key frame. Sound past the
    // target with no picture ever seen ends the seek: the file has none.
    // False: no key frame turned up before the target, read again from start().
    bool take(MediaFrame&& frame, std::vector<MediaFrame>& out);
    // The file ended during the seek: the held frames go on, the last drawn.
    void finish(std::vector<MediaFrame>& out);

private:
    int64_t span() const { return m_group > 0 ? m_group + m_group / 2 : kDefaultSpan; }
    // Passes on all but the last keep held frames, as preroll.
    void pass(size_t keep, std::vector<MediaFrame>& out);

    // Key frames seen: offset the frame was read at -> where reading yields it
    // whole, and the key frame read right before it (-1 when not seen).
    struct Key {
        int64_t from = 0;
        int64_t before = -1;
    };
    std::map<int64_t, Key> m_keys;
    int64_t m_lastVideo = -1; // offset of the last video frame of this straight run
    int64_t m_lastKey = -1;
    int64_t m_group = 0; // bytes between the last two key frames

    int64_t m_target = -1;
    int64_t m_start = 0;
    int m_tries = 0;
    bool m_sawVideo = false;        // a picture was read since the seek began
    bool m_beforeKey = false;       // the target lies between two key frames seen one after the other
    bool m_passing = false;         // the frames before the target go on as they come
    std::vector<MediaFrame> m_held; // from the last key frame before the target
};

} // namespace Lumo
