// Fuzz target: the mailbox rule for the versions file's suggestion address.
// Whatever passes is a plain local part, never an option, a command or a path.
#include "suggest/RecipientMailbox.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> mailbox = RecipientMailbox::accepted(value)) {
        FUZZ_CHECK(!mailbox->isEmpty() && mailbox->size() <= 64);
        FUZZ_CHECK(!mailbox->startsWith(u'-'));
        for (const QChar c : *mailbox) {
            FUZZ_CHECK(c.unicode() < 128
                       && (c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'+' || c == u'-'));
        }
    }
    return 0;
}
