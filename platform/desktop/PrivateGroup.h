// PrivateGroup: whether a group is the user's own private group. Most
// systems give every user a group of the user's name with nobody else in it,
// and a umask of 002 then makes the user's folders group-writable: writable
// still by the user alone.
#pragma once

#include <QString>
#include <QStringList>

namespace PrivateGroup {

// What the account database says of a group and the user.
struct Facts
{
    QString userName;               // the user's login name
    unsigned userPrimaryGid = 0;    // the user's primary group
    QString groupName;              // the group's name; empty when no entry names it
    QStringList members;            // the members its entry lists
    bool anotherAccountsPrimary = false;  // some other account has it as its primary group
};

// The rule: the user's primary group, named as the user is, listing no one
// but the user, and nobody else's primary group. Anything less may let
// another account in, so it is not taken.
bool isPrivate(unsigned gid, const Facts& facts);

// The rule on the system's accounts, for the current user.
bool isUsersOwn(unsigned gid);

} // namespace PrivateGroup
