// BgVersionCheck: the daily background check's checker. It shows only a newer
// version (in the update results window); every other outcome is silent.
// "LastUpdateCheck" is stamped either way, and the checker deletes itself once
// it has reported.
#pragma once

#include "preferences/VersionCheckClass.h"

class BgVersionCheck : public VersionCheckClass
{
    Q_OBJECT
public:
    explicit BgVersionCheck(QObject* parent = nullptr);

    void Event_CallError(int code);
    void Event_CallUpdateAvailable();
};
