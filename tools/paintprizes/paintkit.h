#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <random>

// Fixed-seed random numbers; the mapping to doubles is our own so every
// standard library paints the same picture.
class SceneRandom
{
public:
    explicit SceneRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    double between(double low, double high) { return low + (high - low) * (double(m_engine()) / 4294967296.0); }
    bool chance(double probability) { return between(0.0, 1.0) < probability; }

private:
    std::mt19937 m_engine;
};

QColor mix(const QColor &from, const QColor &to, double amount);
QColor withAlpha(QColor color, int alpha);

// A soft round light fading from colour to nothing.
void drawGlow(QPainter &painter, QPointF centre, qreal radius, const QColor &color);

// A four-pointed sparkle for glass and bright stars.
void drawGlint(QPainter &painter, QPointF centre, qreal size, const QColor &color);

// Stars thinning out towards the bottom of the area, where the sky brightens.
void scatterStars(QPainter &painter, SceneRandom &random, const QRectF &area, int count);

// Mirrors the picture above the waterline into the rows below it, with a
// gentle sideways ripple that grows towards the viewer. Needs a 32-bit image.
void mirrorIntoWater(QImage &image, int waterline, double rippleAmplitude);

// Darkens the corners a little, as a lens would.
void drawVignette(QPainter &painter, const QRectF &area, int cornerAlpha);
