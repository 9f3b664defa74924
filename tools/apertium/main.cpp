// dict-apertium-words: reads Apertium's compiled files with lttoolbox, for
// the importer, which runs it as a child process with a time limit:
// lttoolbox trusts the file it reads, and a damaged one can make it loop or
// grow without end, so the reading must be able to fail without taking the
// import down. Output is UTF-8, one line per item.
//
//   dict-apertium-words BILINGUAL [SOURCE_GENERATOR TARGET_GENERATOR]
// prints the word pairs of a bilingual dictionary (.autobil.bin), one line
// per path of its "main" section: source letters, source tags, target
// letters, target tags (blank-separated, without angle brackets); with the
// two generators (.autogen.bin) also the form each side's tags call for,
// empty where the generator has none.
//
//   dict-apertium-words --known ANALYSER WORDS
// prints the lines of the file WORDS that the analyser (.automorf.bin)
// knows as one word.
#include <lttoolbox/alphabet.h>
#include <lttoolbox/file_utils.h>
#include <lttoolbox/fst_processor.h>
#include <lttoolbox/input_file.h>
#include <lttoolbox/transducer.h>

#include <unicode/unistr.h>
#include <unicode/ustdio.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Far above a real lexicon (about 100,000 paths, 100 MB while reading).
constexpr long kMaxPaths = 2'000'000;
constexpr rlim_t kMaxMemory = rlim_t(2) << 30;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::string utf8(const UString& text)
{
    std::string out;
    icu::UnicodeString(text.data(), int32_t(text.size())).toUTF8String(out);
    return out;
}

UString ustring(const icu::UnicodeString& text)
{
    return UString(reinterpret_cast<const char16_t*>(text.getBuffer()), size_t(text.length()));
}

struct Side
{
    UString letters;
    std::vector<UString> tags;
};

struct Pair
{
    Side source;
    Side target;
};

// Adds one symbol of a path to its side; false for a character a line of
// output cannot carry.
bool addSymbol(const Alphabet& alphabet, int32_t symbol, Side& side)
{
    if (symbol == 0)
        return true; // epsilon
    if (symbol < 0) {
        UString tag;
        alphabet.getSymbol(tag, symbol);
        if (tag.size() >= 2 && tag.front() == u'<' && tag.back() == u'>')
            tag = tag.substr(1, tag.size() - 2);
        side.tags.push_back(tag);
        return true;
    }
    if (symbol < 0x20 || symbol > 0x10FFFF || (symbol >= 0xD800 && symbol <= 0xDFFF))
        return false;
    side.letters += ustring(icu::UnicodeString(UChar32(symbol)));
    return true;
}

struct Step
{
    int state;
    std::vector<std::pair<int, int>> edges; // (label, target) still to walk
    size_t next = 0;
};

// Walks every path from the initial state to a final one that visits no
// state twice: a cycle is a pattern (numbers written with digits), not a word.
void collectPaths(Transducer& transducer, const Alphabet& alphabet, std::vector<Pair>& pairs)
{
    auto& transitions = transducer.getTransitions();
    const auto finals = transducer.getFinals();
    auto edgesOf = [&](int state) {
        std::vector<std::pair<int, int>> edges;
        auto it = transitions.find(state);
        if (it != transitions.end())
            for (const auto& [label, target] : it->second)
                edges.push_back({ label, target.first });
        return edges;
    };
    std::vector<char> onPath(size_t(transducer.size()) + 1, 0);
    std::vector<Step> stack;
    std::vector<int> labels;
    const int initial = transducer.getInitial();
    stack.push_back({ initial, edgesOf(initial) });
    onPath.at(size_t(initial)) = 1;
    bool atNewState = true;
    while (!stack.empty()) {
        Step& top = stack.back();
        if (atNewState && finals.count(top.state) && !labels.empty()) {
            Pair pair;
            bool printable = true;
            for (int label : labels) {
                const auto& [in, out] = alphabet.decode(label);
                printable = printable && addSymbol(alphabet, in, pair.source) && addSymbol(alphabet, out, pair.target);
            }
            if (printable) {
                if (long(pairs.size()) >= kMaxPaths)
                    throw std::runtime_error("more paths than any lexicon holds");
                pairs.push_back(std::move(pair));
            }
        }
        atNewState = false;
        if (top.next == top.edges.size()) {
            onPath.at(size_t(top.state)) = 0;
            stack.pop_back();
            if (!labels.empty())
                labels.pop_back();
            continue;
        }
        const auto [label, next] = top.edges[top.next++];
        if (next < 0 || size_t(next) >= onPath.size() || onPath[size_t(next)])
            continue;
        onPath[size_t(next)] = 1;
        labels.push_back(label);
        stack.push_back({ next, edgesOf(next) });
        atNewState = true;
    }
}

