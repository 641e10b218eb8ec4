// Where a seek reads from and what it passes on: frames read from a file
// (offsets, key frames) given by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/ExactSeek.h"

namespace {

using Lumo::ExactSeek;
using Lumo::MediaFrame;

const int64_t kStep = 10000;   // bytes a picture
const int64_t kGroup = 100000; // a key frame every ten pictures

MediaFrame Video(int64_t offset, bool key)
{
    MediaFrame f;
    f.kind = Lumo::MEDIA_VIDEO;
    f.key = key;
    f.fileOffset = offset;
    return f;
}

// Frames read straight on from `from` to `to` (excluded).
void Learn(ExactSeek& seek, int64_t from, int64_t to)
{
    for (int64_t at = from; at < to; at += kStep)
        seek.note(Video(at, at % kGroup == 0));
}

// Feeds frames from `from` on until the seek ends or asks to read again;
// the frames passed on as "offset" or "offset*" (preroll).
struct Passed {
    std::vector<std::string> out;
    bool retry = false;
};
Passed Feed(ExactSeek& seek, int64_t from, int64_t to)
{
    Passed run;
    for (int64_t at = from; at < to && seek.open(); at += kStep) {
        MediaFrame sound;
        sound.kind = Lumo::MEDIA_AUDIO;
        sound.fileOffset = at;
        std::vector<MediaFrame> out;
        EXPECT_TRUE(seek.take(std::move(sound), out));
        EXPECT_TRUE(out.empty()) << "sound during a seek";
        if (!seek.take(Video(at, at % kGroup == 0), out)) {
            run.retry = true;
            break;
        }
        for (const MediaFrame& f : out)
            run.out.push_back(std::to_string(f.fileOffset) + (f.preroll ? "*" : ""));
    }
    return run;
}

TEST(ExactSeek, AKnownKeyFrameIsReadFromAndThePicturesUpToTheTargetArePreroll)
{
    ExactSeek seek;
    Learn(seek, 0, 400000);
    // The key frame at 200000 was handed out after the picture at 190000; its
    // bytes may begin a chunk before that.
    EXPECT_EQ(seek.begin(235000), 190000 - 4096);
    const Passed run = Feed(seek, 190000, 400000);
    EXPECT_FALSE(run.retry);
    EXPECT_EQ(run.out, (std::vector<std::string>{"200000*", "210000*", "220000*", "230000*", "240000"}));
    EXPECT_FALSE(seek.open());
}

// A frame's offset is where it was known to end: a target there shows the next one.
TEST(ExactSeek, TargetsAtAndRightBeforeAKeyFrame)
{
    ExactSeek seek;
    Learn(seek, 0, 400000);
    seek.begin(300000);
    EXPECT_EQ(Feed(seek, 290000, 400000).out, (std::vector<std::string>{"300000*", "310000"}));
    seek.begin(299999);
    EXPECT_EQ(Feed(seek, 290000, 400000).out, (std::vector<std::string>{"300000"}));
}

// Far from anything read so far: reading starts one and a half groups back;
// with no key frame there it starts further back, wider each time.
TEST(ExactSeek, NoKeyFrameBeforeTheTargetReadsFromFurtherBack)
{
    ExactSeek seek;
    Learn(seek, 0, 200000); // the group's size is known, key frames far on are not
    const int64_t target = 2055000;
    const int64_t first = seek.begin(target);
    EXPECT_EQ(first, target - 150000);
    // Say the key frame at 2000000 was lost in a damaged stretch.
    Passed run;
    std::vector<MediaFrame> out;
    for (int64_t at = 1910000; at <= target + kStep; at += kStep)
        if (!seek.take(Video(at, false), out)) {
            run.retry = true;
            break;
        }
    EXPECT_TRUE(run.retry);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(seek.start(), first - 300000);
    EXPECT_TRUE(seek.open());
    run = Feed(seek, 1900000, 2200000);
    EXPECT_FALSE(run.retry);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.front(), "2000000*");
    EXPECT_EQ(run.out.back(), "2060000");

    // From the file's start nothing lies further back: the next key frame plays.
    ExactSeek fresh;
    EXPECT_EQ(fresh.begin(30000), 0);
    out.clear();
    EXPECT_TRUE(fresh.take(Video(40000, false), out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].preroll);
    EXPECT_FALSE(fresh.open());
}

// Key frames of 40000 bytes and nine pictures of 10000 after each: the
// offsets where each frame is handed out (its end).
std::vector<MediaFrame> BigKeyGroups(int groups)
{
    std::vector<MediaFrame> frames;
    int64_t at = 0;
    for (int g = 0; g < groups; ++g)
        for (int i = 0; i < 10; ++i) {
            at += i == 0 ? 40000 : kStep;
            frames.push_back(Video(at, i == 0));
        }
    return frames;
}

