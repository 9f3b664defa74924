// The update checks under way, counted in this one place. Each check holds a
// token from its start until its report has been dealt with; a results
// window the check opens holds it until the window has gone, so the daily
// check's window, which stays open beside the others, counts as a check
// under way. A token ends once: when ended, or when it goes out of scope (a
// checker deleted with the run). `App.updateCheckInProgress` is any().
#pragma once

class CheckUnderWay
{
public:
    // A check starts: counted until the token ends.
    [[nodiscard]] static CheckUnderWay begin();
    // Whether any check is under way: Check for Updates is off and the
    // schedule starts no daily check meanwhile.
    static bool any();

    CheckUnderWay() = default;  // holds no check
    CheckUnderWay(CheckUnderWay&& other) noexcept;
    CheckUnderWay& operator=(CheckUnderWay&& other) noexcept;
    CheckUnderWay(const CheckUnderWay&) = delete;
    CheckUnderWay& operator=(const CheckUnderWay&) = delete;
    ~CheckUnderWay();

    // The check has been dealt with; a token that holds none is left as it is.
    void end();
    bool held() const { return m_held; }

private:
    bool m_held = false;
};
