#pragma once

#include <QImage>

// Each scene paints itself at its own fixed size.
QImage paintClocktowerAtDusk();     // 800x600
QImage paintTinderInGlassOrchard(); // 800x600
QImage paintDandelionOverMarsh();   // 1024x768
