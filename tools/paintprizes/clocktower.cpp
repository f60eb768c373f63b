/*
 * Paints an 800x600 canal town at dusk and returns it as a QImage. Each helper paints one layer
 * over the last, from the sky forward, and what must show in the canal is painted before the
 * finished upper part is mirrored. Water, quay, boat and title follow, so they stay out of the
 * mirror image. One SceneRandom runs through sky, houses and water, so an extra or moved draw in
 * one helper also changes the values the later ones get. Helpers leave their pen and brush set on
 * the shared painter.
 */
#include "paintkit.h"
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Houses, tower and lampposts all stand on this line. The quay wall fills the 7 pixels from here
// to kWaterTop, where the canal begins.
constexpr int kQuayTop = 440;
constexpr int kWaterTop = 447;
constexpr qreal kTowerX = 530;

// Read twice, for the posts on the quay and for their light on the water, so a moved lantern takes
// its reflection along.
const qreal kLanternXs[] = {62, 214, 372, 676, 772};

const QColor kWindowLight(255, 206, 122);
const QColor kLanternLight(255, 196, 104);

// Fills the canvas down to kQuayTop only. The image starts with undefined pixels, so this fill has
// to come first and cover the full width.
void paintSky(QPainter &painter, SceneRandom &random)
{
    QLinearGradient sky(0, 0, 0, kQuayTop);
    sky.setColorAt(0.00, QColor(18, 22, 58));
    sky.setColorAt(0.30, QColor(48, 40, 96));
    sky.setColorAt(0.58, QColor(124, 70, 120));
    sky.setColorAt(0.80, QColor(222, 122, 108));
    sky.setColorAt(1.00, QColor(250, 192, 124));
    painter.fillRect(QRectF(0, 0, kWidth, kQuayTop), sky);

    drawGlow(painter, QPointF(250, kQuayTop), 360, QColor(255, 206, 140, 150));
    scatterStars(painter, random, QRectF(0, 0, kWidth, 300), 190);

    // Thin streaks of cloud catching the last light from below.
    for (int i = 0; i < 7; ++i) {
        const qreal y = random.between(250, 390);
        // A streak may start left of the canvas or run past its right edge, so some are cut off by
        // the border instead of all ending in view.
        const qreal x = random.between(-100, 700);
        const qreal width = random.between(180, 380);
        // The gradient is rebuilt for each streak because its coordinates belong to the canvas,
        // not to the ellipse. It runs from clear at the top edge to brightest at the bottom.
        QLinearGradient streak(0, y - 5, 0, y + 5);
        streak.setColorAt(0.0, QColor(120, 70, 120, 0));
        streak.setColorAt(0.5, QColor(120, 70, 120, 70));
        streak.setColorAt(1.0, QColor(255, 170, 130, 110));
        painter.setBrush(streak);
        painter.drawEllipse(QRectF(x, y - 5, width, 10));
    }

    // The evening crescent.
    const QPointF moon(700, 92);
    drawGlow(painter, moon, 70, QColor(255, 236, 200, 70));
    QPainterPath disc;
    disc.addEllipse(moon, 17, 17);
    QPainterPath shadow;
    // The cutting circle sits up and to the right and reaches past the disc's rim, which leaves a
    // crescent thickest at the lower left, towards the sunset glow. Subtracting the paths, instead
    // of painting a dark circle, keeps the sky visible inside the curve.
    shadow.addEllipse(moon + QPointF(7, -4), 15, 15);
    painter.setBrush(QColor(255, 242, 212));
    painter.drawPath(disc.subtracted(shadow));
}

void paintDistantHills(QPainter &painter)
{
    QPainterPath hills;
    hills.moveTo(0, kQuayTop);
    for (int x = 0; x <= kWidth; x += 8) {
        // Two sines of different wavelength keep the ridge from looking regular. Their amplitudes
        // add up to 21, so it stays between y 371 and 413, above the quay line. The step of 8
        // divides kWidth, so the last point lands on the right edge.
        const qreal y = 392 + 14 * std::sin(x * 0.008 + 1.0) + 7 * std::sin(x * 0.023);
        hills.lineTo(x, y);
    }
    hills.lineTo(kWidth, kQuayTop);
    hills.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 76, 112, 150));
    painter.drawPath(hills);
}

