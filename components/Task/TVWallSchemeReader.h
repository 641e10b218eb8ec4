#pragma once
// A quick one-pass reader of the "TVWallScheme" text straight into a scheme,
// with no document tree in between. It takes only plain text: UTF-8 without
// a byte-order mark, no comments, processing instructions (other than the
// declaration) or document types, no entities beyond the five named ones, no
// control characters in values, plain decimal whole numbers. For any other
// text, or one the tree reader would refuse, Read says false and the caller
// reads the text with the XML parser instead.
#include <cstddef>
#include <cstring>
#include <string>

#include "components/Task/TVWallScheme.h"

namespace Wyn {

class TVWallSchemeReader {
public:
    TVWallSchemeReader(const char* text, size_t length) : m_p(text), m_end(text + length) {}

    // True when the whole text was read into s (which holds no tasks,
    // projects or external channels before); on false s holds a part to drop.
    bool Read(TVWallScheme& s);

private:
    // Texts are views into the text or into the decoded values; a tag's
    // attributes beyond its count are left unset.
    struct View {
        const char* at;
        size_t size;
        template <size_t N>
        bool Is(const char (&name)[N]) const
        {
            return size == N - 1 && std::memcmp(at, name, N - 1) == 0;
        }
        std::string Text() const { return std::string(at, size); }
    };
    struct Attr {
        View name;
        View value;
    };
    static const int kMaxAttrs = 24;
    static const int kMaxDepth = 64;
    struct Tag {
        View name{nullptr, 0};
        bool empty = false;
        int count = 0;
        Attr attrs[kMaxAttrs];
        // The value of the first attribute of the name, or null.
        template <size_t N>
        const View* Find(const char (&name)[N]) const
        {
            for (int i = 0; i < count; ++i)
                if (attrs[i].name.Is(name))
                    return &attrs[i].value;
            return nullptr;
        }
    };
    enum Kind { kElement, kEnd, kText, kFail };

    bool SkipSpace();
    bool ReadName(View& name);
    bool ReadValue(char quote, View& value, int slot);
    bool ReadTag(Tag& tag);
    // The next item of an element's content: a child's start tag, the end
    // tag of the element named open, or a text (the pcdata or CDATA in text).
    Kind Next(const View& open, Tag& tag, View& text, bool& cdata);
    bool Skip(const Tag& tag);
    // Each child start tag of the element to visit (false stops), up to its end tag.
    template <class Visit>
    bool Children(const Tag& tag, Visit visit);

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

    bool ReadTask(TVWallScheme& s, const Tag& tag);
    bool ReadScreen(TVWallTask_Info& task, const Tag& tag);
    bool ReadSubTv(TVWallSubTv_Info* sub, const Tag& tag);
    bool ReadProjects(TVWallScheme& s, const Tag& tag);
    bool ReadExterns(TVWallScheme& s, const Tag& tag);

    const char* m_p;
    const char* m_end;
    int m_depth = 0;
    // Decoded values of the attributes of the latest tag, by slot, and of texts.
    std::string m_decoded[kMaxAttrs];
    std::string m_decodedText;
};

} // namespace Wyn
