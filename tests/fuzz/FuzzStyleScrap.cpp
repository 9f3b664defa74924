// Fuzz target: a style scrap with its text, through the scrap's decoder and
// the result field's model. Input: 2 bytes giving the text's length, the
// text, then the scrap.
#include "lookup/StyleScrap.h"
#include "mainwindow/ResultFieldModel.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t textLength = std::min<size_t>((size_t(data[0]) << 8) | data[1], size - 2);
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(textLength));
    const QByteArray scrap(reinterpret_cast<const char*>(data + 2 + textLength), qsizetype(size - 2 - textLength));

    const auto runs = StyleScrap::decode(scrap, text.size());
    if (runs) {
        qsizetype previous = 0;
        for (const CStyleRun& run : *runs) {
            FUZZ_CHECK(run.Start >= previous && run.Length >= 0 && run.end() <= text.size());
            previous = run.Start;
        }
    }
    ResultFieldModel model;
    const bool styled = model.set(text, scrap);
    FUZZ_CHECK(!styled || runs);
    for (qsizetype byte = 0; byte <= text.size(); byte += 7)
        FUZZ_CHECK(ResultFieldModel::positionOfByte(text, byte) <= model.text().size());
    return 0;
}