// A narrow canal house with a pointed, stepped or bell gable.
void paintHouse(QPainter &painter, SceneRandom &random, qreal left, qreal width, qreal wallHeight, const QColor &wall,
                double litChance)
{
    // The outline is one closed path: up the left wall, over the gable, down the right wall. Each
    // gable case starts from the left eaves and may end short of the right eaves, as the line
    // after the switch closes that gap.
    const qreal base = kQuayTop;
    const qreal eaves = base - wallHeight;
    const qreal right = left + width;
    const qreal middle = left + width / 2;
    QPainterPath house;
    house.moveTo(left, base);
    house.lineTo(left, eaves);
    // Truncation turns the draw into 0, 1 or 2. The default case takes 2, and would also take 3 if
    // the upper bound were ever returned.
    switch (int(random.between(0, 3))) {
    case 0:
        house.lineTo(middle, eaves - width * random.between(0.45, 0.8));
        break;
    case 1: {
        // Three steps climb to the middle and three go down again. With a width of 60, each tread
        // is 10 wide and each rise 8.4, so the top stands 25.2 above the eaves, and the two middle
        // treads join into one of 20.
        const qreal step = width / 6;
        const qreal rise = width * 0.14;
        for (int i = 0; i < 3; ++i) {
            house.lineTo(left + step * i, eaves - rise * (i + 1));
            house.lineTo(left + step * (i + 1), eaves - rise * (i + 1));
        }
        for (int i = 3; i > 0; --i) {
            house.lineTo(right - step * i, eaves - rise * i);
            house.lineTo(right - step * (i - 1), eaves - rise * i);
        }
        break;
    }
    default: {
        // Neck gable: curved shoulders up to a narrow top with a little pediment.
        const qreal neck = width * 0.2;
        const qreal shoulder = eaves - width * 0.3;
        const qreal top = eaves - width * 0.75;
        house.quadTo(middle - neck, eaves, middle - neck, shoulder);
        house.lineTo(middle - neck, top);
        house.lineTo(middle, top - width * 0.14);
        house.lineTo(middle + neck, top);
        house.lineTo(middle + neck, shoulder);
        house.quadTo(middle + neck, eaves, right, eaves);
        break;
    }
    }
    house.lineTo(right, eaves);
    house.lineTo(right, base);
    house.closeSubpath();

    painter.setPen(Qt::NoPen);
    painter.setBrush(wall);
    painter.drawPath(house);
    if (random.chance(0.5)) {
        // The chimney is 6 wide, so these bounds keep it at least 4 pixels inside both walls. It
        // takes the wall colour from the brush still set.
        const qreal chimneyX = random.between(left + 4, right - 10);
        painter.drawRect(QRectF(chimneyX, eaves - width * 0.55, 6, width * 0.4));
    }

    // Widths of 34 to 62 give 2 to 4 columns, spread evenly. Rows are 24 apart, so a wall 130 high
    // gets 5, the last ending 116 below the eaves. Any wall of 24 or more keeps at least 4 pixels
    // free under its lowest window.
    const int columns = std::max(1, int(width / 15));
    const int rows = std::max(1, int(wallHeight / 24));
    const qreal spacing = width / columns;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF window(left + spacing * column + spacing / 2 - 3, eaves + 10 + row * 24, 6, 10);
            // A lit window draws one more random number for its tint, so a change to litChance
            // also alters the houses that come after.
            if (random.chance(litChance)) {
                const QColor light = mix(kWindowLight, QColor(255, 170, 80), random.between(0, 1));
                drawGlow(painter, window.center(), 11, withAlpha(light, 60));
                painter.setBrush(light);
            } else {
                painter.setBrush(wall.darker(130));
            }
            painter.drawRect(window);
        }
    }
}

void paintRowOfHouses(QPainter &painter, SceneRandom &random, qreal minHeight, qreal maxHeight, const QColor &wall,
                      double litChance)
{
    // Starting off the canvas and going on until left passes kWidth leaves no bare edge on either
    // side. A step is at least 34 - 4 = 30, so the loop ends; neighbours may overlap by up to 4
    // pixels or stand up to 3 apart.
    qreal left = -10;
    while (left < kWidth) {
        const qreal width = random.between(34, 62);
        paintHouse(painter, random, left, width, random.between(minHeight, maxHeight), wall, litChance);
        left += width + random.between(-4, 3);
    }
}

