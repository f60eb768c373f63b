/*
 * Paints a marsh at dawn with huts and an airship, back to front, on a 1024 by 768 image. What the
 * water is to reflect (sky, clouds, birds, sun and far shore) goes down first; then
 * mirrorIntoWater works on those pixels, and light, reeds, huts, mist and the airship are layered
 * over the result. Several helpers leave their pen and brush set on the shared QPainter, so the
 * drawing code sets its own before using them. One SceneRandom runs by reference through the
 * helpers with scattered detail, so adding or reordering a random draw shifts the values that
 * later shapes receive.
 */
#include "paintkit.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

// Much of the scene uses absolute coordinates laid out for this size, so changing these constants
// alone moves the sky and waterline but leaves the clouds, huts and airship where they were.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kWaterline = 480;
// The centre sits at y 468, so the disc of radius 32 would reach y 500, 20 pixels into the water;
// the caller clips it at the waterline.
const QPointF kSun(712, kWaterline - 12);
const QColor kMist(255, 232, 220);
const QColor kDawnLight(255, 214, 150);

// The opaque gradient has to come first: a new QImage holds uninitialised pixels, and the
// translucent glows and clouds need a defined colour to blend with. It covers only the rows above
// the waterline.
void paintDawnSky(QPainter &painter)
{
    QLinearGradient sky(0, 0, 0, kWaterline);
    sky.setColorAt(0.00, QColor(78, 112, 170));
    sky.setColorAt(0.40, QColor(160, 170, 204));
    sky.setColorAt(0.70, QColor(238, 184, 170));
    sky.setColorAt(0.88, QColor(255, 202, 146));
    sky.setColorAt(1.00, QColor(255, 228, 172));
    painter.fillRect(QRectF(0, 0, kWidth, kWaterline), sky);
    drawGlow(painter, kSun, 520, QColor(255, 214, 150, 150));
    drawGlow(painter, kSun, 150, QColor(255, 240, 200, 200));
}

// A heap of soft puffs, shadowed on top and lit from below by the low sun.
void paintCloud(QPainter &painter, SceneRandom &random, QPointF centre, qreal width, qreal height)
{
    QPainterPath puffs;
    // Neighbouring ellipses overlap, and the default odd-even rule would turn the overlaps into
    // holes; winding fill lets simplified() merge them into one outline.
    puffs.setFillRule(Qt::WindingFill);
    const int count = 7;
    const qreal spacing = width / count;
    for (int i = 0; i < count; ++i) {
        const qreal t = (i + 0.5) / count;
        // The sine makes the middle puff the largest: at i = 3, t is 0.5 and the base radius is
        // the full height, while at i = 0, t is about 0.07 and the radius drops to about 0.46 of
        // it, before the random factor.
        const qreal swell = std::sin(t * M_PI);
        const qreal radius = height * (0.3 + 0.7 * swell) * random.between(0.8, 1.15);
        const QPointF at(centre.x() - width / 2 + (i + 0.5) * spacing, centre.y() - radius * 0.4);
        // The horizontal radius never falls below 0.8 of the spacing, so adjacent puffs always
        // overlap, even in a wide, flat cloud whose vertical radius is small.
        puffs.addEllipse(at, std::max(radius, spacing * 0.8), radius);
    }
    QPainterPath sky;
    // The rectangle ends at centre.y(), which cuts off the lower 0.6 radius of each puff. Its top
    // lies three heights up, clear of the tallest puff, which reaches at most 1.4 * 1.15 = 1.61
    // heights.
    sky.addRect(QRectF(centre.x() - width, centre.y() - height * 3, width * 2, height * 3));
    const QPainterPath cloud = puffs.simplified().intersected(sky); // flat underside
    const QRectF bounds = cloud.boundingRect();
    // The gradient spans the bounds of the clipped shape, so the warm last stop falls on the flat
    // base whatever the random radii were.
    QLinearGradient shade(0, bounds.top(), 0, bounds.bottom());
    shade.setColorAt(0.0, QColor(176, 168, 204, 200));
    shade.setColorAt(0.6, QColor(236, 190, 196, 215));
    shade.setColorAt(1.0, QColor(255, 214, 170, 235));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(cloud);
}

