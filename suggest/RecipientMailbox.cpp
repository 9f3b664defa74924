// The mailbox rule.
#include "suggest/RecipientMailbox.h"

namespace RecipientMailbox {

// Tabs are stripped before any check, so "\tbob\t" passes as "bob", and a value of tabs only
// becomes empty and is refused.
std::optional<QString> accepted(const QString& value)
{
    QString name = value;
    name.remove(u'\t');
    if (name.isEmpty() || name.size() > 64 || name.startsWith(u'-'))
        return std::nullopt;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // One character outside this set refuses the whole value, such as "@", "/" or a blank.
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                           u == u'.' || u == u'_' || u == u'+' || u == u'-';
        if (!plain)
            return std::nullopt;
    }
    return name;
}

} // namespace RecipientMailbox
