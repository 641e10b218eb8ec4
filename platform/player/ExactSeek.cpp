#include "player/ExactSeek.h"

namespace Lumo {

namespace {
// Reading goes in chunks of at most this, and a frame is handed out in the
// chunk where it ends. A key frame can begin in the chunk read before the one
// that handed out the frame before it.
const int64_t kMargin = 4 << 10;
} // namespace

void ExactSeek::note(const MediaFrame& frame)
{
    if (frame.kind != MEDIA_VIDEO || frame.fileOffset < 0)
        return;
    if (frame.key && m_lastVideo >= 0) {
        m_keys[frame.fileOffset] = Key{m_lastVideo > kMargin ? m_lastVideo - kMargin : 0, m_lastKey};
        if (m_lastKey >= 0 && frame.fileOffset > m_lastKey)
            m_group = frame.fileOffset - m_lastKey;
    }
    if (frame.key)
        m_lastKey = frame.fileOffset;
    m_lastVideo = frame.fileOffset;
}

int64_t ExactSeek::begin(int64_t target)
{
    m_held.clear();
    m_passing = m_sawVideo = false;
    m_tries = 0;
    m_target = target;
    m_start = target > span() ? target - span() : 0;
    auto next = m_keys.upper_bound(target);
    const bool known = next != m_keys.end();
    m_beforeKey = known && next->second.before >= 0 && next->second.before <= target && target < next->second.from;
    // The target within a known key frame's bytes: that key frame is the
    // picture there, and nothing before it needs decoding.
    if (known && target >= next->second.from + 2 * kMargin && target + kMargin <= next->first) {
        m_start = next->second.from;
    } else if (next != m_keys.begin()) {
        // A known key frame within one group before the target: read from there.
        --next;
        if (target - next->first <= span())
            m_start = next->second.from;
    }
    m_lastVideo = m_lastKey = -1;
    return m_start;
}

void ExactSeek::cancel()
{
    m_target = -1;
    m_passing = false;
    m_held.clear();
}

void ExactSeek::pass(size_t keep, std::vector<MediaFrame>& out)
{
    for (size_t i = 0; i + keep < m_held.size(); ++i) {
        m_held[i].preroll = true;
        out.push_back(std::move(m_held[i]));
    }
    m_held.erase(m_held.begin(), m_held.end() - keep);
}

bool ExactSeek::take(MediaFrame&& frame, std::vector<MediaFrame>& out)
{
    if (frame.kind != MEDIA_VIDEO) {
        // Past the target with no picture ever known nor read since the seek
        // began: the file has none, and its sound plays from here.
        if (m_keys.empty() && !m_sawVideo && frame.fileOffset > m_target) {
            cancel();
            out.push_back(std::move(frame));
        }
        return true; // sound before the first picture is not played
    }
    m_sawVideo = true;
    note(frame);
    if (frame.fileOffset <= m_target) {
        if (frame.key && !m_passing) {
            m_held.clear();
            m_passing = m_beforeKey && m_group > 0 && m_target - frame.fileOffset <= m_group;
        }
        if (frame.key || !m_held.empty())
            m_held.push_back(std::move(frame));
        if (m_passing)
            pass(1, out);
        return true;
    }
    if (m_held.empty() && !frame.key && m_start > 0 && m_tries < kMaxTries) {
        ++m_tries;
        const int64_t back = span() << m_tries;
        m_start = m_start > back ? m_start - back : 0;
        m_lastVideo = m_lastKey = -1;
        return false;
    }
    // A key frame there needs nothing before it; without a key frame before
    // the target the decoder starts at the next one.
    if (frame.key)
        m_held.clear();
    pass(0, out);
    out.push_back(std::move(frame));
    cancel();
    return true;
}

void ExactSeek::finish(std::vector<MediaFrame>& out)
{
    if (!m_held.empty()) {
        pass(1, out);
        out.push_back(std::move(m_held.back()));
    }
    cancel();
}

} // namespace Lumo