void paintBirds(QPainter &painter)
{
    const QPointF birds[] = {{820, 150}, {846, 166}, {872, 140}, {800, 178}, {900, 170}};
    painter.setPen(QPen(QColor(70, 60, 90, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    int index = 0;
    for (const QPointF &bird : birds) {
        // Spans cycle through 7, 8 and 9 so that the birds differ without using the random stream.
        const qreal span = 7 + (index++ % 3);
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-span, -3));
        wings.quadTo(bird + QPointF(-span / 3, -4), bird);
        wings.quadTo(bird + QPointF(span / 3, -4), bird + QPointF(span, -3));
        painter.drawPath(wings);
    }
}

void paintFarShore(QPainter &painter, SceneRandom &random)
{
    QPainterPath shore;
    shore.moveTo(0, kWaterline + 1);
    for (int x = 0; x <= kWidth; x += 6) {
        // Two sine waves of different length keep the hills from repeating visibly, and the random
        // part roughens them. The sum stays between -4 and 24 pixels.
        const qreal crown = 8 + 7 * std::sin(x * 0.011) + 5 * std::sin(x * 0.043 + 2) + random.between(0, 4);
        shore.lineTo(x, kWaterline - crown);
    }
    // The loop ends at x = 1020, as 1024 is no multiple of 6, so this line carries the outline to
    // the right edge and down to its base one pixel below the waterline.
    shore.lineTo(kWidth, kWaterline + 1);
    shore.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 128, 156, 200));
    painter.drawPath(shore);
}

void paintWaterLight(QPainter &painter, SceneRandom &random)
{
    // A translucent tint, growing from alpha 30 to 120 towards the viewer; it darkens the
    // reflection instead of replacing it, so it must follow the mirroring.
    QLinearGradient depth(0, kWaterline, 0, kHeight);
    depth.setColorAt(0.0, QColor(60, 50, 90, 30));
    depth.setColorAt(1.0, QColor(40, 50, 80, 120));
    painter.fillRect(QRectF(0, kWaterline, kWidth, kHeight - kWaterline), depth);

    // The sun's path glitters across the open water.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 520; ++i) {
        // The power crowds glints towards the horizon: a draw of 0.5 gives about 0.33, so y is
        // about 577 rather than 626. Spread, length and thickness grow with the same value while
        // opacity falls, which gives the path its perspective.
        const double along = std::pow(random.between(0, 1), 1.6);
        const qreal y = kWaterline + 2 + along * (kHeight - kWaterline);
        const qreal spread = 26 + along * 170;
        // Multiplying two random factors gathers the glints around the sun's column and leaves few
        // at the limit of the spread.
        const qreal x = kSun.x() + random.between(-1, 1) * random.between(0, 1) * spread;
        const qreal length = random.between(4, 18) * (0.6 + along);
        painter.setBrush(QColor(255, 244, 206, int(random.between(80, 230) * (1 - along * 0.6))));
        painter.drawRoundedRect(QRectF(x - length / 2, y, length, 1.4 + along), 1, 1);
    }
}

// A low bank of reeds lying across the water.
void paintReedBank(QPainter &painter, SceneRandom &random, qreal baseY, qreal tallest, qreal left, qreal right,
                   const QColor &color)
{
    QPainterPath bank;
    bank.moveTo(left, baseY);
    for (qreal x = left; x <= right; x += 2.5) {
        // Height ramps up over the first 60 pixels and down over the last 60, so a bank tapers to
        // the water. With left 40 and tallest 14, x = 70 gives 0.5 and a reed of 2.1 to 7 pixels.
        const qreal edge = std::min(x - left, right - x) / 60.0;
        bank.lineTo(x, baseY - tallest * std::min(1.0, edge) * random.between(0.3, 1.0));
    }
    bank.lineTo(right, baseY);
    bank.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(bank);
    // A faint darker strip below the base stands in for the bank's reflection, as banks are
    // painted after the mirroring. It is inset by 20 pixels at each end, where the reeds are
    // short.
    painter.setBrush(withAlpha(color.darker(115), 70));
    painter.drawRect(QRectF(left + 20, baseY, right - left - 40, tallest * 0.35));
}

