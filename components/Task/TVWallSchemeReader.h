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
    bool ReadProjects(TVWallScheme& s, const Tag& tag);
    bool ReadExterns(TVWallScheme& s, const Tag& tag);

    TVWallRecordSpares m_spares;
    Plan<SubTvField> m_subTvPlan;
    Plan<ChannelField> m_channelPlan;
};

} // namespace Wyn