void paintClockFace(QPainter &painter, QPointF centre, qreal radius)
{
    drawGlow(painter, centre, radius * 2.4, QColor(255, 214, 140, 110));
    QRadialGradient face(centre, radius);
    face.setColorAt(0.0, QColor(255, 249, 228));
    face.setColorAt(0.8, QColor(250, 226, 166));
    face.setColorAt(1.0, QColor(228, 176, 98));
    painter.setPen(QPen(QColor(150, 104, 52), 3));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);

    painter.save();
    painter.translate(centre);
    // Each mark is drawn at twelve o'clock and the painter is turned under it. Twelve turns of 30
    // degrees make a full circle, so the hands start from an upright painter again.
    for (int hour = 0; hour < 12; ++hour) {
        const bool quarter = hour % 3 == 0;
        painter.setPen(QPen(QColor(70, 44, 36), quarter ? 2.6 : 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius + 4), QPointF(0, -radius + (quarter ? 11 : 8)));
        painter.rotate(30);
    }
    // Ten to eight: the lamps are just being lit.
    painter.setPen(QPen(QColor(46, 28, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.save();
    // The hour hand stands at (7 + 50/60) * 30 = 235 degrees and the minute hand at 50 * 6 = 300,
    // clockwise from twelve. The inner save and restore keep the second angle from being added to
    // the first.
    painter.rotate(235);
    painter.drawLine(QPointF(0, 3), QPointF(0, -radius * 0.5));
    painter.restore();
    painter.setPen(QPen(QColor(46, 28, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.rotate(300);
    painter.drawLine(QPointF(0, 4), QPointF(0, -radius * 0.78));
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(46, 28, 30));
    painter.drawEllipse(centre, 2.5, 2.5);
}

void paintArchedWindow(QPainter &painter, const QRectF &frame, const QColor &light)
{
    QPainterPath window;
    window.moveTo(frame.left(), frame.bottom());
    window.lineTo(frame.left(), frame.top() + frame.width() / 2);
    // The arc starts at the left and sweeps clockwise over the top, as negative angles do in Qt.
    // Its box is a square as wide as the frame, so the frame must be at least half as high as it
    // is wide.
    window.arcTo(QRectF(frame.left(), frame.top(), frame.width(), frame.width()), 180, -180);
    window.lineTo(frame.right(), frame.bottom());
    window.closeSubpath();
    drawGlow(painter, frame.center(), frame.height() * 1.1, withAlpha(light, 70));
    QLinearGradient glass(frame.topLeft(), frame.bottomLeft());
    glass.setColorAt(0.0, light.lighter(115));
    glass.setColorAt(1.0, light.darker(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawPath(window);
}

void paintClocktower(QPainter &painter)
{
    const qreal x = kTowerX;
    // The gradient is fixed to the canvas across the tower's full width, so every block filled
    // with it shares the same light, brighter on the left where the sun went down.
    QLinearGradient stone(x - 56, 0, x + 56, 0);
    stone.setColorAt(0.0, QColor(98, 62, 96));
    stone.setColorAt(0.3, QColor(66, 46, 84));
    stone.setColorAt(1.0, QColor(36, 28, 58));
    const QColor band(30, 22, 46);
    painter.setPen(Qt::NoPen);

    // Spire with concave sides, weathervane on top.
    QPainterPath spire;
    spire.moveTo(x - 50, 112);
    // The control points lie closer to the axis than a straight edge would, which bends both sides
    // inwards.
    spire.quadTo(x - 12, 84, x, 30);
    spire.quadTo(x + 12, 84, x + 50, 112);
    spire.closeSubpath();
    painter.setBrush(stone);
    painter.drawPath(spire);
    painter.setPen(QPen(band, 2));
    painter.drawLine(QPointF(x, 30), QPointF(x, 12));
    painter.drawLine(QPointF(x - 11, 19), QPointF(x + 11, 19));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawEllipse(QPointF(x, 30), 3.5, 3.5);
    painter.drawPolygon(QPolygonF({QPointF(x + 11, 16), QPointF(x + 17, 19), QPointF(x + 11, 22)}));

    painter.setBrush(band);
    painter.drawRect(QRectF(x - 53, 110, 106, 7));

    // Belfry with lamplit arches.
    painter.setBrush(stone);
    painter.drawRect(QRectF(x - 42, 117, 84, 44));
    paintArchedWindow(painter, QRectF(x - 30, 124, 22, 32), QColor(255, 184, 96));
    paintArchedWindow(painter, QRectF(x + 8, 124, 22, 32), QColor(255, 184, 96));
    // paintArchedWindow leaves its glass gradient as the brush, so the colour is set again here.
    // The two ellipses are centred in the arches and stand dark against their light.
    painter.setBrush(band);
    painter.drawEllipse(QRectF(x - 25, 130, 12, 14));
    painter.drawEllipse(QRectF(x + 13, 130, 12, 14));

    painter.drawRect(QRectF(x - 56, 160, 112, 9));

    // Clock stage with corner pinnacles.
    painter.setBrush(stone);
    painter.drawRect(QRectF(x - 50, 169, 100, 84));
    for (const qreal side : {-1.0, 1.0}) {
        // The pinnacles are centred on the corners of the stage, x - 50 and x + 50, and rise over
        // the band painted just before.
        const qreal cornerX = x + side * 50;
        painter.drawPolygon(QPolygonF({QPointF(cornerX - 7, 169), QPointF(cornerX, 138), QPointF(cornerX + 7, 169)}));
    }
    paintClockFace(painter, QPointF(x, 211), 34);

    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRect(QRectF(x - 55, 253, 110, 9));

    painter.setBrush(stone);
    painter.drawRect(QRectF(x - 46, 262, 92, kQuayTop - 262));
    paintArchedWindow(painter, QRectF(x - 7, 286, 14, 30), kWindowLight);
    paintArchedWindow(painter, QRectF(x - 26, 340, 12, 26), kWindowLight.darker(115));
    paintArchedWindow(painter, QRectF(x + 14, 340, 12, 26), kWindowLight);

    // The sunset side of the stone catches a rim of light.
    painter.setPen(QPen(QColor(236, 140, 128, 120), 1.5));
    painter.drawLine(QPointF(x - 46, 262), QPointF(x - 46, kQuayTop));
    painter.drawLine(QPointF(x - 50, 169), QPointF(x - 50, 253));
    painter.drawLine(QPointF(x - 42, 117), QPointF(x - 42, 160));
    painter.drawLine(QPointF(x - 50, 112), QPointF(x - 1, 31));
}

void paintLamppost(QPainter &painter, qreal x)
{
    const QColor iron(20, 15, 30);
    painter.setPen(QPen(iron, 2.6));
    painter.drawLine(QPointF(x, kQuayTop), QPointF(x, 396));
    painter.setPen(Qt::NoPen);
    // The glow goes down before the glass and the iron, so that both stay crisp on top of it.
    drawGlow(painter, QPointF(x, 389), 34, withAlpha(kLanternLight, 170));
    painter.setBrush(kLanternLight.lighter(115));
    painter.drawRect(QRectF(x - 4, 384, 8, 11));
    painter.setBrush(iron);
    painter.drawPolygon(QPolygonF({QPointF(x - 7, 385), QPointF(x, 378), QPointF(x + 7, 385)}));
    painter.drawRect(QRectF(x - 5, 394, 10, 3));
}

void paintWater(QPainter &painter, SceneRandom &random)
{
    // Both colours are translucent, so the mirrored town shows through, fainter towards the
    // bottom. The rows below kWaterTop must already hold the reflection when this runs.
    QLinearGradient depth(0, kWaterTop, 0, kHeight);
    depth.setColorAt(0.0, QColor(22, 18, 60, 110));
    depth.setColorAt(1.0, QColor(8, 8, 30, 205));
    painter.fillRect(QRectF(0, kWaterTop, kWidth, kHeight - kWaterTop), depth);

    // Faint ripples catching the sky.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        const qreal y = random.between(kWaterTop + 4, kHeight);
        // Ripples grow longer towards the viewer: the factor goes from about 0.53 near the quay to
        // about 1.46 at the bottom edge.
        const qreal length = random.between(8, 40) * (0.5 + (y - kWaterTop) / 160.0);
        painter.setBrush(QColor(255, 200, 190, int(random.between(10, 34))));
        painter.drawRect(QRectF(random.between(0, kWidth), y, length, 1.2));
    }

    // Each lantern lays a broken column of light on the canal.
    for (const qreal x : kLanternXs) {
        for (int i = 0; i < 34; ++i) {
            // The alpha falls with the square of the distance: 210 at the first dash, 52 at i =
            // 17, close to 0 at the last. Meanwhile the dashes widen by half a pixel each. The
            // last lies near y 589, still on the canvas.
            const double fade = 1.0 - i / 34.0;
            const qreal y = kWaterTop + 3 + i * 4.2 + random.between(-1, 1);
            const qreal width = random.between(4, 10) + i * 0.5;
            const qreal wobble = 4 * std::sin(i * 1.3) + random.between(-2, 2);
            painter.setBrush(withAlpha(kLanternLight, int(210 * fade * fade)));
            painter.drawRoundedRect(QRectF(x + wobble - width / 2, y, width, 1.8), 1, 1);
        }
    }
}

// A rowing boat moored by the quay, its bow lamp still lit.
void paintBoat(QPainter &painter)
{
    const QColor hull(16, 11, 26);
    QPainterPath boat;
    boat.moveTo(96, 492);
    boat.lineTo(222, 492);
    boat.quadTo(214, 508, 188, 510);
    boat.lineTo(120, 510);
    boat.quadTo(100, 506, 96, 492);
    boat.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(8, 6, 20, 120));
    painter.drawEllipse(QRectF(90, 506, 140, 12));
    painter.setBrush(hull);
    painter.drawPath(boat);
    painter.setPen(QPen(QColor(170, 100, 90, 140), 1.2));
    painter.drawLine(QPointF(98, 492), QPointF(220, 492));
    painter.setPen(QPen(hull, 2));
    painter.drawLine(QPointF(212, 492), QPointF(216, 462));
    painter.drawLine(QPointF(214, 466), QPointF(222, 466));
    painter.drawLine(QPointF(110, 492), QPointF(60, kWaterTop)); // mooring rope
    painter.setPen(Qt::NoPen);
    drawGlow(painter, QPointF(222, 472), 26, withAlpha(kLanternLight, 170));
    painter.setBrush(kLanternLight.lighter(115));
    painter.drawRect(QRectF(219, 468, 6, 8));
    // The boat is painted after the mirroring, so its lamp gets a reflection by hand. The alpha
    // goes from 150 down to 30 over the nine dashes; more than eleven would make it negative.
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(withAlpha(kLanternLight, 150 - i * 15));
        painter.drawRoundedRect(QRectF(218 + 3 * std::sin(i * 1.7), 513 + i * 4, 8 + i, 1.6), 1, 1);
    }
}

void paintQuay(QPainter &painter)
{
    // This opaque strip covers whatever earlier layers left between the ground line and the water.
    painter.fillRect(QRectF(0, kQuayTop, kWidth, kWaterTop - kQuayTop), QColor(26, 19, 38));
    painter.fillRect(QRectF(0, kQuayTop, kWidth, 1.5), QColor(150, 96, 110, 150));
}

void paintTitle(QPainter &painter)
{
    QFont titleFont(QStringLiteral("Liberation Serif"));
    titleFont.setPixelSize(70);
    titleFont.setItalic(true);
    titleFont.setBold(true);
    QPainterPath title;
    // The name is kept as a path because it is stroked, shifted for a shadow and filled with a
    // gradient, and because its bounds place the line and subtitle below.
    title.addText(QPointF(48, 112), titleFont, QStringLiteral("Tamblewick"));

    painter.setBrush(Qt::NoBrush);
    // Strokes 14, 10, 6 and 2 wide lie on top of each other. Each is very faint, but near the
    // letters all four add up, which gives a soft halo fading outwards.
    for (int width = 14; width > 0; width -= 4) {
        painter.setPen(QPen(QColor(255, 200, 140, 16), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(title);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 12, 40, 140));
    painter.drawPath(title.translated(2, 3));
    QLinearGradient gold(0, 58, 0, 114);
    gold.setColorAt(0.0, QColor(255, 246, 214));
    gold.setColorAt(0.6, QColor(248, 204, 122));
    gold.setColorAt(1.0, QColor(210, 140, 70));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(110, 60, 50, 160), 0.8));
    painter.drawPath(title);

    // Measured from the path itself, so the rule and the subtitle still fit the name if Qt
    // substitutes another font.
    const QRectF bounds = title.boundingRect();
    painter.setPen(QPen(QColor(248, 214, 160, 170), 1));
    painter.drawLine(QPointF(bounds.left() + 6, 128), QPointF(bounds.right() - 6, 128));

    QFont subtitleFont(QStringLiteral("Liberation Serif"));
    subtitleFont.setPixelSize(17);
    subtitleFont.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(subtitleFont);
    painter.setPen(QColor(252, 228, 200, 220));
    painter.drawText(QRectF(bounds.left(), 134, bounds.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("QUILLHAVEN"));
}

} // namespace

QImage paintClocktowerAtDusk()
{
    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    SceneRandom random(1873);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    paintSky(painter, random);
    paintDistantHills(painter);
    paintRowOfHouses(painter, random, 70, 130, QColor(58, 40, 80), 0.18);
    paintClocktower(painter);
    // The nearer row is lower and darker and is painted after the tower, so it hides the tower's
    // foot.
    paintRowOfHouses(painter, random, 36, 80, QColor(34, 24, 50), 0.34);
    for (const qreal x : kLanternXs) {
        paintLamppost(painter, x);
    }
    painter.end(); // the mirror works on raw pixels
    mirrorIntoWater(canvas, kWaterTop, 3.0);
    painter.begin(&canvas);
    // begin() resets the painter's state, so the render hint set before the mirroring has to be
    // given again.
    painter.setRenderHint(QPainter::Antialiasing);
    paintWater(painter, random);
    paintQuay(painter);
    paintBoat(painter);
    paintTitle(painter);
    drawVignette(painter, QRectF(0, 0, kWidth, kHeight), 110);
    return canvas;
}
