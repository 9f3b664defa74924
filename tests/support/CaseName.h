// Names for parameterised tests: each case of a table carries a short `name`
// (letters, digits and underscores only), which ends the test's name, as in
// LineEnds/RecordLines.AcceptEveryLineEnd/crlf. The names stay the same from
// build to build, so `ctest -R` and `--rerun-failed` keep finding a case.
#pragma once

#include <string>

namespace testsupport {

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace testsupport
