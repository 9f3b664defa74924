// dict-apertium-words: prints the word pairs of a compiled Apertium bilingual
// dictionary (an .autobil.bin file), one line per path of its "main" section:
// source letters, source tags, target letters, target tags, tab-separated,
// tags blank-separated without their angle brackets. The importer runs it as
// a child process with a time limit: lttoolbox trusts the file it reads, and
// a damaged one can make it loop or grow without end, so the reading must be
// able to fail without taking the import down.
#include <lttoolbox/alphabet.h>
#include <lttoolbox/file_utils.h>
#include <lttoolbox/transducer.h>

#include <sys/resource.h>

#include <cstdio>
#include <exception>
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

void appendUtf8(std::string& out, UChar32 c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

struct Side
{
    std::string letters;
    std::string tags;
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
        std::string name;
        for (UChar32 c : tag)
            if (c != '<' && c != '>')
                appendUtf8(name, c);
        if (!side.tags.empty())
            side.tags += ' ';
        side.tags += name;
        return true;
    }
    if (symbol < 0x20 || symbol > 0x10FFFF || (symbol >= 0xD800 && symbol <= 0xDFFF))
        return false;
    appendUtf8(side.letters, symbol);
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
long printPaths(Transducer& transducer, const Alphabet& alphabet, FILE* out)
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
    long printed = 0;
    bool atNewState = true;
    while (!stack.empty()) {
        Step& top = stack.back();
        if (atNewState && finals.count(top.state) && !labels.empty()) {
            Side source;
            Side target;
            bool printable = true;
            for (int label : labels) {
                const auto& [in, outSymbol] = alphabet.decode(label);
                printable = printable && addSymbol(alphabet, in, source) && addSymbol(alphabet, outSymbol, target);
            }
            if (printable) {
                if (++printed > kMaxPaths)
                    throw std::runtime_error("more paths than any lexicon holds");
                std::fprintf(out, "%s\t%s\t%s\t%s\n", source.letters.c_str(), source.tags.c_str(),
                             target.letters.c_str(), target.tags.c_str());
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
    return printed;
}

// Prints the pairs of the word-list sections; 0, or 1 with the reason on
// stderr.
int printWordPairs(FILE* file, const char* path)
{
    try {
        std::set<UChar32> letters;
        Alphabet alphabet;
        std::map<UString, Transducer> sections;
        readTransducerSet(file, letters, alphabet, sections);
        // lttoolbox reads past the end of a cut file without complaint.
        if (std::feof(file) || std::ferror(file)) {
            std::fprintf(stderr, "%s is damaged: it ends too early\n", path);
            return 1;
        }
        long paths = 0;
        bool lexicon = false;
        for (auto& [name, transducer] : sections) {
            // Apertium's word list is the section "main"; the others hold
            // patterns (numbers, centuries) rather than words.
            const size_t at = name.find(u'@');
            if (name.substr(0, at) != u"main")
                continue;
            lexicon = true;
            paths += printPaths(transducer, alphabet, stdout);
        }
        if (!lexicon || paths == 0) {
            std::fprintf(stderr, "%s holds no word list\n", path);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s is damaged: %s\n", path, e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: dict-apertium-words <bilingual .bin file>\n", stderr);
        return 2;
    }
    // A sanitizer reserves far more address space than it uses.
    if (!kSanitized) {
        const rlimit memory{ kMaxMemory, kMaxMemory };
        setrlimit(RLIMIT_AS, &memory);
    }

    FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int status = printWordPairs(file, argv[1]);
    std::fclose(file);
    return status;
}
