// The recipient look-up.
#include "suggest/RecipientLookUp.h"

#include <QTimer>

RecipientLookUp::RecipientLookUp(QObject* parent) : QObject(parent) {}

RecipientLookUp::~RecipientLookUp() = default;

void RecipientLookUp::Start()
{
    QTimer::singleShot(0, this, &RecipientLookUp::NotFound);
}
