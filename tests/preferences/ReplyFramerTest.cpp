// ReplyFramer: when a versions reply is complete, fed as it arrives.
#include "preferences/ReplyFramer.h"
#include "tests/support/CaseName.h"

#include <QList>

#include <gtest/gtest.h>
#include <ostream>

namespace {

using State = ReplyFramer::State;

// One framing row: the chunks to feed in order, and the state expected after the last one.
struct FramingCase
{
    const char* name;
    QList<QByteArray> chunks;
    State last; // after the last chunk
};

void PrintTo(const FramingCase& c, std::ostream* os)
{
    *os << c.name;
}

// A header block announcing a 5-byte body; appending exactly "abcde" after it completes the reply.
const QByteArray kHead = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nServer: t\r\n\r\n";

class ReplyFraming : public ::testing::TestWithParam<FramingCase>
{
};

TEST_P(ReplyFraming, CompletesOnlyWhenTheBodyIsExactlyTheAnnouncedLength)
{
    ReplyFramer framer;
    State state = State::Incomplete;
    QByteArray all;
    for (const QByteArray& chunk : GetParam().chunks) {
        // This is checked before each Append, so a reply that completes on an earlier chunk fails
        // even when the final state is Complete.
        EXPECT_NE(state, State::Complete) << "completed before the last chunk";
        state = framer.Append(chunk);
        all += chunk;
    }
    EXPECT_EQ(state, GetParam().last);
    // Unless the framer gave up, its buffer must hold every byte fed to it, in order.
    if (state != State::TooLarge)
        EXPECT_EQ(framer.DataBuffer(), all);
}

// Complete needs a body of exactly the announced length: one byte short or one byte over stays
// Incomplete. A zero length, a chunked reply with no Content-Length, and a non-numeric length also
// stay Incomplete. TooLarge comes from a length one past the cap (1048577) or beyond, or from
// buffered bytes past kMaxReply, even before the headers end.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyFraming,
    ::testing::Values(
        FramingCase{"OnePiece", {kHead + "abcde"}, State::Complete},
        FramingCase{"LengthLineCutBeforeItsCR",
                    {"HTTP/1.1 200 OK\r\nContent-Len", "gth: 5", "\r", "\nX: y\r\n", "\r\nab", "c", "de"},
                    State::Complete},
        FramingCase{"HeaderNameInOtherCase", {"HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nab"}, State::Complete},
        FramingCase{"BodyStillShort", {kHead + "abcd"}, State::Incomplete},
        FramingCase{"BodyOneByteLonger", {kHead + "abcdef"}, State::Incomplete},
        FramingCase{"ZeroLength", {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}, State::Incomplete},
        FramingCase{"ZeroLengthWithBytes", {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nx"}, State::Incomplete},
        FramingCase{"NoLength", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n"},
                    State::Incomplete},
        FramingCase{"LengthNotANumber", {"HTTP/1.1 200 OK\r\nContent-Length: x5\r\n\r\nabcde"}, State::Incomplete},
        FramingCase{"LengthBeyondTheCap", {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n"},
                    State::TooLarge},
        FramingCase{"LengthOneOverTheCap", {"HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n"}, State::TooLarge},
        FramingCase{"BufferOverTheCap", {QByteArray(ReplyFramer::kMaxReply, 'x'), "y"}, State::TooLarge}),
    testsupport::CaseName());

TEST(ReplyFramer, TakesNothingMoreOnceTooLarge)
{
    ReplyFramer framer;
    // One Append past kMaxReply reaches TooLarge, and a valid whole reply fed afterwards does not
    // bring the framer back.
    EXPECT_EQ(framer.Append(QByteArray(ReplyFramer::kMaxReply + 1, 'x')), State::TooLarge);
    EXPECT_EQ(framer.Append(kHead + "abcde"), State::TooLarge);
}

TEST(ReplyFramer, AReplyByteByByteCompletesOnItsLastByte)
{
    const QByteArray body(4000, 'b');
    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n" + body;
    ReplyFramer framer;
    // Every byte but the last must leave the reply Incomplete; the loop stops one byte short so
    // that the final byte is fed on its own.
    for (qsizetype i = 0; i + 1 < reply.size(); ++i)
        ASSERT_EQ(framer.Append(reply.sliced(i, 1)), State::Incomplete) << "at byte " << i;
    EXPECT_EQ(framer.Append(reply.right(1)), State::Complete);
    // Once the reply is complete, streamLen equals the 4000 body bytes that were announced and
    // sent.
    EXPECT_EQ(framer.streamLen(), 4000);
}

} // namespace
