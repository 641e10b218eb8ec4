// The old favourites document: reading, printing, the item lists and errors.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/XMLHistoryDoc.h"

namespace {

const char* kFavorites = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                         "<history>\n"
                         "  <favorite name=\"Cams\" xmltype=\"1\" id=\"f1\">\n"
                         "    <favorite name=\"Gate\" xmltype=\"2\" id=\"10$1$0$2\" favtype=\"3\" chlnum=\"2\"/>\n"
                         "    <favorite name=\"Inner\" xmltype=\"5\">\n"
                         "      <favorite name=\"kept\" xmltype=\"2\" id=\"k\" favtype=\"1\" chlnum=\"1\"/>\n"
                         "      <favorite name=\"broken\" xmltype=\"2\" id=\"x\" favtype=\"1\"/>\n"
                         "      <favorite name=\"after\" xmltype=\"2\" id=\"y\" favtype=\"1\" chlnum=\"1\"/>\n"
                         "    </favorite>\n"
                         "    <favorite name=\"sibling\" xmltype=\"2\" id=\"z\" favtype=\"0\" chlnum=\"0\"/>\n"
                         "  </favorite>\n"
                         "  <other name=\"ignored\" xmltype=\"1\"/>\n"
                         "  <favorite name=\"Top\" xmltype=\"2\" id=\"20$1$0$1\" favtype=\"4\" chlnum=\"1\"/>\n"
                         "</history>\n";

std::string Print(XMLHistoryDoc& doc)
{
    std::vector<char> buf(0x100000);
    int len = -1;
    EXPECT_EQ(0, doc.ToString(buf.data(), static_cast<int>(buf.size()), len));
    return std::string(buf.data(), len);
}

std::string Names(XMLDirectory* dir)
{
    std::string s;
    for (XMLHistoryBase* i = dir->GetFirstChild(); i; i = dir->GetNextChild())
        s += i->GetName() + ",";
    return s;
}

} // namespace

TEST(Favorites, ReadsTreeAndStopsOnlyTheBrokenFolder)
{
    XMLHistoryDoc doc;
    EXPECT_EQ(0, doc.ParseString(kFavorites));
    EXPECT_STREQ("Not Found Attribute=[chlnum]", doc.GetLastErrorText());

    XMLHistoryBase* cams = doc.GetFirst();
    ASSERT_TRUE(cams);
    EXPECT_EQ("Cams", cams->GetName());
    EXPECT_EQ(1, cams->GetXmlType());
    EXPECT_EQ("f1", cams->GetId());
    EXPECT_EQ(nullptr, cams->GetParent());
    XMLHistoryBase* top = doc.GetNext();
    ASSERT_TRUE(top);
    ASSERT_TRUE(top->IsFavorite());
    XMLFavorite* fav = static_cast<XMLFavorite*>(top);
    EXPECT_EQ("20$1$0$1", fav->GetChnlId());
    EXPECT_EQ("", fav->GetId());
    EXPECT_EQ(4, fav->GetFavType());
    EXPECT_EQ(1, fav->GetChlNum());
    EXPECT_EQ(nullptr, doc.GetNext());
    EXPECT_EQ(nullptr, doc.GetNext());

    XMLDirectory* dir = static_cast<XMLDirectory*>(cams);
    EXPECT_EQ("Gate,Inner,sibling,", Names(dir));
    XMLDirectory* inner = dir->FindDir("Inner");
    EXPECT_EQ(nullptr, inner); // xmltype 5 is read as a folder but FindDir asks for xmltype 1
    dir->GetFirstChild();
    inner = static_cast<XMLDirectory*>(dir->GetNextChild());
    EXPECT_EQ(5, inner->GetXmlType());
    EXPECT_EQ(dir, inner->GetParent());
    EXPECT_EQ("kept,", Names(inner));
    EXPECT_TRUE(dir->IsFavExist("10$1$0$2"));
}

TEST(Favorites, PrintsTheFileLayout)
{
    XMLHistoryDoc doc;
    XMLDirectory* d = doc.AddDirectory("Cams", 1, "f1");
    d->AddFavorite("Gate", 2, "10$1$0$2", 3, 2);
    d->AddDirectory("Empty", 1, nullptr);
    doc.AddDirectory("Odd", 5, nullptr);
    doc.AddFavorite("Top & \"quoted\"", 2, "20$1$0$1", 4, 1);
    doc.InsertDirectory("First", 1, "f0");
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
        "<history>"
        "<favorite name=\"First\" xmltype=\"1\" id=\"f0\" />"
        "<favorite name=\"Cams\" xmltype=\"1\" id=\"f1\">"
        "<favorite name=\"Gate\" xmltype=\"2\" id=\"10$1$0$2\" favtype=\"3\" chlnum=\"2\" />"
        "<favorite name=\"Empty\" xmltype=\"1\" id=\"\" />"
        "</favorite>"
        "<favorite name=\"Odd\" xmltype=\"5\" id=\"\" />"
        // TinyXML quotes a value that holds '"' with apostrophes.
        "<favorite name='Top &amp; &quot;quoted&quot;' xmltype=\"2\" id=\"20$1$0$1\" favtype=\"4\" chlnum=\"1\" />"
        "</history>\n";
    std::string text = Print(doc);
    EXPECT_EQ(expected, text);

    XMLHistoryDoc again;
    ASSERT_EQ(0, again.ParseString(text.c_str()));
    EXPECT_EQ(text, Print(again));
}

