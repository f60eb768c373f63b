/*
 * Supplies the drawing helpers that pictures are composed from. They build on each other:
 * drawGlint lays a drawGlow under its star, and scatterStars turns a few of its stars into glints.
 * The helpers that take a painter change its pen and brush without restoring them, so callers must
 * set their own afterwards.
 */
#include "paintkit.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

QColor mix(const QColor &from, const QColor &to, double amount)
{
    // An amount of 0 gives the first colour and 1 the second. It is not clamped, so callers must
    // keep it in that range.
    const auto blend = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(float(blend(from.redF(), to.redF())), float(blend(from.greenF(), to.greenF())),
                            float(blend(from.blueF(), to.blueF())), float(blend(from.alphaF(), to.alphaF())));
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void drawGlow(QPainter &painter, QPointF centre, qreal radius, const QColor &color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(0.35, withAlpha(color, color.alpha() / 3));
    gradient.setColorAt(1.0, withAlpha(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

void drawGlint(QPainter &painter, QPointF centre, qreal size, const QColor &color)
{
    drawGlow(painter, centre, size * 0.9, withAlpha(color, color.alpha() / 2));
    QPainterPath star;
    // The control points sit this close to the centre, which pulls the four sides inwards and
    // leaves thin points.
    const qreal waist = size * 0.12;
    star.moveTo(centre.x(), centre.y() - size);
    star.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + size, centre.y());
    star.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + size);
    star.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - size, centre.y());
    star.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(star);
}

void scatterStars(QPainter &painter, SceneRandom &random, const QRectF &area, int count)
{
    const QColor tints[] = {QColor(255, 255, 255), QColor(255, 240, 214), QColor(214, 228, 255)};
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.between(area.left(), area.right()), random.between(area.top(), area.bottom()));
        const double depth = (at.y() - area.top()) / area.height();
        const double twinkle = random.between(0.35, 1.0);
        // Squaring makes the fade steep: halfway down, a star with full twinkle has alpha 63
        // instead of 255.
        const int alpha = int(255 * twinkle * (1.0 - depth) * (1.0 - depth));
        const QColor tint = withAlpha(tints[int(random.between(0, 3))], alpha);
        const bool bright = random.chance(0.04);
        if (bright) {
            drawGlint(painter, at, random.between(4.0, 7.0), tint);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            // Draws one random number, just as the glint branch does, so either choice leaves the
            // sequence in step for the next star.
            const qreal radius = random.between(0.45, 1.25);
            painter.drawEllipse(at, radius, radius);
        }
    }
}

void mirrorIntoWater(QImage &image, int waterline, double rippleAmplitude)
{
    const QImage source = image.copy(0, 0, image.width(), waterline);
    for (int y = waterline; y < image.height(); ++y) {
        const int distance = y - waterline;
        // The first water row copies the row just above the waterline, the next one the row above
        // that. When the water is deeper than the picture above it, the top row repeats.
        const int sourceY = std::max(0, waterline - 1 - distance);
        // Starts at a quarter strength and is full from 90 rows down.
        const double nearness = std::min(1.0, 0.25 + distance / 120.0);
        const double shift =
            rippleAmplitude * nearness * (std::sin(distance * 0.3) + 0.4 * std::sin(distance * 0.83 + 1.3));
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sourceY));
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Clamping repeats the edge pixel where the ripple would read outside the row.
            const int sourceX = std::clamp(int(std::lround(x + shift)), 0, image.width() - 1);
            to[x] = from[sourceX];
        }
    }
}

void drawVignette(QPainter &painter, const QRectF &area, int cornerAlpha)
{
    // The radius reaches slightly past the corners, so they get less than cornerAlpha. For 800 by
    // 600 it is 550 and a corner lies at 500, so 130 comes to about 100 there.
    QRadialGradient gradient(area.center(), std::hypot(area.width(), area.height()) * 0.55);
    gradient.setColorAt(0.0, QColor(0, 0, 0, 0));
    gradient.setColorAt(0.6, QColor(0, 0, 0, 0));
    gradient.setColorAt(1.0, QColor(0, 0, 0, cornerAlpha));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(area);
}
