// ResultPreparation: what a look-up's caller wants made of a found result
// on the worker, before the result reaches the GUI thread (the window lays
// out its result document there). It goes to SearchThread::Run with the
// request; the caller keeps its own handle, of its own type, and takes the
// product from it when that look-up's result is delivered.
#pragma once

struct LookupResult;

class ResultPreparation
{
public:
    virtual ~ResultPreparation() = default;
    // On the worker, once, for a found result still awaited, before the
    // result is sent. A throw leaves nothing made; the caller then builds
    // what it needs itself.
    virtual void prepare(const LookupResult& result) = 0;
};