TEST(Favorites, EmptyDocuments)
{
    XMLHistoryDoc doc;
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<history />\n", Print(doc));
    doc.AddDirectory("x", 1, "1");
    EXPECT_EQ(0, doc.ParseString("<history></history>"));
    EXPECT_EQ(nullptr, doc.GetFirst());
}

TEST(Favorites, Errors)
{
    struct Row {
        const char* text;
        int code;
        const char* error;
        int itemsLeft;
    } rows[] = {
        {"<history><favorite name=\"a\" xmltype=\"2\" id=\"c\" favtype=\"1\" chlnum=\"1\"/>"
         "<favorite name=\"b\" xmltype=\"2\" id=\"d\" favtype=\"1\"/></history>",
         -202, "Not Found Attribute=[chlnum]", 1},
        {"<history><favorite name=\"a\"/></history>", -202, "Not Found Attribute=[xmltype]", 0},
        {"<history><favorite xmltype=\"1\"/></history>", -202, "Not Found Attribute=[name]", 0},
        {"<history><favorite name=\"a\" xmltype=\"2\" id=\"c\" chlnum=\"1\"/></history>", -202,
         "Not Found Attribute=[favtype]", 0},
        {"<history><favorite name=\"a\" xmltype=\"2\" favtype=\"1\" chlnum=\"1\"/></history>", -202,
         "Not Found Attribute=[id]", 0},
        {"<other/>", -201, "Not Found Root Node", 0},
        {"<history><favorite", -102, "Document Parse Data Failed, Maybe Invalid XML Format", 0},
        {"", -102, "Document Parse Data Failed, Maybe Invalid XML Format", 0},
    };
    for (const Row& r : rows) {
        XMLHistoryDoc doc;
        doc.AddDirectory("old", 1, "o"); // every parse starts empty
        EXPECT_EQ(r.code, doc.ParseString(r.text)) << r.text;
        EXPECT_STREQ(r.error, doc.GetLastErrorText()) << r.text;
        int n = 0;
        for (XMLHistoryBase* i = doc.GetFirst(); i; i = doc.GetNext())
            ++n;
        EXPECT_EQ(r.itemsLeft, n) << r.text;
    }
    XMLHistoryDoc doc;
    EXPECT_EQ(-101, doc.ParseString(nullptr));
    EXPECT_STREQ("Invalid Param", doc.GetLastErrorText());
    int len = 0;
    EXPECT_EQ(-101, doc.ToString(nullptr, 10, len));

    doc.AddFavorite("name", 2, "chan", 1, 1);
    char small[40];
    EXPECT_EQ(-102, doc.ToString(small, sizeof(small), len));
    EXPECT_STREQ("Document to String Failed", doc.GetLastErrorText());
}

TEST(Favorites, Files)
{
    std::string path = std::string(::testing::TempDir()) + "favorite.xml";
    XMLHistoryDoc doc;
    doc.AddDirectory("Cams", 1, "f1")->AddFavorite("Gate", 2, "10$1$0$2", 3, 2);
    ASSERT_EQ(0, doc.SaveFile(path.c_str()));
    XMLHistoryDoc back;
    ASSERT_EQ(0, back.LoadFile(path.c_str()));
    EXPECT_EQ(Print(doc), Print(back));
    std::remove(path.c_str());

    EXPECT_EQ(-102, back.LoadFile(path.c_str()));
    EXPECT_STREQ("Load File Failed", back.GetLastErrorText());
    EXPECT_EQ(-102, back.SaveFile("/nonexistent-dir/favorite.xml"));
    EXPECT_STREQ("Save File Failed", back.GetLastErrorText());
    EXPECT_EQ(-101, back.LoadFile(nullptr));
    EXPECT_EQ(-101, back.SaveFile(nullptr));
}

