// A tree's text read while it is written: readers take the pieces in order
// as they come, wait for the next one, end with the text, and each piece is
// let go once every reader took it or went.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/DeviceTree/TreeTextStream.h"

namespace {

using Wyn::TreeTextStream;

std::vector<std::string> ReadAll(TreeTextStream::Reader& reader)
{
    std::vector<std::string> out;
    while (auto piece = reader.Next())
        out.push_back(*piece);
    return out;
}

TEST(TreeTextStream, ReadersTakeEveryPieceInOrderAsItIsWritten)
{
    const std::shared_ptr<TreeTextStream> stream = TreeTextStream::Make();
    TreeTextStream::Reader a = stream->AddReader();
    TreeTextStream::Reader b = stream->AddReader();
    std::vector<std::string> written;
    for (int i = 0; i < 200; ++i)
        written.push_back(std::string(size_t(i % 7), char('a' + i % 26)) + std::to_string(i));
    std::vector<std::string> readA, readB;
    std::thread ta([&] { readA = ReadAll(a); });
    std::thread tb([&] { readB = ReadAll(b); });
    for (const std::string& piece : written) {
        stream->Append(piece);
        std::this_thread::yield();
    }
    stream->Finish();
    ta.join();
    tb.join();
    EXPECT_EQ(written, readA);
    EXPECT_EQ(written, readB);
    EXPECT_EQ(0u, stream->HeldPieces());
    // Past the end: still nothing.
    EXPECT_EQ(nullptr, a.Next());
}

TEST(TreeTextStream, APieceGoesOnceEveryReaderTookItOrWent)
{
    const std::shared_ptr<TreeTextStream> stream = TreeTextStream::Make();
    TreeTextStream::Reader a = stream->AddReader();
    TreeTextStream::Reader b = stream->AddReader();
    stream->Append("one");
    stream->Append("two");
    stream->Append("three");
    EXPECT_EQ(3u, stream->HeldPieces());
    ASSERT_EQ("one", *a.Next());
    EXPECT_EQ(3u, stream->HeldPieces()); // b has not taken it
    ASSERT_EQ("one", *b.Next());
    EXPECT_EQ(2u, stream->HeldPieces());
    // A reader that goes lets go of what it did not take.
    b = TreeTextStream::Reader();
    EXPECT_EQ(2u, stream->HeldPieces());
    ASSERT_EQ("two", *a.Next());
    EXPECT_EQ(1u, stream->HeldPieces());
    // With no reader left, what is written is not kept.
    a = TreeTextStream::Reader();
    EXPECT_EQ(0u, stream->HeldPieces());
    stream->Append("four");
    EXPECT_EQ(0u, stream->HeldPieces());
}

TEST(TreeTextStream, AReaderWaitsForTheNextPieceOrTheEnd)
{
    const std::shared_ptr<TreeTextStream> stream = TreeTextStream::Make();
    TreeTextStream::Reader r = stream->AddReader();
    std::vector<std::string> read;
    std::thread reader([&] { read = ReadAll(r); });
    stream->Append("first");
    stream->Finish();
    // After the end nothing more is taken.
    stream->Append("late");
    reader.join();
    EXPECT_EQ(std::vector<std::string>{"first"}, read);
}

// Readers added while another already waits for the first piece (as the
// worker gives each tree its reader while the first tree reads).
TEST(TreeTextStream, ReadersAddedWhileOneWaitsLeaveItsPlace)
{
    const std::shared_ptr<TreeTextStream> stream = TreeTextStream::Make();
    TreeTextStream::Reader first = stream->AddReader();
    std::vector<std::string> read;
    std::thread reader([&] { read = ReadAll(first); });
    std::vector<TreeTextStream::Reader> more;
    for (int i = 0; i < 300; ++i)
        more.push_back(stream->AddReader());
    stream->Append("a");
    stream->Append("b");
    stream->Finish();
    reader.join();
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), read);
    for (TreeTextStream::Reader& r : more)
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), ReadAll(r));
    EXPECT_EQ(0u, stream->HeldPieces());
}

TEST(TreeTextStream, AReaderAddedAfterTheFirstPieceIsEmpty)
{
    const std::shared_ptr<TreeTextStream> stream = TreeTextStream::Make();
    TreeTextStream::Reader early = stream->AddReader();
    stream->Append("x");
    TreeTextStream::Reader late = stream->AddReader();
    EXPECT_FALSE(late);
    EXPECT_EQ(nullptr, late.Next());
    EXPECT_TRUE(early);
    EXPECT_EQ("x", *early.Next());
    // A moved reader carries its place.
    stream->Append("y");
    TreeTextStream::Reader moved(std::move(early));
    EXPECT_FALSE(early);
    EXPECT_EQ("y", *moved.Next());
}

} // namespace
