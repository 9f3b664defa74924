// PrivateGroup on getpwuid_r, getgrgid_r and a walk over the accounts.
#include "platform/desktop/PrivateGroup.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace PrivateGroup {

bool isPrivate(unsigned gid, const Facts& facts)
{
    if (facts.userName.isEmpty() || facts.groupName.isEmpty())
        return false;
    if (gid != facts.userPrimaryGid || facts.groupName != facts.userName || facts.anotherAccountsPrimary)
        return false;
    for (const QString& member : facts.members) {
        if (member != facts.userName)
            return false;
    }
    return true;
}

namespace {

Facts systemFacts(unsigned gid)
{
    Facts facts;
    const uid_t uid = ::getuid();
    std::vector<char> buffer(16384);
    passwd user {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &user, buffer.data(), buffer.size(), &found) != 0 || !found)
        return facts;
    facts.userName = QString::fromLocal8Bit(user.pw_name);
    facts.userPrimaryGid = user.pw_gid;

    std::vector<char> groupBuffer(65536);
    group entry {};
    group* known = nullptr;
    if (::getgrgid_r(gid_t(gid), &entry, groupBuffer.data(), groupBuffer.size(), &known) != 0 || !known)
        return facts;
    facts.groupName = QString::fromLocal8Bit(entry.gr_name);
    for (char** member = entry.gr_mem; member && *member; ++member)
        facts.members << QString::fromLocal8Bit(*member);

    // Only the accounts the system lists; a directory service that lists
    // none still has the name and member rules to pass.
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        if (account->pw_gid == gid_t(gid) && account->pw_uid != uid) {
            facts.anotherAccountsPrimary = true;
            break;
        }
    }
    ::endpwent();
    return facts;
}

} // namespace

bool isUsersOwn(unsigned gid)
{
    return isPrivate(gid, systemFacts(gid));
}

} // namespace PrivateGroup
