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
// Pronouns and determiners (but ordinals) come out once per form: where a
// side leaves the gender or the number open ("GD", "ND", or no tag), each
// one is tried on both sides alike, and a form is a line where both
// generators make it ("this prn tn mf pl / este prn tn GD pl" gives
// these/estos and these/estas). A Spanish adjective in "-o" on the source
// side gives its masculine and its feminine singular ("mismo", "misma").
//
//   dict-apertium-words --known ANALYSER WORDS
// prints the lines of the file WORDS that the analyser (.automorf.bin)
// knows as one word.
//
//   dict-apertium-words --lemmas ANALYSER WORDS
// prints, for each of those, the word and its readings' lemmas with their
// first tag, tab-separated, each once ("quiero<TAB>querer<vbmod><TAB>querer<vblex>").
#include <lttoolbox/alphabet.h>
#include <lttoolbox/file_utils.h>
#include <lttoolbox/fst_processor.h>
#include <lttoolbox/input_file.h>
#include <lttoolbox/transducer.h>

#include <unicode/unistr.h>
#include <unicode/ustdio.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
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

// "~la": the generator marks a form that post-generation may change before
// the next word ("el agua"); alone it is the form.
UString withoutMark(UString form)
{
    if (!form.empty() && form.front() == u'~')
        form.erase(0, 1);
    return form;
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

// A generator, loaded once for every run over it: loading is most of its cost.
class Generator
{
public:
    explicit Generator(const char* path)
    {
        load(m_processor, path);
        m_processor.initGeneration();
        if (!m_processor.valid())
            throw std::runtime_error(std::string(path) + " is not a generator");
    }

    std::vector<UString> run(const std::vector<std::string>& lines)
    {
        return runStream(lines, [&](InputFile& in, UFILE* out) { m_processor.generation(in, out, gm_unknown); });
    }

private:
    FSTProcessor m_processor;
};

// The forms of nouns and adjectives as the tags ask for them: first with the
// tags as given, then, where that made nothing and no number was given, in
// the singular. Empty where the generator knows no such form.
std::vector<UString> forms(Generator& generator, const std::vector<const Side*>& sides)
{
    auto generate = [&](const std::vector<std::string>& lines) { return generator.run(lines); };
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
        form = withoutMark(unescaped(form));
    return result;
}

const std::set<UString> kGenders = { u"m", u"f", u"mf", u"nt", u"GD" };
const std::set<UString> kNumbers = { u"sg", u"pl", u"sp", u"ND" };

int tagIndex(const std::vector<UString>& tags, const std::set<UString>& among)
{
    for (size_t i = 0; i < tags.size(); ++i)
        if (among.count(tags[i]))
            return int(i);
    return -1;
}

bool hasTag(const Side& side, const char16_t* tag)
{
    for (const UString& t : side.tags)
        if (t == tag)
            return true;
    return false;
}

// Pronouns and determiners: every form is a word a learner looks up.
bool closedClass(const Side& side)
{
    if (side.tags.empty())
        return false;
    return side.tags.front() == u"prn" || (side.tags.front() == u"det" && !hasTag(side, u"ord"));
}

bool genderOpen(const Side& side)
{
    const int at = tagIndex(side.tags, kGenders);
    return at < 0 || side.tags[size_t(at)] == u"GD";
}

bool numberOpen(const Side& side)
{
    const int at = tagIndex(side.tags, kNumbers);
    return at < 0 || side.tags[size_t(at)] == u"ND";
}

// The side's tags with the open gender and number filled: a gender goes
// before the number, a number last, as the lexicons write them.
std::vector<UString> filled(const Side& side, bool fillGender, const UString& gender, const UString& number)
{
    std::vector<UString> tags = side.tags;
    if (fillGender && !gender.empty()) {
        const int at = tagIndex(tags, kGenders);
        const int numberAt = tagIndex(tags, kNumbers);
        if (at >= 0)
            tags[size_t(at)] = gender;
        else
            tags.insert(numberAt >= 0 ? tags.begin() + numberAt : tags.end(), gender);
    }
    if (numberOpen(side) && !number.empty()) {
        const int at = tagIndex(tags, kNumbers);
        if (at >= 0)
            tags[size_t(at)] = number;
        else
            tags.push_back(number);
    }
    return tags;
}

Side withTags(const Side& side, std::vector<UString> tags)
{
    return Side{ side.letters, std::move(tags) };
}

// Further tries for a side whose forms the generator may know only under
// other tags: an English number "sp" (both numbers, "my det pos sp") that
// the generator wants as "sg" or "pl"; a bare "det" or "adj" ("tuyo det",
// "mío adj", the rest of the tags left to the sentence) whose kind the
// generator wants named ("tuyo det pos mf sg" → "tu"). Tried after the
// tags as given, so a side the generator knows keeps its form.
void addRetries(std::vector<Side>& tries, const Side& side, const UString& number)
{
    const size_t given = tries.size();
    if (!number.empty() && hasTag(side, u"sp"))
        for (size_t i = 0; i < given; ++i) {
            Side retry = tries[i];
            for (UString& tag : retry.tags)
                if (tag == u"sp")
                    tag = number;
            tries.push_back(std::move(retry));
        }
    static const std::vector<UString> detKinds = { u"pos", u"dem", u"ind", u"qnt", u"def", u"itg" };
    static const std::vector<UString> adjKinds = { u"pos" };
    const bool bare = side.tags.size() == 1 && (side.tags.front() == u"det" || side.tags.front() == u"adj");
    if (!bare)
        return;
    const size_t plain = tries.size();
    for (const UString& kind : side.tags.front() == u"det" ? detKinds : adjKinds)
        for (size_t i = 0; i < plain; ++i) {
            Side retry = tries[i];
            retry.tags.insert(retry.tags.begin() + 1, kind);
            tries.push_back(std::move(retry));
        }
}

struct Variant
{
    Pair pair; // tags as asked for, the gender of the variant filled
    std::vector<Side> sourceTries;
    std::vector<Side> targetTries;
    bool targetAsBefore = false; // the adjective's translation keeps its own form
};

// The variants of one pair, or none when it has no forms of its own.
std::vector<Variant> variantsOf(const Pair& pair)
{
    std::vector<Variant> variants;
    const Side& source = pair.source;
    const Side& target = pair.target;
    if (closedClass(source) && closedClass(target)) {
        // A masculine translation of a word of either gender stands for both.
        const int sourceGender = tagIndex(source.tags, kGenders);
        const int targetGender = tagIndex(target.tags, kGenders);
        const bool targetDefault = sourceGender >= 0 && source.tags[size_t(sourceGender)] == u"mf"
            && targetGender >= 0 && target.tags[size_t(targetGender)] == u"m";
        const bool openSource = genderOpen(source);
        const bool openTarget = genderOpen(target) || targetDefault;
        const bool anyGender = openSource || openTarget;
        const bool anyNumber = numberOpen(source) || numberOpen(target);
        const std::vector<UString> genders = anyGender ? std::vector<UString>{ u"m", u"f" } : std::vector<UString>{ u"" };
        const std::vector<UString> numbers = anyNumber ? std::vector<UString>{ u"sg", u"pl" } : std::vector<UString>{ u"" };
        for (const UString& gender : genders)
            for (const UString& number : numbers) {
                Variant v;
                v.pair = { withTags(source, filled(source, openSource, gender, number)),
                           withTags(target, filled(target, openTarget, gender, number)) };
                v.sourceTries.push_back(v.pair.source);
                v.targetTries.push_back(v.pair.target);
                // A side with no gender of its own may have a common or a
                // neuter form only ("myself" mf, "itself" nt), or none ("these").
                for (const UString& other : { UString(u"mf"), UString(u"nt"), UString() }) {
                    if (openSource && tagIndex(source.tags, kGenders) < 0)
                        v.sourceTries.push_back(withTags(source, filled(source, true, other, number)));
                    if (openTarget && tagIndex(target.tags, kGenders) < 0)
                        v.targetTries.push_back(withTags(target, filled(target, true, other, number)));
                }
                addRetries(v.sourceTries, source, number);
                addRetries(v.targetTries, target, number);
                variants.push_back(std::move(v));
            }
    } else if (!source.tags.empty() && source.tags.front() == u"adj" && tagIndex(source.tags, kGenders) < 0
               && tagIndex(source.tags, kNumbers) < 0 && !hasTag(source, u"sint")) {
        for (const UString& gender : { UString(u"m"), UString(u"f") }) {
            Variant v;
            v.pair = { withTags(source, filled(source, true, gender, u"sg")), target };
            v.sourceTries.push_back(v.pair.source);
            addRetries(v.sourceTries, source, UString());
            v.targetAsBefore = true;
            variants.push_back(std::move(v));
        }
    }
    return variants;
}

// One line of the generator's stream for a side, with its tags as they are.
std::string exactRequest(const Side& side)
{
    const size_t hash = side.letters.find(u'#');
    std::string line = '^' + escaped(side.letters.substr(0, hash));
    for (const UString& tag : side.tags)
        line += '<' + utf8(tag) + '>';
    if (hash != UString::npos)
        line += "#" + escaped(side.letters.substr(hash + 1));
    return line + '$';
}

std::vector<UString> generateAll(Generator& generator, const std::vector<std::string>& lines)
{
    std::vector<UString> result = generator.run(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Unknown: "#lemma"; a form the stream could not parse keeps its marks.
        const bool made = !lines[i].empty() && !result[i].empty() && result[i].front() != u'#'
            && result[i].find(u'<') == UString::npos;
        result[i] = made ? withoutMark(unescaped(result[i])) : UString();
    }
    return result;
}

// One line of output: a pair and, with the generators, the form each
// side's tags call for.
struct WordRow
{
    Pair pair;
    UString sourceForm;
    UString targetForm;
    // Forms still to be made the usual way (forms()): both sides of a pair
    // as the lexicon gives it, the target of an adjective's variant.
    bool makeSource = false;
    bool makeTarget = false;
};

// Replaces each pair that has forms of its own by one row per form both
// sides make; a pair none of whose variants is made stays as it was.
std::vector<WordRow> expandForms(std::vector<Pair>& pairs, Generator& sourceGenerator, Generator& targetGenerator)
{
    std::vector<std::vector<Variant>> all(pairs.size());
    std::vector<std::string> sourceLines;
    std::vector<std::string> targetLines;
    for (size_t i = 0; i < pairs.size(); ++i) {
        all[i] = variantsOf(pairs[i]);
        for (const Variant& v : all[i]) {
            for (const Side& side : v.sourceTries)
                sourceLines.push_back(exactRequest(side));
            for (const Side& side : v.targetTries)
                targetLines.push_back(exactRequest(side));
        }
    }
    const std::vector<UString> sourceMade = generateAll(sourceGenerator, sourceLines);
    const std::vector<UString> targetMade = generateAll(targetGenerator, targetLines);
    std::vector<WordRow> expanded;
    std::vector<Pair> kept;
    size_t s = 0;
    size_t t = 0;
    auto first = [](const std::vector<UString>& made, size_t& at, size_t count) {
        UString form;
        for (size_t k = 0; k < count; ++k, ++at)
            if (form.empty())
                form = made[at];
        return form;
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        std::set<std::vector<UString>> seen;
        bool any = false;
        for (const Variant& v : all[i]) {
            const UString sourceForm = first(sourceMade, s, v.sourceTries.size());
            const UString targetForm = first(targetMade, t, v.targetTries.size());
            if (sourceForm.empty() || (targetForm.empty() && !v.targetAsBefore))
                continue;
            // Some paradigms make no real feminine ("redundante" →
            // "redundanda"): only "-o" → "-a" is taken.
            if (v.targetAsBefore && hasTag(v.pair.source, u"f")) {
                const UString& lemma = v.pair.source.letters;
                if (lemma.size() < 2 || lemma.back() != u'o' || sourceForm != lemma.substr(0, lemma.size() - 1) + u"a")
                    continue;
            }
            // The same forms of another gender stay: "yo mismo", "yo misma".
            std::vector<UString> key = v.pair.target.tags;
            key.push_back(sourceForm);
            key.push_back(targetForm);
            if (!seen.insert(key).second)
                continue;
            any = true;
            expanded.push_back({ v.pair, sourceForm, targetForm, false, v.targetAsBefore });
        }
        if (!any)
            kept.push_back(std::move(pairs[i]));
    }
    pairs = std::move(kept);
    return expanded;
}

std::string joined(const std::vector<UString>& tags)
{
    UString out;
    for (const UString& tag : tags)
        out += (out.empty() ? UString() : UString(u" ")) + tag;
    return utf8(out);
}

// The rows of the pairs with the forms the generators make: first the
// pairs with no forms of their own, then one row per form of the others.
std::vector<WordRow> rowsWithForms(std::vector<Pair> pairs, const char* sourcePath, const char* targetPath)
{
    Generator sourceGenerator(sourcePath);
    Generator targetGenerator(targetPath);
    std::vector<WordRow> variants = expandForms(pairs, sourceGenerator, targetGenerator);
    std::vector<WordRow> rows;
    for (Pair& pair : pairs)
        rows.push_back({ std::move(pair), UString(), UString(), true, true });
    rows.insert(rows.end(), std::make_move_iterator(variants.begin()), std::make_move_iterator(variants.end()));
    for (const bool source : { true, false }) {
        std::vector<const Side*> sides;
        std::vector<UString*> into;
        for (WordRow& row : rows)
            if (source ? row.makeSource : row.makeTarget) {
                sides.push_back(source ? &row.pair.source : &row.pair.target);
                into.push_back(source ? &row.sourceForm : &row.targetForm);
            }
        const std::vector<UString> made = forms(source ? sourceGenerator : targetGenerator, sides);
        for (size_t i = 0; i < made.size(); ++i)
            *into[i] = made[i];
    }
    return rows;
}

// A failure whose message says all: the file is no word list.
struct NoWordList : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The pairs of the file's word list; throws NoWordList, or another
// exception for a file lttoolbox cannot read.
std::vector<Pair> readWordList(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        throw NoWordList(std::string("cannot read ") + path);
    std::set<UChar32> letters;
    Alphabet alphabet;
    std::map<UString, Transducer> sections;
    try {
        readTransducerSet(file, letters, alphabet, sections);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // lttoolbox reads past the end of a cut file without complaint.
    const bool cut = std::feof(file) || std::ferror(file);
    std::fclose(file);
    if (cut)
        throw NoWordList(std::string(path) + " is damaged: it ends too early");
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
    if (!lexicon || pairs.empty())
        throw NoWordList(std::string(path) + " holds no word list");
    return pairs;
}

int printWordPairs(const char* path, const char* sourceGenerator, const char* targetGenerator)
{
    const bool withForms = sourceGenerator && targetGenerator;
    try {
        std::vector<Pair> pairs = readWordList(path);
        std::vector<WordRow> rows;
        if (withForms)
            rows = rowsWithForms(std::move(pairs), sourceGenerator, targetGenerator);
        else
            for (Pair& pair : pairs)
                rows.push_back({ std::move(pair), UString(), UString() });
        for (const WordRow& row : rows) {
            std::string line = utf8(row.pair.source.letters) + '\t' + joined(row.pair.source.tags) + '\t'
                + utf8(row.pair.target.letters) + '\t' + joined(row.pair.target.tags);
            if (withForms)
                line += '\t' + utf8(row.sourceForm) + '\t' + utf8(row.targetForm);
            line += '\n';
            std::fputs(line.c_str(), stdout);
        }
    } catch (const NoWordList& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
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

// The lemmas of an analysis's readings with their first tag, each once, in
// their order ("querer<vblex>"); a reading of words joined ("de+el") gives
// none.
std::vector<std::string> lemmasOf(const UString& analysis)
{
    std::vector<std::string> lemmas;
    size_t at = analysis.find(u'/');
    while (at != UString::npos) {
        const size_t next = analysis.find(u'/', at + 1);
        const UString reading = analysis.substr(at + 1, (next == UString::npos ? analysis.size() - 1 : next) - at - 1);
        const size_t tagEnd = reading.find(u'>');
        const UString lemma = reading.substr(0, tagEnd == UString::npos ? reading.size() : tagEnd + 1);
        if (!lemma.empty() && lemma.front() != u'<' && reading.find_first_of(u"+#") == UString::npos) {
            std::string text;
            icu::UnicodeString(lemma.data(), int32_t(lemma.size())).toUTF8String(text);
            if (std::find(lemmas.begin(), lemmas.end(), text) == lemmas.end())
                lemmas.push_back(text);
        }
        at = next;
    }
    return lemmas;
}

// The lines of WORDS the analyser knows as one word, or with `withLemmas`
// each with its lemmas.
int printKnownWords(const char* analyserPath, const char* wordsPath, bool withLemmas)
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
        for (size_t i = 0; i < words.size(); ++i) {
            if (lines[i].empty() || !knownWord(lines[i], analyses[i]))
                continue;
            std::string line = words[i];
            if (withLemmas)
                for (const std::string& lemma : lemmasOf(analyses[i]))
                    line += '\t' + lemma;
            std::printf("%s\n", line.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int usage()
{
    std::fputs("usage: dict-apertium-words <bilingual .bin file> [<source generator> <target generator>]\n"
               "       dict-apertium-words --known <analyser .bin file> <file of words>\n"
               "       dict-apertium-words --lemmas <analyser .bin file> <file of words>\n",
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
    if (argc == 4 && (std::string(argv[1]) == "--known" || std::string(argv[1]) == "--lemmas"))
        return printKnownWords(argv[2], argv[3], std::string(argv[1]) == "--lemmas");
    if (argc == 2)
        return printWordPairs(argv[1], nullptr, nullptr);
    if (argc == 4)
        return printWordPairs(argv[1], argv[2], argv[3]);
    return usage();
}
