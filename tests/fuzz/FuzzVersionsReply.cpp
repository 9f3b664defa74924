// Fuzz target: the versions file's reply from the maker's server, fed to the
// reply framer in uneven chunks, then read for the update fields and the
// suggestion mailbox, which must also pass the mailbox rule or be refused.
#include "preferences/ReplyFramer.h"
#include "preferences/VersionsFile.h"
#include "suggest/RecipientMailbox.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView reply(reinterpret_cast<const char*>(data), qsizetype(size));
    ReplyFramer framer;
    qsizetype at = 0;
    for (qsizetype chunk = 1; at < reply.size(); chunk = chunk * 3 % 17 + 1) {
        const qsizetype n = std::min(chunk, reply.size() - at);
        if (framer.Append(reply.sliced(at, n)) != ReplyFramer::State::Incomplete)
            break;
        at += n;
    }
    FUZZ_CHECK(framer.DataBuffer().size() <= ReplyFramer::kMaxReply + 17);

    VersionsFile::UpdateFields fields;
    VersionsFile::ParseResult(reply, QStringLiteral("esdictionary"), QStringLiteral("english"), fields);
    if (const auto mailbox = VersionsFile::senditem(reply, QStringLiteral("esdictionary"), QStringLiteral("english")))
        RecipientMailbox::accepted(QString::fromUtf8(*mailbox));
    return 0;
}
