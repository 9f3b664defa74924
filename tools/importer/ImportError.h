// ImportError: a failure that stops an import (a missing or unreadable
// source); bad single entries are skipped and counted instead.
#pragma once

#include <QString>
#include <stdexcept>

class ImportError : public std::runtime_error
{
public:
    explicit ImportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