// A reed-thatched hut on stilts; the origin is where the stilts meet the water.
void drawStiltHouse(QPainter &painter, double haze, bool lit)
{
    // Solid parts take their colour through this helper, but the lit window and its glow do not,
    // so a light keeps its full strength however hazy the hut is.
    const auto hazed = [haze](const QColor &color) { return mix(color, QColor(236, 196, 196), haze); };
    painter.setPen(QPen(hazed(QColor(52, 38, 36)), 3));
    for (const qreal x : {-34.0, -12.0, 12.0, 34.0}) {
        painter.drawLine(QPointF(x, 0), QPointF(x, -44));
    }
    painter.setPen(QPen(hazed(QColor(60, 44, 40)), 1.6));
    painter.drawLine(QPointF(42, -4), QPointF(48, -44));
    painter.drawLine(QPointF(52, -4), QPointF(58, -44));
    // The ladder rails lean 6 across for 40 up, so each rung, 8 higher than the last, shifts by
    // 1.2 to stay between them.
    for (int rung = 1; rung < 5; ++rung) {
        painter.drawLine(QPointF(42.5 + rung * 1.2, -4 - rung * 8), QPointF(52.5 + rung * 1.2, -4 - rung * 8));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(hazed(QColor(70, 50, 44)));
    painter.drawRect(QRectF(-50, -48, 110, 6));
    painter.setBrush(hazed(QColor(104, 76, 62)));
    painter.drawRect(QRectF(-36, -86, 72, 38));
    painter.setPen(QPen(hazed(QColor(80, 58, 48)), 1));
    for (int plank = 1; plank < 5; ++plank) {
        painter.drawLine(QPointF(-36, -48 - plank * 7.6), QPointF(36, -48 - plank * 7.6));
    }

    // Drawn after the wall, whose top at -86 it covers; the underside curves from -80 at the eaves
    // to -83 in the middle.
    QPainterPath roof;
    roof.moveTo(-52, -80);
    roof.quadTo(-20, -96, 0, -128);
    roof.quadTo(20, -96, 52, -80);
    roof.quadTo(0, -86, -52, -80);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hazed(QColor(150, 112, 70)));
    painter.drawPath(roof);
    painter.setPen(QPen(hazed(QColor(110, 80, 50)), 1));
    for (int straw = -5; straw <= 5; ++straw) {
        painter.drawLine(QPointF(straw * 3, -122 + std::abs(straw) * 2), QPointF(straw * 9.5, -84));
    }
    painter.setPen(QPen(hazed(QColor(250, 214, 150)), 1.4));
    painter.drawLine(QPointF(0, -128), QPointF(52, -80)); // sunlit eave

    const QRectF window(-8, -76, 14, 14);
    if (lit) {
        drawGlow(painter, window.center(), 22, QColor(255, 200, 110, 150));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? QColor(255, 212, 130) : hazed(QColor(40, 28, 26)));
    painter.drawRect(window);
    painter.setBrush(hazed(QColor(50, 34, 30)));
    painter.drawRect(QRectF(16, -80, 12, 32)); // door
}

// Draws the hut twice from the same origin. The first pass flips y, so the building hangs below
// the water contact point at 0.9 of its height and 35 percent opacity; the upright pass then
// covers the join. At scale 1.05 the roof peak is about 134 above the origin and its reflection
// about 121 below. Each save and restore pair keeps the flip and the opacity from leaking into the
// next drawing.
void paintStiltHouse(QPainter &painter, QPointF at, qreal scale, double haze, bool lit)
{
    painter.save();
    painter.translate(at);
    painter.scale(scale, -scale * 0.9);
    painter.setOpacity(0.35);
    drawStiltHouse(painter, haze, lit);
    painter.restore();

    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    drawStiltHouse(painter, haze, lit);
    painter.restore();
}

void paintMistBand(QPainter &painter, SceneRandom &random, qreal y, int alpha)
{
    for (int i = 0; i < 16; ++i) {
        const QPointF centre(random.between(-100, kWidth + 100), y + random.between(-10, 10));
        painter.save();
        painter.translate(centre);
        // Scaling after the move to the centre flattens the round glow about its own middle, to 14
        // percent of its width. Centres may lie 100 pixels outside the canvas, so the band does
        // not fade out at the sides.
        painter.scale(1.0, 0.14);
        drawGlow(painter, QPointF(0, 0), random.between(180, 320), withAlpha(kMist, alpha));
        painter.restore();
    }
}

void paintPatch(QPainter &painter, const QPolygonF &outline, const QColor &cloth)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloth);
    painter.drawPolygon(outline);
    QPen stitches(QColor(120, 80, 20, 200), 1.1, Qt::DashLine);
    // Dash lengths are multiples of the pen width: at 1.1 wide, a stitch is 2.75 units long with a
    // gap of 2.2.
    stitches.setDashPattern({2.5, 2.0});
    painter.setPen(stitches);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
}