// Runs one of lttoolbox's stream modes over `lines` (one unit a line) and
// returns its output lines, which match the input lines one to one.
template <typename Mode>
std::vector<UString> runStream(const std::vector<std::string>& lines, Mode mode)
{
    std::string input;
    for (const std::string& line : lines)
        input += line + '\n';
    FILE* in = fmemopen(input.data(), input.size(), "r");
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!in || !out)
        throw std::runtime_error("no memory for the generator's streams");
    {
        InputFile stream;
        stream.wrap(in); // closed by the stream
        UFILE* uout = u_finit(out, nullptr, "UTF-8");
        mode(stream, uout);
        u_fclose(uout); // flushes; leaves `out` open
    }
    std::fclose(out);
    const std::string text(buffer, size);
    std::free(buffer);

    std::vector<UString> result;
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text);
    int32_t start = 0;
    while (start < whole.length()) {
        int32_t end = whole.indexOf(u'\n', start);
        if (end < 0)
            end = whole.length();
        result.push_back(ustring(whole.tempSubStringBetween(start, end)));
        start = end + 1;
    }
    if (result.size() != lines.size())
        throw std::runtime_error("lttoolbox's output does not match its input");
    return result;
}

void load(FSTProcessor& processor, const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + path);
    processor.load(file);
    std::fclose(file);
}

// Letters that the stream format reserves are written with a backslash.
std::string escaped(const UString& text)
{
    UString out;
    for (char16_t c : text) {
        if (UString(u"^$/<>@*\\[]{}#+~").find(c) != UString::npos)
            out += u'\\';
        out += c;
    }
    return utf8(out);
}

