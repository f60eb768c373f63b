#pragma once

#include <QStringList>

// Image formats the built-in pictures and icons need that this Qt lacks.
QStringList missingImageFormats();
