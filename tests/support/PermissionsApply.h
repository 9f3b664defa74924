// PermissionsApply: file permissions that hold even for root. Tests may run
// as root, whose capabilities let it write into a read-only folder; these
// lower them, for this thread or for a child program.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// The capabilities that let root past a file's or folder's permission bits.
inline constexpr int kPermissionOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// For the calling thread while it lives (capabilities are per thread).
class PermissionsApply
{
public:
    PermissionsApply()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : kPermissionOverrides)
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsApply()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
};

// In a child between fork and exec: the program then starts without the
// overrides even as root. Safe to call there (system calls only).
inline void dropPermissionOverridesForExec()
{
    for (int cap : kPermissionOverrides)
        prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

} // namespace testsupport
