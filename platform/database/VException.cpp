// VException: engine failure with the engine's error number and a message.
#include "platform/database/VException.h"

VException::VException(int errorNumber, const QString& message)
    : std::runtime_error(message.toStdString())
    , errorNumber_(errorNumber)
    , message_(message)
{
}