// The picture at a place inside a known key frame's bytes is that key frame:
// reading starts right before it and nothing before it is passed on. Near
// the key frame's ends, where reading in other chunks may place a frame
// differently, the seek reads from the key frame before, and what it read
// goes once the picture there turns out to be the key frame.
TEST(ExactSeek, ATargetInsideAKnownKeyFrameNeedsNothingBeforeIt)
{
    const std::vector<MediaFrame> frames = BigKeyGroups(4);
    // The third group's key frame spans 260000 to 300000; the picture handed
    // out before it came in the chunk from 260000.
    const struct {
        int64_t target, start;
        std::vector<std::string> out;
    } cases[] = {
        {280000, 260000 - 4096, {"300000"}},
        {260000 + 4096, 260000 - 4096, {"300000"}},
        {300000 - 4096, 260000 - 4096, {"300000"}},
        {260000 + 4095, 130000 - 4096, {"300000"}},
        {300000 - 4095, 130000 - 4096, {"300000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ExactSeek seek;
        for (const MediaFrame& f : frames)
            seek.note(f);
        EXPECT_EQ(seek.begin(c.target), c.start);
        Passed run;
        std::vector<MediaFrame> out;
        for (const MediaFrame& f : frames) {
            if (f.fileOffset < c.start || !seek.open())
                continue;
            ASSERT_TRUE(seek.take(MediaFrame(f), out));
        }
        for (const MediaFrame& f : out)
            run.out.push_back(std::to_string(f.fileOffset) + (f.preroll ? "*" : ""));
        EXPECT_EQ(run.out, c.out);
        EXPECT_FALSE(seek.open());
    }
}

// Frames from the key frame before the target go on as they are read only
// when the target is known to lie before the next key frame; else they wait
// for the target, and go only when the picture there is no key frame.
TEST(ExactSeek, FramesBeforeTheTargetGoEarlyOnlyBeforeAKnownKeyFrame)
{
    const std::vector<MediaFrame> frames = BigKeyGroups(4);
    const std::vector<std::string> mid = {"170000*", "180000*", "190000*", "200000*",
                                          "210000*", "220000*", "230000"};
    const struct {
        const char* name;
        int64_t learned;   // frames read straight on before, up to this offset
        int64_t laterFrom; // and in a later run (after a seek) from this offset on; 0: none
        int64_t target;
        size_t early; // frames gone on before the target was read
        std::vector<std::string> out;
    } cases[] = {
        {"nothing known", 0, 0, 280000, 0, {"300000"}},
        {"the key frame after the target unknown", 260000, 0, 280000, 0, {"300000"}},
        {"the key frame after the target unknown, mid group", 260000, 0, 220000, 0, mid},
        {"only a later key frame known", 260000, 310000, 220000, 0, mid},
        {"the key frame after the target known", 600000, 0, 220000, 5, mid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExactSeek seek;
        for (const MediaFrame& f : frames)
            if (f.fileOffset <= c.learned)
                seek.note(f);
        if (c.laterFrom > 0) {
            seek.begin(c.laterFrom);
            seek.cancel();
            for (const MediaFrame& f : frames)
                if (f.fileOffset >= c.laterFrom)
                    seek.note(f);
        }
        const int64_t start = seek.begin(c.target);
        std::vector<MediaFrame> out;
        size_t early = 0;
        for (const MediaFrame& f : frames) {
            if (f.fileOffset < start || !seek.open())
                continue;
            ASSERT_TRUE(seek.take(MediaFrame(f), out));
            if (f.fileOffset <= c.target)
                early = out.size();
        }
        std::vector<std::string> passed;
        for (const MediaFrame& f : out)
            passed.push_back(std::to_string(f.fileOffset) + (f.preroll ? "*" : ""));
        EXPECT_EQ(passed, c.out);
        EXPECT_EQ(early, c.early);
    }
}

// A file of sound alone: sound past the target ends the seek and plays. With
// pictures known, sound before the seek's picture does not.
TEST(ExactSeek, WithoutPicturesSoundPastTheTargetPlays)
{
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        ExactSeek seek;
        if (pictures)
            Learn(seek, 0, 400000);
        seek.begin(250000);
        std::vector<MediaFrame> out;
        for (int64_t at = 100000; at <= 260000; at += kStep) {
            MediaFrame sound;
            sound.kind = Lumo::MEDIA_AUDIO;
            sound.fileOffset = at;
            EXPECT_TRUE(seek.take(std::move(sound), out));
        }
        EXPECT_EQ(seek.open(), pictures);
        ASSERT_EQ(out.size(), pictures ? 0u : 1u);
        if (!pictures) {
            EXPECT_EQ(out[0].kind, Lumo::MEDIA_AUDIO);
            EXPECT_EQ(out[0].fileOffset, 260000);
        }
    }
}

TEST(ExactSeek, TheFileEndingDuringASeekDrawsItsLastPicture)
{
    ExactSeek seek;
    seek.begin(1000000);
    std::vector<MediaFrame> out;
    for (int64_t at = 900000; at < 950000; at += kStep)
        ASSERT_TRUE(seek.take(Video(at, at == 900000), out));
    seek.finish(out);
    ASSERT_EQ(out.size(), 5u);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].fileOffset, int64_t(900000 + i * kStep));
        EXPECT_EQ(out[i].preroll, i + 1 < out.size()) << i;
    }
    EXPECT_FALSE(seek.open());
    out.clear();
    seek.begin(5000);
    seek.finish(out); // nothing read
    EXPECT_TRUE(out.empty());
}

} // namespace
