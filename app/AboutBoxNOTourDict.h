// AboutBoxNOTourDict: the About window of the Japanese-English edition: a
// taller window with that edition's picture and a notice on the dictionary
// files its data comes from.
#pragma once

#include "app/AboutBox.h"

class AboutBoxNOTourDict : public AboutBox
{
    Q_OBJECT
public:
    static AboutBoxNOTourDict* Instance() { return Window::Instance<AboutBoxNOTourDict>(); }

protected:
    Variant Design() const override;
    void CreateExtraControls() override;
};
