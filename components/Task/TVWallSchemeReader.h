#pragma once
// A quick one-pass reader of the "TVWallScheme" text straight into a scheme,
// with no document tree in between. It takes only plain text: UTF-8 without
// a byte-order mark, no comments, processing instructions (other than the
// declaration) or document types, no entities beyond the five named ones, no
// control characters in values, plain decimal whole numbers. For any other
// text, or one the tree reader would refuse, Read says false and the caller
// reads the text with the XML parser instead.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/toolkit/PlainXmlScanner.h"
#include "components/Task/TVWallRecordSpares.h"
#include "components/Task/TVWallScheme.h"

namespace Wyn {

class TVWallSchemeReader : PavoToolKit::PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;

    // True when the whole text was read into s (which holds no tasks,
    // projects or external channels before); on false s holds a part to drop.
    bool Read(TVWallScheme& s);
    // Records that Read fills before it makes new ones.
    TVWallRecordSpares& Spares() { return m_spares; }

private:
    // The tree reader's number rules for the values this reader takes:
    // false for a value it leaves to the tree reader.
    template <size_t N>
    bool Int(const Tag& tag, const char (&name)[N], int fallback, int& out);
    template <size_t N>
    float Float(const Tag& tag, const char (&name)[N]);
    template <size_t N>
    bool Bool(const Tag& tag, const char (&name)[N]);
    template <size_t N>
    std::string Text(const Tag& tag, const char (&name)[N]);
    bool IntOf(const View& v, int& out);
    float FloatOf(const View& v);
    static float FloatOfText(const View& v);

    // Where each attribute of a "SubTv" or a "Channel" goes, by its place in
    // the tag, kept for the next tag of the same shape.
    struct SubTvField {
        enum Kind : unsigned char { kNone, kId, kNumber, kFloat, kName } kind = kNone;
        int TVWallSubTv_t::*number = nullptr;
        float TVWallSubTv_t::*real = nullptr;
    };
    struct ChannelField {
        enum Kind : unsigned char { kNone, kNumber, kText, kOsdText, kEnableOsd } kind = kNone;
        int TVWallChannel_Info::*number = nullptr;
        char (TVWallChannel_Info::*text)[64] = nullptr;
    };
    template <class Field>
    struct Plan {
        uint64_t shape = 0;
        Field fields[kMaxAttrs];
    };
    const Plan<SubTvField>& SubTvPlan(const Tag& tag);
    const Plan<ChannelField>& ChannelPlan(const Tag& tag);

    bool ReadTask(TVWallScheme& s, const Tag& tag);
    bool ReadScreen(TVWallTask_Info& task, const Tag& tag);
    bool ReadSubTv(TVWallSubTv_Info* sub, const Tag& tag);
    // A window's values into sub (when given); a channel's into a new
    // channel of the window being filled. False for a value left to the tree reader.
    bool ReadSubTvAttrs(TVWallSubTv_Info* sub, const Tag& tag);
    bool ReadChannelAttrs(const Tag& c);
    // The same of count values by their places in a tag of the plan's shape.
    template <class Values>
    bool ReadSubTvValues(TVWallSubTv_Info* sub, const Plan<SubTvField>& plan, int count, Values value);
    template <class Values>
    bool ReadChannelValues(const Plan<ChannelField>& fields, int count, Values value);

    bool ReadProjects(TVWallScheme& s, const Tag& tag);
    bool ReadExterns(TVWallScheme& s, const Tag& tag);

    TVWallRecordSpares m_spares;
    Plan<SubTvField> m_subTvPlan;
    Plan<ChannelField> m_channelPlan;

    // Windows of a screen mostly come alike but for their values, in a few
    // sizes of them: the latest windows of one channel read in full, each
    // from the white space before it to its end tag, are the templates of
    // the next ones. A window whose text is a template's outside the values
    // of the window and its channel, and plain of the same sizes inside
    // them, is read as the template was.
    enum TemplateRead { kTemplateMissed, kTemplateRead, kTemplateFailed };
    TemplateRead ReadWindowByTemplate(TVWallSubTv_Info* sub);
    // The window from 'from' to the scanner's place, read just now by ReadSubTv, as a template.
    void KeepWindow(const char* from, const Tag& tag);
    static const size_t kWindowBytes = 1024;
    static const int kWindowTemplates = 8;
    struct WindowTemplate {
        const char* at = nullptr;
        // 0: none.
        size_t size = 0;
        uint16_t nameAt0 = 0;
        // Two places looked at before the whole: the closing quotes of the
        // window's and of the channel's last values.
        uint16_t probes[2] = {0, 0};
        int windowCount = 0, channelCount = 0;
        uint64_t windowShape = 0, channelShape = 0;
        // The window's attributes, then its channel's.
        uint16_t nameAt[2 * kMaxAttrs], nameSize[2 * kMaxAttrs];
        uint16_t valueAt[2 * kMaxAttrs], valueSize[2 * kMaxAttrs];
        // By 16 bytes, which bytes are value bytes.
        uint16_t valueBits[kWindowBytes / 16];
    };
    WindowTemplate m_windows[kWindowTemplates];
    int m_lastWindow = 0;
    int m_nextWindow = 0;
    // The channels of the window ReadSubTv read last, and its first channel.
    int m_windowChannels = 0;
    Tag m_windowChannel;
    Tag m_windowTag;
};

} // namespace Wyn
