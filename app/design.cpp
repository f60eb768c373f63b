/*
 * Builds fonts sized in pixels, so text keeps its proportion to boxes laid out by twipsToPixels.
 */
#include "app/design.h"

#include <QStringList>
#include <QtMath>

namespace {

void installSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("Serif"));
}

} // namespace

QFont designFont(const QString &family, qreal points, bool bold)
{
    // The comma expression makes this static's first initialization register the substitutes, once
    // per process and before any font is built here.
    static const bool substitutesInstalled = (installSubstitutes(), true);
    Q_UNUSED(substitutesInstalled);

    QFont font(family);
    // 8.25 points gives 11 pixels, 15.75 gives 21.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QFont screenDefaultFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}