// The Dandelion, sun on her right flank; the origin is the balloon's middle.
void paintDandelion(QPainter &painter, QPointF at, qreal scale)
{
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);

    QPainterPath envelope;
    envelope.moveTo(0, -150);
    envelope.cubicTo(70, -150, 118, -100, 118, -30);
    envelope.cubicTo(118, 30, 60, 80, 26, 118);
    envelope.lineTo(-26, 118);
    envelope.cubicTo(-60, 80, -118, 30, -118, -30);
    envelope.cubicTo(-118, -100, -70, -150, 0, -150);
    envelope.closeSubpath();

    // The focal point is offset from the centre towards the upper right, which puts the brightest
    // yellow on the sunward side.
    QRadialGradient sunlit(QPointF(50, -40), 190, QPointF(70, -50));
    sunlit.setColorAt(0.0, QColor(255, 246, 170));
    sunlit.setColorAt(0.45, QColor(250, 204, 58));
    sunlit.setColorAt(0.85, QColor(206, 146, 30));
    sunlit.setColorAt(1.0, QColor(150, 96, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sunlit);
    painter.drawPath(envelope);

    painter.save();
    // The clip keeps patches, seams and shadow inside the balloon. The matching restore must come
    // before the rim light, whose stroke straddles the outline and would lose its outer half.
    painter.setClipPath(envelope);
    paintPatch(painter, QPolygonF({{-78, -72}, {-40, -80}, {-34, -44}, {-74, -36}}), QColor(232, 176, 46));
    paintPatch(painter, QPolygonF({{28, 6}, {64, 0}, {68, 34}, {32, 40}}), QColor(240, 150, 60));
    paintPatch(painter, QPolygonF({{-26, -128}, {8, -132}, {10, -108}, {-22, -104}}), QColor(252, 230, 140));
    paintPatch(painter, QPolygonF({{-58, 20}, {-30, 16}, {-28, 44}, {-54, 50}}), QColor(214, 160, 52));
    paintPatch(painter, QPolygonF({{70, -92}, {96, -96}, {100, -66}, {74, -62}}), QColor(255, 220, 110));

    // Seams between the gores.
    painter.setPen(QPen(QColor(140, 90, 20, 120), 1.2));
    painter.setBrush(Qt::NoBrush);
    // Each t scales the sideways reach of one seam from crown to neck: 0.42 bulges to about 50 at
    // the widest point and ends about 11 from the middle. Negative values mirror the seams to the
    // left.
    for (const qreal t : {-0.72, -0.42, -0.14, 0.14, 0.42, 0.72}) {
        QPainterPath gore;
        gore.moveTo(0, -150);
        gore.cubicTo(t * 90, -150, t * 118, -96, t * 118, -30);
        gore.cubicTo(t * 118, 30, t * 60, 80, t * 26, 118);
        painter.drawPath(gore);
    }
    painter.setPen(Qt::NoPen);
    // Laid over patches and seams so that they darken with the fabric; it fades to nothing at x =
    // 40 and leaves the sunlit side alone.
    QLinearGradient shadow(-118, 0, 40, 0);
    shadow.setColorAt(0.0, QColor(90, 50, 60, 120));
    shadow.setColorAt(1.0, QColor(90, 50, 60, 0));
    painter.setBrush(shadow);
    painter.drawPath(envelope);
    painter.restore();
    painter.setPen(QPen(QColor(255, 240, 190, 200), 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath rimlight;
    rimlight.moveTo(40, -144);
    rimlight.cubicTo(90, -128, 118, -86, 118, -30);
    rimlight.cubicTo(118, 20, 80, 62, 50, 94);
    painter.drawPath(rimlight);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 70, 40));
    painter.drawRoundedRect(QRectF(-28, 114, 56, 8), 3, 3); // load ring

    painter.setPen(QPen(QColor(80, 56, 44), 1.1));
    const QPointF ropesFrom[] = {{-26, 122}, {-9, 122}, {9, 122}, {26, 122}};
    const QPointF ropesTo[] = {{-32, 166}, {-12, 166}, {12, 166}, {32, 166}};
    for (int i = 0; i < 4; ++i) {
        painter.drawLine(ropesFrom[i], ropesTo[i]);
    }
    painter.drawLine(QPointF(-32, 176), QPointF(-40, 192)); // sandbag lines
    painter.drawLine(QPointF(32, 176), QPointF(40, 192));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 120, 80));
    painter.drawEllipse(QRectF(-46, 190, 12, 14));
    painter.drawEllipse(QRectF(34, 190, 12, 14));

    // Maudie at the rail, scarf streaming out behind her.
    painter.setBrush(QColor(60, 40, 44));
    // Her body spans y 162 to 172, and the basket from 166 and its rail from 163 are painted later
    // over the lower part, so she appears to stand inside. Moving the gondola earlier would put
    // her in front of it.
    painter.drawEllipse(QPointF(6, 158), 7, 7.5);
    painter.drawRoundedRect(QRectF(-1, 162, 14, 10), 3, 3);
    QPainterPath scarf;
    scarf.moveTo(0, 164);
    scarf.cubicTo(-14, 160, -22, 170, -36, 164);
    scarf.cubicTo(-24, 172, -12, 172, 2, 168);
    scarf.closeSubpath();
    painter.setBrush(QColor(196, 58, 46));
    painter.drawPath(scarf);
    painter.setBrush(QColor(255, 240, 200));
    painter.drawEllipse(QPointF(11, 156), 2, 1.6); // goggle glint

    // Propeller on the stern, spun to a blur.
    painter.setPen(QPen(QColor(80, 56, 44), 2));
    painter.drawLine(QPointF(-34, 184), QPointF(-48, 184));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 220, 210, 70));
    painter.drawEllipse(QRectF(-54, 168, 8, 32));
    painter.setBrush(QColor(80, 56, 44));
    painter.drawEllipse(QPointF(-50, 184), 2.5, 2.5);

    // Wicker gondola.
    const QRectF basket(-34, 166, 68, 34);
    QLinearGradient wicker(basket.left(), 0, basket.right(), 0);
    wicker.setColorAt(0.0, QColor(104, 66, 36));
    wicker.setColorAt(1.0, QColor(196, 140, 80));
    painter.setBrush(wicker);
    painter.drawRoundedRect(basket, 5, 8);
    painter.setPen(QPen(QColor(80, 48, 24, 170), 0.9));
    for (int row = 1; row < 6; ++row) {
        const qreal y = basket.top() + row * basket.height() / 6;
        painter.drawLine(QPointF(basket.left() + 2, y), QPointF(basket.right() - 2, y));
        // Odd rows start 3 further right, half of the 6 unit step, so the upright strands are
        // staggered like brickwork.
        for (qreal x = basket.left() + 4 + (row % 2) * 3; x < basket.right() - 3; x += 6) {
            painter.drawLine(QPointF(x, y - basket.height() / 6 + 1), QPointF(x, y - 1));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 58, 30));
    painter.drawRoundedRect(QRectF(-37, 163, 74, 6), 3, 3);

    // Pennant flying from the rail.
    painter.setPen(QPen(QColor(80, 56, 44), 1));
    painter.drawLine(QPointF(34, 166), QPointF(34, 142));
    QPainterPath pennant;
    pennant.moveTo(34, 142);
    pennant.quadTo(46, 146, 58, 144);
    pennant.quadTo(46, 150, 34, 152);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 110, 60));
    painter.drawPath(pennant);
    painter.restore();
}

