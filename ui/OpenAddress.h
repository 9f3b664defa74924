// OpenAddress: hands an address to the desktop and, when no program could be
// started for it (no web browser installed), tells the user in an alert that
// names the address, instead of leaving the click without an answer.
#pragma once

#include "platform/desktop/Desktop.h"

#include <QString>

// True when the address was opened. An address of a scheme that is not
// allowed is refused without a word, as before; only a failed opening of an
// allowed one is told.
bool OpenAddress(const QString& url, Desktop::UrlSchemes allowed = Desktop::UrlSchemes::Web);
