// CheckUnderWay: the count of checks under way and its tokens.
#include "preferences/CheckUnderWay.h"

#include <utility>

namespace {
// Touched on the GUI thread only: checks start and report there.
int checksUnderWay = 0;
} // namespace

CheckUnderWay CheckUnderWay::begin()
{
    CheckUnderWay token;
    token.m_held = true;
    ++checksUnderWay;
    return token;
}

bool CheckUnderWay::any()
{
    return checksUnderWay > 0;
}

CheckUnderWay::CheckUnderWay(CheckUnderWay&& other) noexcept : m_held(std::exchange(other.m_held, false)) {}

CheckUnderWay& CheckUnderWay::operator=(CheckUnderWay&& other) noexcept
{
    if (this != &other) {
        end();
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

CheckUnderWay::~CheckUnderWay()
{
    end();
}

void CheckUnderWay::end()
{
    if (std::exchange(m_held, false))
        --checksUnderWay;
}