void paintForegroundReeds(QPainter &painter, SceneRandom &random)
{
    const QColor stem(34, 34, 30);
    for (int i = 0; i < 300; ++i) {
        const qreal x = random.between(-20, kWidth + 20);
        // Distance from x = 563, squared below, makes the reeds a frame: there a blade is 21 to
        // about 60 pixels tall, at x = 0 it is 87 to about 247.
        const qreal edge = std::abs(x - kWidth * 0.55) / (kWidth * 0.55);
        const qreal height = random.between(60, 170) * (0.35 + 1.1 * edge * edge);
        const qreal lean = random.between(-30, 30) + 12;
        // Feet lie 4 pixels below the canvas, so the cut ends of the blades stay out of sight.
        const qreal foot = kHeight + 4;
        const QPointF tip(x + lean, foot - height);
        QPainterPath blade;
        blade.moveTo(x - 2.2, foot);
        blade.quadTo(x - 1, foot - height * 0.6, tip.x(), tip.y());
        blade.quadTo(x + 1, foot - height * 0.6, x + 2.2, foot);
        blade.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(mix(stem, QColor(70, 60, 50), random.between(0, 0.5)));
        painter.drawPath(blade);

        // The chance is drawn before the height test, so every blade uses up one draw whether or
        // not it is tall enough. Near the middle no blade reaches 90, so no heads grow there.
        if (random.chance(0.18) && height > 90) {
            // The percentage runs along the whole outline, up one side and down the other, so 0.18
            // lands roughly 36 percent of the way up the left side.
            const QPointF head = blade.pointAtPercent(0.18);
            // rotate() takes degrees and turns the x axis towards the tip; for a tip straight
            // above, the angle is -90 and the head, drawn along x, points up.
            const qreal angle = std::atan2(tip.y() - head.y(), tip.x() - head.x()) * 180 / M_PI;
            painter.save();
            painter.translate(head);
            painter.rotate(angle);
            painter.setBrush(QColor(70, 44, 30));
            painter.drawRoundedRect(QRectF(-4, -3.4, 22, 6.8), 3.4, 3.4);
            painter.setPen(QPen(QColor(255, 200, 140, 120), 1));
            painter.drawLine(QPointF(-2, -3.4), QPointF(16, -3.4));
            painter.restore();
        }
    }
}

