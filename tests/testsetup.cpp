#include "app/design.h"

#include <QCoreApplication>

// Every test program sets up the design fonts as the program does at start,
// as soon as its application object exists.
Q_COREAPP_STARTUP_FUNCTION(installFontSubstitutions)
