// RecipientMailbox: the rule a mailbox name from the maker's versions file
// must pass before it becomes the address handed to the mail command.
#pragma once

#include <QString>
#include <optional>

namespace RecipientMailbox {

// The value with its tabs removed, when that is a plain local part: 1 to 64
// ASCII letters, digits, ".", "_", "+" or "-", not starting with "-".
// Anything else (empty, "|cmd", "-x", "a/b", "x@evil", blanks, line breaks)
// gives nothing: some mail programs read such a recipient as a command, an
// option or a file.
std::optional<QString> accepted(const QString& value);

} // namespace RecipientMailbox