TEST(Favorites, ListOperations)
{
    XMLHistoryDoc doc;
    XMLDirectory* a1 = doc.AddDirectory("A", 1, "1");
    XMLDirectory* a2 = doc.AddDirectory("A", 1, "2");
    XMLFavorite* f1 = doc.AddFavorite("F", 2, "ch", 0, 0);
    XMLFavorite* f2 = doc.AddFavorite("G", 2, "ch", 0, 0);
    EXPECT_EQ(nullptr, doc.AddDirectory(nullptr, 1, "x"));
    EXPECT_EQ(nullptr, doc.AddFavorite(nullptr, 2, "x", 0, 0));
    EXPECT_EQ(a2, doc.FindDir("A"));  // the later folder
    EXPECT_EQ(f1, doc.FindFav("ch")); // the earlier favourite
    EXPECT_TRUE(doc.IsDirExist("A"));
    EXPECT_FALSE(doc.IsDirExist("F"));
    EXPECT_TRUE(doc.IsFavExist("ch"));
    EXPECT_FALSE(doc.IsFavExist("A"));

    // Remove matches by name or channel id within the same xmltype, first match only.
    XMLFavorite probe("other name", 2, "ch", 0, 0);
    probe.addRef();
    EXPECT_EQ(0, doc.Remove(&probe));
    EXPECT_EQ(f2, doc.FindFav("ch"));
    EXPECT_EQ(0, doc.Remove(a1));
    EXPECT_EQ(a2, doc.FindDir("A"));
    EXPECT_EQ(0, doc.Remove(nullptr));

    // Detach gives the item back without releasing it.
    EXPECT_EQ(1, doc.Detach(f2));
    EXPECT_EQ(0, doc.Detach(f2));
    EXPECT_FALSE(doc.IsFavExist("ch"));
    XMLDirectory* holder = a2;
    holder->AddItem(f2);
    EXPECT_EQ(holder, f2->GetParent());
    EXPECT_EQ(1, holder->Detach(f2));
    doc.InsertFront(f2);
    EXPECT_EQ(nullptr, f2->GetParent());
    EXPECT_EQ(f2, doc.GetFirst());

    // InsertAfter needs a top-level item and leaves the parent as it was.
    XMLFavorite* extra = new XMLFavorite("E", 2, "e", 0, 0);
    extra->addRef();
    extra->SetParent(holder);
    EXPECT_EQ(-1, doc.InsertAfter(extra, f1)); // f1 was removed
    EXPECT_EQ(0, doc.InsertAfter(extra, f2));
    EXPECT_EQ(-1, doc.InsertAfter(extra, f2)); // already listed
    EXPECT_EQ(holder, extra->GetParent());
    EXPECT_EQ(f2, doc.GetFirst());
    EXPECT_EQ(extra, doc.GetNext());
    EXPECT_EQ(a2, doc.GetNext());
    doc.AddItem(nullptr);
    doc.InsertFront(nullptr);
}

TEST(Favorites, FieldWidths)
{
    XMLHistoryDoc doc;
    std::string name(300, 'n'), id(100, 'i');
    XMLDirectory* d = doc.AddDirectory(name.c_str(), 1, id.c_str());
    EXPECT_EQ(255u, d->GetName().size());
    EXPECT_EQ(63u, d->GetId().size());
    XMLFavorite* f = doc.AddFavorite("f", 2, id.c_str(), 0, 0);
    EXPECT_EQ(63u, f->GetChnlId().size());
    // A cut never splits a UTF-8 character.
    std::string wide;
    for (int i = 0; i < 100; ++i)
        wide += "\xe4\xb8\xad"; // three bytes each
    XMLDirectory* w = doc.AddDirectory(wide.c_str(), 1, nullptr);
    EXPECT_EQ(255u, w->GetName().size());
    XMLDirectory* w2 = doc.AddDirectory(("x" + wide).c_str(), 1, nullptr);
    EXPECT_EQ(253u, w2->GetName().size());
}

TEST(Favorites, DeepNestingIsRefusedNotFatal)
{
    auto nested = [](int n) {
        std::string s = "<history>";
        for (int i = 0; i < n; ++i)
            s += "<favorite name=\"f\" xmltype=\"1\" id=\"a>b/\">";
        for (int i = 0; i < n; ++i)
            s += "</favorite>";
        return s + "<!-- <x> --><![CDATA[<y>]]></history>";
    };
    XMLHistoryDoc doc;
    EXPECT_EQ(-102, doc.ParseString(nested(100000).c_str()));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", doc.GetLastErrorText());
    // Within the parser's limit the text is read; folders below the reading depth are left out.
    EXPECT_EQ(0, doc.ParseString(nested(1000).c_str()));
    int depth = 0;
    for (XMLHistoryBase* i = doc.GetFirst(); i; i = static_cast<XMLDirectory*>(i)->GetFirstChild())
        ++depth;
    EXPECT_EQ(257, depth);
    EXPECT_EQ("a>b/", doc.GetFirst()->GetId());
}