void paintFireflies(QPainter &painter, SceneRandom &random)
{
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.between(20, kWidth - 20), random.between(610, 740));
        const qreal edge = std::abs(at.x() - kWidth * 0.55) / (kWidth * 0.55);
        // Skips x from about 310 to 817, where the reeds are short, so fewer than 14 may appear. A
        // skipped one has used two draws but not the third for its size.
        if (edge < 0.45) {
            continue; // they keep to the shade of the tall reeds
        }
        drawGlow(painter, at, random.between(7, 12), QColor(255, 236, 140, 170));
    }
}

} // namespace

// The order of calls is the depth order, and it also fixes which random values each part gets.
QImage paintDandelionOverMarsh()
{
    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    SceneRandom random(1902);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    paintDawnSky(painter);
    // Clouds get flatter towards the horizon, from 56 high at y 140 to 18 at y 420.
    paintCloud(painter, random, QPointF(170, 140), 320, 56);
    paintCloud(painter, random, QPointF(860, 262), 250, 40);
    paintCloud(painter, random, QPointF(600, 396), 380, 24);
    paintCloud(painter, random, QPointF(110, 420), 240, 18);
    paintBirds(painter);
    painter.save();
    painter.setClipRect(QRectF(0, 0, kWidth, kWaterline));
    drawGlow(painter, kSun, 70, QColor(255, 250, 230, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 252, 238));
    painter.drawEllipse(kSun, 32, 32);
    painter.restore();
    paintFarShore(painter, random);

    painter.end(); // the mirror works on raw pixels
    mirrorIntoWater(canvas, kWaterline, 1.5);
    // begin() resets the painter's state, so antialiasing has to be set again. Whatever is drawn
    // from here on is not mirrored.
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    paintWaterLight(painter, random);
    // Three depths follow, far to near: huts grow from scale 0.42 to 1.05 while haze falls from
    // 0.6 to 0.05 and mist alpha from 120 to 60. Each mist band comes after its own hut and before
    // the next, so it veils only what lies behind.
    paintReedBank(painter, random, 500, 14, 40, 520, QColor(130, 108, 122));
    paintStiltHouse(painter, QPointF(590, 500), 0.42, 0.6, false);
    paintMistBand(painter, random, 500, 120);
    paintReedBank(painter, random, 548, 30, 560, 1080, QColor(92, 76, 80));
    paintStiltHouse(painter, QPointF(190, 540), 0.72, 0.35, true);
    paintReedBank(painter, random, 560, 26, -40, 330, QColor(86, 70, 72));
    paintMistBand(painter, random, 556, 90);
    paintStiltHouse(painter, QPointF(840, 600), 1.05, 0.05, true);
    paintReedBank(painter, random, 616, 40, 640, 1100, QColor(56, 48, 46));
    paintMistBand(painter, random, 620, 60);
    paintDandelion(painter, QPointF(340, 236), 0.9);
    // Fireflies come before the foreground reeds so that blades can pass in front of their glow.
    paintFireflies(painter, random);
    paintForegroundReeds(painter, random);
    drawVignette(painter, QRectF(0, 0, kWidth, kHeight), 90);
    return canvas;
}
