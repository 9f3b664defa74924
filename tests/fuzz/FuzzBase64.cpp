// Fuzz target: Base64 from files (the snapshot's styles).
// Decoding never over-reads, and what decodes encodes back to the same bytes.
#include "platform/core/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QByteArray> decoded = DecodeBase64(input))
        FUZZ_CHECK(DecodeBase64(EncodeBase64(*decoded, 76)) == decoded);
    FUZZ_CHECK(DecodeBase64(EncodeBase64(input, int(size % 90))) == input);
    return 0;
}
