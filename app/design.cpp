/*
 * Builds fonts at pixel sizes fixed for 96 dpi and registers the families Qt tries when a design
 * family is not installed.
 */
#include "app/design.h"

#include <QStringList>
#include <QtMath>

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("Serif"));
}

QFont designFont(const QString &family, qreal points, bool bold)
{
    QFont font(family);
    // At 96/72 pixels to the point, 8.25 points give 11 pixels and 15.75 give 21.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QFont screenDefaultFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}
