// Exceptions of the contract checks: a failed precondition, a failed
// postcondition, and an assertion kind that only ExceptionName names.
#pragma once

#include "platform/core/RuntimeException.h"

class RequireException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    [[noreturn]] void raise() const override { throw *this; }
};

class EnsureException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    [[noreturn]] void raise() const override { throw *this; }
};

class CheckException : public RuntimeException
{
public:
    using RuntimeException::RuntimeException;
    [[noreturn]] void raise() const override { throw *this; }
};
