// Globals: the application-wide variables.
#include "app/Globals.h"

namespace Globals {

std::shared_ptr<PrefsIntArray> seldict2;
std::shared_ptr<PrefStringArray> unfoundWord;
QString kStartupFileNAME;
std::shared_ptr<CheckPlugins> tCheckplugins;
// Both colours stay black until setBaseColors gives them their blue and green values.
QColor colBlue(0, 0, 0);
QColor colGreen(0, 0, 0);

void setBaseColors()
{
    colBlue = QColor(0, 0, 255);
    colGreen = QColor(0, 180, 0);
}

} // namespace Globals
