// Replaceable: a service's real object, made on first use, unless a test has
// installed a stand-in in its place.
#pragma once

template <class Service, class Real = Service>
class Replaceable
{
public:
    static Service* current()
    {
        static Real real;
        Service* standIn = slot();
        return standIn ? standIn : &real;
    }

    // nullptr puts the real object back.
    static void setForTesting(Service* standIn) { slot() = standIn; }

private:
    static Service*& slot()
    {
        static Service* standIn = nullptr;
        return standIn;
    }
};
