// DefaultLinkTexts: the names and ids of the default link texts and the
// editions' tables of default link files.
#include "links/DefaultLinkTexts.h"

namespace {

struct NamedText
{
    const char* name;
    int id;
};

// Link letters a to n (no j, k) stand for files 01 to 12; the last letter is
// the language: E for "English", I for "Italian".
constexpr NamedText kTexts[] = {
    {"EGaE", 169}, {"EGbE", 170}, {"EGdE", 171}, {"EGeE", 172}, {"EGgE", 173}, {"EGhE", 174},
    {"EGlE", 175}, {"EGmE", 176},
    {"ESaE", 185}, {"ESbE", 186}, {"EScE", 187}, {"ESdE", 188}, {"ESeE", 189}, {"ESfE", 190},
    {"ESgE", 191}, {"EShE", 192}, {"ESiE", 193}, {"ESlE", 194}, {"ESmE", 195}, {"ESnE", 196},
    {"EIaE", 197}, {"EIbE", 198}, {"EIcE", 199}, {"EIdE", 200}, {"EIeE", 201}, {"EIfE", 202},
    {"EIgE", 203}, {"EIhE", 204}, {"EIiE", 205}, {"EIlE", 206}, {"EImE", 207}, {"EInE", 208},
    {"EIaI", 209}, {"EIbI", 210}, {"EIcI", 211}, {"EIdI", 212}, {"EIeI", 213}, {"EIfI", 214},
    {"EIgI", 215}, {"EIhI", 216}, {"EIiI", 217}, {"EIlI", 218}, {"EImI", 219}, {"EInI", 220},
};

constexpr char kLinkLetters[] = "abcdefghilmn";

// File number of a link letter, 0 when it is none.
int numberOfLetter(char letter)
{
    for (int i = 0; i < 12; ++i) {
        if (kLinkLetters[i] == letter)
            return i + 1;
    }
    return 0;
}

// The files of every text named prefix + letter + language, in file order.
QList<DefaultLinkTexts::File> filesOf(const QString& folder, const char* prefix, char language)
{
    QList<DefaultLinkTexts::File> files;
    for (const NamedText& t : kTexts) {
        const QByteArray name(t.name);
        if (name.startsWith(prefix) && name.at(3) == language)
            files.append({folder, numberOfLetter(name.at(2)), t.id});
    }
    return files;
}

} // namespace

DefaultLinkTexts::DefaultLinkTexts(Fetch fetch)
    : m_fetch(std::move(fetch))
{
}

QString DefaultLinkTexts::text(int id)
{
    const auto kept = m_loaded.constFind(id);
    if (kept != m_loaded.constEnd())
        return *kept;
    const QString fetched = m_fetch ? m_fetch(id) : QString();
    m_loaded.insert(id, fetched);
    return fetched;
}

int DefaultLinkTexts::idOf(const QString& name)
{
    for (const NamedText& t : kTexts) {
        if (name == QLatin1String(t.name))
            return t.id;
    }
    return 0;
}

QList<DefaultLinkTexts::File> DefaultLinkTexts::editionFiles(const QString& editionCode)
{
    const QString pair = editionCode.left(2);
    const QString english = QStringLiteral("English");
    if (pair == QLatin1String("es"))
        return filesOf(english, "ES", 'E');
    if (pair == QLatin1String("eg")) {
        // No German texts of its own: the English ones go into both folders.
        return filesOf(english, "EG", 'E') + filesOf(QStringLiteral("German"), "EG", 'E');
    }
    if (pair == QLatin1String("ei"))
        return filesOf(english, "EI", 'E') + filesOf(QStringLiteral("Italian"), "EI", 'I');
    return {};
}
