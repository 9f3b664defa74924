// The framework's runtime exception classes: the base every failure derives
// from, and the concrete kinds that contract checks and callers name.
#pragma once

#include <QString>
#include <exception>

class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(const QString& message = QString(), int errorNumber = 0)
        : m_message(message), m_utf8(message.toUtf8()), m_errorNumber(errorNumber) {}
    ~RuntimeException() override = default;

    QString Message() const { return m_message; }
    int ErrorNumber() const { return m_errorNumber; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // Throws a copy with this object's dynamic type; used where the original
    // object is no longer the one in flight.
    [[noreturn]] virtual void raise() const { throw *this; }

private:
    QString m_message;
    QByteArray m_utf8;
    int m_errorNumber;
};

// One line per class keeps the hierarchy readable; each only adds raise().
#define DICT_RUNTIME_EXCEPTION(Name, Base)                                        \
    class Name : public Base                                                      \
    {                                                                             \
    public:                                                                       \
        using Base::Base;                                                         \
        [[noreturn]] void raise() const override { throw *this; }                 \
    };

DICT_RUNTIME_EXCEPTION(IllegalCastException, RuntimeException)
DICT_RUNTIME_EXCEPTION(NilObjectException, RuntimeException)
DICT_RUNTIME_EXCEPTION(OutOfBoundsException, RuntimeException)
DICT_RUNTIME_EXCEPTION(StackOverflowException, RuntimeException)
DICT_RUNTIME_EXCEPTION(TypeMismatchException, RuntimeException)
DICT_RUNTIME_EXCEPTION(KeyNotFoundException, RuntimeException)
DICT_RUNTIME_EXCEPTION(IOException, RuntimeException)
DICT_RUNTIME_EXCEPTION(RegExException, RuntimeException)
DICT_RUNTIME_EXCEPTION(RegExSearchPatternException, RegExException)
#undef DICT_RUNTIME_EXCEPTION
