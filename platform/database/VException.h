// VException: the one exception type of the database engine layer. Every
// engine failure (open, SQL text, query, cursor, insert) reaches callers as it.
#pragma once

#include <QString>
#include <stdexcept>

class VException : public std::runtime_error
{
public:
    VException(int errorNumber, const QString& message);

    int ErrorNumber() const { return errorNumber_; }
    QString Message() const { return message_; }

private:
    int errorNumber_;
    QString message_;
};
