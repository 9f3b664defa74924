// EndlessDatabase: a dictionary file whose entry table is a recursive view
// without end, so every look-up in it runs until it is given up.
#pragma once

#include <QString>
#include <QTemporaryDir>

// Returns the path of the file in dir, or "" after an ADD_FAILURE.
QString buildEndlessDatabase(const QTemporaryDir& dir);
