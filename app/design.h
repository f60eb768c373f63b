#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// Screens are laid out in twips, as designed: 1440 to the inch, 15 to a
// pixel at 96 dots per inch. Qt's logical pixels are 96-dpi pixels, so
// high-dpi scaling keeps the layout.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The size the frame and every screen were designed at, 4680 by 3195 twips:
// the size they would have if restored.
constexpr QSize DesignSize(twipsToPixels(4680), twipsToPixels(3195));

// Lets the design's "MS Sans Serif" and "Times New Roman" fall back to their
// metric-compatible substitutes. Called once at start, once the application
// object exists and before any screen is built.
void installFontSubstitutions();

// A design font by name and point size. Sizes are turned into 96-dpi pixels,
// the unit of the layout, so text and boxes scale together.
QFont designFont(const QString &family, qreal points, bool bold);

// The font of every control that sets none of its own.
QFont screenDefaultFont();

inline QFont sansBold(qreal points)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, true);
}
inline QFont serifBold(qreal points)
{
    return designFont(QStringLiteral("Times New Roman"), points, true);
}
