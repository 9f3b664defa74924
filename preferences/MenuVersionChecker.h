// MenuVersionChecker: the Check for Updates command's checker. Every outcome
// but a newer version beeps and says what happened; a newer version opens the
// update results window. Either way "LastUpdateCheck" is stamped and the
// in-progress flag cleared (after the results window has closed). The checker
// deletes itself once it has reported.
#pragma once

#include "preferences/VersionCheckClass.h"

class MenuVersionChecker : public VersionCheckClass
{
    Q_OBJECT
public:
    explicit MenuVersionChecker(QObject* parent = nullptr);

    void Event_CallError(int code);
    void Event_CallUpdateAvailable();
};