UString unescaped(const UString& text)
{
    UString out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool generated(const Side& side)
{
    if (side.tags.empty() || (side.tags.front() != u"n" && side.tags.front() != u"adj"))
        return false;
    for (const UString& tag : side.tags)
        if (tag == u"GD") // gender left to the sentence: the lemma is the word
            return false;
    return true;
}

bool hasNumber(const Side& side)
{
    for (const UString& tag : side.tags)
        if (tag == u"sg" || tag == u"pl" || tag == u"sp")
            return true;
    return false;
}

// "^head<tag>...# queue$": the stream's form of a lemma whose "#" part is
// not inflected.
std::string request(const Side& side, bool addSingular)
{
    const size_t hash = side.letters.find(u'#');
    std::string line = '^' + escaped(side.letters.substr(0, hash));
    for (const UString& tag : side.tags)
        line += '<' + utf8(tag == u"ND" ? UString(u"sg") : tag) + '>';
    if (addSingular)
        line += "<sg>";
    if (hash != UString::npos)
        line += "#" + escaped(side.letters.substr(hash + 1));
    return line + '$';
}

// The forms of nouns and adjectives as the tags ask for them: first with the
// tags as given, then, where that made nothing and no number was given, in
// the singular. Empty where the generator knows no such form.
std::vector<UString> forms(const char* generatorPath, const std::vector<const Side*>& sides)
{
    FSTProcessor generator;
    load(generator, generatorPath);
    generator.initGeneration();
    if (!generator.valid())
        throw std::runtime_error(std::string(generatorPath) + " is not a generator");
    auto generate = [&](const std::vector<std::string>& lines) {
        return runStream(lines, [&](InputFile& in, UFILE* out) { generator.generation(in, out, gm_unknown); });
    };
    std::vector<std::string> lines;
    for (const Side* side : sides)
        lines.push_back(generated(*side) ? request(*side, false) : std::string());
    std::vector<UString> result = generate(lines);
    std::vector<std::string> retry;
    for (size_t i = 0; i < sides.size(); ++i) {
        const bool made = !lines[i].empty() && !result[i].empty() && result[i].front() != u'#';
        if (!made)
            result[i].clear();
        retry.push_back(!made && !lines[i].empty() && !hasNumber(*sides[i]) ? request(*sides[i], true) : std::string());
    }
    const std::vector<UString> second = generate(retry);
    for (size_t i = 0; i < sides.size(); ++i)
        if (!retry[i].empty() && !second[i].empty() && second[i].front() != u'#')
            result[i] = second[i];
    for (UString& form : result)
        form = unescaped(form);
    return result;
}

std::string joined(const std::vector<UString>& tags)
{
    UString out;
    for (const UString& tag : tags)
        out += (out.empty() ? UString() : UString(u" ")) + tag;
    return utf8(out);
}

int printWordPairs(const char* path, const char* sourceGenerator, const char* targetGenerator)
{
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    try {
        std::set<UChar32> letters;
        Alphabet alphabet;
        std::map<UString, Transducer> sections;
        readTransducerSet(file, letters, alphabet, sections);
        // lttoolbox reads past the end of a cut file without complaint.
        const bool cut = std::feof(file) || std::ferror(file);
        std::fclose(file);
        file = nullptr;
        if (cut) {
            std::fprintf(stderr, "%s is damaged: it ends too early\n", path);
            return 1;
        }
        std::vector<Pair> pairs;
        bool lexicon = false;
        for (auto& [name, transducer] : sections) {
            // Apertium's word list is the section "main"; the others hold
            // patterns (numbers, centuries) rather than words.
            const size_t at = name.find(u'@');
            if (name.substr(0, at) != u"main")
                continue;
            lexicon = true;
            collectPaths(transducer, alphabet, pairs);
        }
        if (!lexicon || pairs.empty()) {
            std::fprintf(stderr, "%s holds no word list\n", path);
            return 1;
        }
        std::vector<UString> sourceForms(pairs.size());
        std::vector<UString> targetForms(pairs.size());
        if (sourceGenerator && targetGenerator) {
            std::vector<const Side*> sources;
            std::vector<const Side*> targets;
            for (const Pair& pair : pairs) {
                sources.push_back(&pair.source);
                targets.push_back(&pair.target);
            }
            sourceForms = forms(sourceGenerator, sources);
            targetForms = forms(targetGenerator, targets);
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Pair& pair = pairs[i];
            std::string line = utf8(pair.source.letters) + '\t' + joined(pair.source.tags) + '\t'
                + utf8(pair.target.letters) + '\t' + joined(pair.target.tags);
            if (sourceGenerator && targetGenerator)
                line += '\t' + utf8(sourceForms[i]) + '\t' + utf8(targetForms[i]);
            line += '\n';
            std::fputs(line.c_str(), stdout);
        }
    } catch (const std::exception& e) {
        if (file)
            std::fclose(file);
        std::fprintf(stderr, "%s is damaged: %s\n", path, e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// A line of analysis for a known word: "^word/lemma<tags>...$", one unit
// whose surface form is the whole word and whose first reading is not "*".
bool knownWord(const std::string& word, const UString& analysis)
{
    const UString start = u"^" + ustring(icu::UnicodeString::fromUTF8(word)) + u"/";
    return analysis.size() > start.size() + 1 && analysis.compare(0, start.size(), start) == 0
        && analysis[start.size()] != u'*' && analysis.back() == u'$'
        && analysis.find(u'^', 1) == UString::npos;
}

int printKnownWords(const char* analyserPath, const char* wordsPath)
{
    try {
        std::ifstream file(wordsPath);
        if (!file)
            throw std::runtime_error(std::string("cannot read ") + wordsPath);
        std::vector<std::string> words;
        std::vector<std::string> lines;
        for (std::string word; std::getline(file, word);) {
            words.push_back(word);
            // A word with the stream's reserved letters is none a lexicon holds.
            lines.push_back(word.find_first_of("^$/<>@*\\[]{}#+~") == std::string::npos ? word : std::string());
        }
        FSTProcessor analyser;
        load(analyser, analyserPath);
        analyser.initAnalysis();
        if (!analyser.valid())
            throw std::runtime_error(std::string(analyserPath) + " is not an analyser");
        const std::vector<UString> analyses =
            runStream(lines, [&](InputFile& in, UFILE* out) { analyser.analysis(in, out); });
        for (size_t i = 0; i < words.size(); ++i)
            if (!lines[i].empty() && knownWord(lines[i], analyses[i]))
                std::printf("%s\n", words[i].c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int usage()
{
    std::fputs("usage: dict-apertium-words <bilingual .bin file> [<source generator> <target generator>]\n"
               "       dict-apertium-words --known <analyser .bin file> <file of words>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // A sanitizer reserves far more address space than it uses.
    if (!kSanitized) {
        const rlimit memory{ kMaxMemory, kMaxMemory };
        setrlimit(RLIMIT_AS, &memory);
    }
    if (argc == 4 && std::string(argv[1]) == "--known")
        return printKnownWords(argv[2], argv[3]);
    if (argc == 2)
        return printWordPairs(argv[1], nullptr, nullptr);
    if (argc == 4)
        return printWordPairs(argv[1], argv[2], argv[3]);
    return usage();
}
