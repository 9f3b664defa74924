/*
 * Defines lcMainWindow, the category the main window's warnings use.
 */
#include "mainwindow/MainWindowLog.h"

Q_LOGGING_CATEGORY(lcMainWindow, "dictionary.mainwindow")
