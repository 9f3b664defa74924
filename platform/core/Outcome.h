// Outcome: how a piece of work ended, in the one shape every layer reads
// (KDE's KJob is the model). error() is the work's own code, so a caller
// can still tell one kind of failure from another; its zero value means
// success, which ok() tells. errorText() is what the work can say of the
// failure in words (a helper's own message, the engine's, the user's alert
// text); it is empty where the code says it all and the caller words it.
// A work that hands back a value derives its result from Outcome.
#pragma once

#include <QString>

#include <utility>

template <typename Error>
class Outcome
{
public:
    Outcome() = default;
    explicit Outcome(Error error, QString errorText = {}) : m_error(error), m_errorText(std::move(errorText)) {}

    bool ok() const { return m_error == Error{}; }
    Error error() const { return m_error; }
    const QString& errorText() const { return m_errorText; }

    void setError(Error error, QString errorText = {})
    {
        m_error = error;
        m_errorText = std::move(errorText);
    }

private:
    Error m_error{};
    QString m_errorText;
};
