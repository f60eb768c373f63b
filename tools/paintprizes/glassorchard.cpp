/*
 * Paints one 800 by 600 night scene and returns it as a QImage. Work runs from back to front, each
 * layer covering part of the one before, so the order of the calls shapes the picture. One seeded
 * SceneRandom is passed by reference through the layers that use chance, so an added or dropped
 * draw changes everything random that follows it. The painter is shared as well: helpers such as
 * drawGlow leave their own pen and brush set, and later steps either replace these or build on
 * them.
 */
#include "paintkit.h"
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The sky fill stops at this y, so the ridges drawn next have to cover the canvas from here down.
constexpr qreal kHorizon = 420;
const QPointF kMoon(640, 112);

const QColor kGlassTints[] = {QColor(143, 227, 218), QColor(169, 201, 255), QColor(196, 178, 255),
                              QColor(166, 242, 196)};
const QColor kMoonlight(226, 238, 255);

void paintNightSky(QPainter &painter, SceneRandom &random)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(6, 10, 32));
    sky.setColorAt(0.5, QColor(16, 34, 74));
    sky.setColorAt(0.85, QColor(30, 70, 106));
    sky.setColorAt(1.0, QColor(48, 96, 122));
    painter.fillRect(QRectF(0, 0, kWidth, kHorizon), sky);
    // The stars go in before the moon, so its glow and disc are painted over any that fall behind
    // them.
    scatterStars(painter, random, QRectF(0, 0, kWidth, 360), 260);

    drawGlow(painter, kMoon, 260, QColor(150, 190, 255, 80));
    drawGlow(painter, kMoon, 90, QColor(220, 232, 255, 120));
    // The gradient's centre sits up and to the left of the disc's centre, which puts the brightest
    // spot off-centre and makes the disc look round. The disc and its spots have no outline
    // because drawGlow has just left the pen at Qt::NoPen.
    QRadialGradient disc(kMoon - QPointF(12, 12), 60);
    disc.setColorAt(0.0, QColor(255, 253, 240));
    disc.setColorAt(1.0, QColor(222, 224, 206));
    painter.setBrush(disc);
    painter.drawEllipse(kMoon, 44, 44);
    painter.setBrush(QColor(150, 160, 170, 36));
    painter.drawEllipse(kMoon + QPointF(-14, -8), 12, 9);
    painter.drawEllipse(kMoon + QPointF(10, 12), 15, 10);
    painter.drawEllipse(kMoon + QPointF(16, -16), 7, 6);

    // Wisps of cloud drifting past the moon.
    for (int i = 0; i < 4; ++i) {
        const qreal y = kMoon.y() + random.between(-30, 70);
        // A wisp starts at x 320 to 460 and is 420 wide, so it crosses the moon's centre line at x
        // 640 wherever it lands. The end stops keep the same RGB and drop only the alpha, so the
        // ends fade out without a change of hue.
        const qreal x = kMoon.x() - random.between(180, 320);
        QLinearGradient wisp(x, 0, x + 420, 0);
        wisp.setColorAt(0.0, QColor(180, 200, 240, 0));
        wisp.setColorAt(0.6, QColor(180, 200, 240, 26));
        wisp.setColorAt(1.0, QColor(180, 200, 240, 0));
        painter.setBrush(wisp);
        painter.drawEllipse(QRectF(x, y, 420, random.between(12, 24)));
    }
}

// Each ridge is a sum of two sine waves, closed along the bottom of the canvas. The waves add at
// most 1.4 times the swell to the base, so the near ridge never dips below y 398 + 19.6 = 417.6.
// That is above kHorizon, so no unpainted strip shows between sky and land; keep this in mind when
// changing base or swell.
void paintHills(QPainter &painter)
{
    struct Ridge {
        qreal base;
        qreal swell;
        qreal phase;
        QColor color;
    };
    // The farther, paler ridge comes first so that the darker one overlaps it. The phases are in
    // radians and keep the two outlines from running parallel.
    const Ridge ridges[] = {{372, 18, 0.4, QColor(28, 56, 88)}, {398, 14, 2.1, QColor(20, 42, 68)}};
    painter.setPen(Qt::NoPen);
    for (const Ridge &ridge : ridges) {
        QPainterPath hills;
        hills.moveTo(0, kHeight);
        // The step of 8 divides kWidth exactly, so the last point lands on the right edge.
        for (int x = 0; x <= kWidth; x += 8) {
            hills.lineTo(x,
                         ridge.base + ridge.swell * std::sin(x * 0.009 + ridge.phase)
                             + ridge.swell * 0.4 * std::sin(x * 0.031 + ridge.phase));
        }
        hills.lineTo(kWidth, kHeight);
        hills.closeSubpath();
        painter.setBrush(ridge.color);
        painter.drawPath(hills);
    }
}

void paintMeadow(QPainter &painter)
{
    QPainterPath meadow;
    meadow.moveTo(0, kHeight);
    meadow.lineTo(0, 440);
    meadow.cubicTo(200, 420, 300, 436, 420, 444);
    meadow.cubicTo(560, 452, 680, 430, kWidth, 436);
    meadow.lineTo(kWidth, kHeight);
    meadow.closeSubpath();
    QLinearGradient grass(0, 420, 0, kHeight);
    grass.setColorAt(0.0, QColor(24, 54, 70));
    grass.setColorAt(1.0, QColor(8, 18, 30));
    painter.setPen(QPen(QColor(150, 190, 220, 40), 1.0));
    painter.setBrush(grass);
    painter.drawPath(meadow);
}

// Describes how far away a tree looks. The scale multiplies lengths, widths and offsets alike, so
// a tree keeps its proportions at any distance.
struct TreeStyle {
    qreal scale;
    double haze; // 0 near, 1 lost in the night
};

// Draws one leaf in its own frame, with the stem at the origin and the tip at (size, 0). The angle
// is in degrees, unlike the radians used by growBranch. Both moonward and haze are expected in 0
// to 1, since alphas and mix amounts are computed from them.
void drawLeaf(QPainter &painter, SceneRandom &random, QPointF at, qreal size, qreal angle, double moonward, double haze)
{
    // The upper bound is excluded, so the cast gives 0 to 3, one index for each tint. Change the 4
    // together with the array.
    const QColor tint = kGlassTints[int(random.between(0, 4))];
    // A leaf turned fully to the moon takes only 0.05 of the dull blue, and one turned away takes
    // 0.45. Haze is mixed in afterwards, so it mutes lit and unlit leaves alike.
    const QColor body = mix(mix(tint, QColor(40, 70, 110), 0.45 - 0.4 * moonward), QColor(30, 60, 90), haze);
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(size * 0.5, -size * 0.42, size, 0);
    leaf.quadTo(size * 0.5, size * 0.42, 0, 0);
    painter.setPen(QPen(withAlpha(mix(tint, Qt::white, 0.5), int(170 * (1 - haze))), 0.7));
    painter.setBrush(withAlpha(body, int(random.between(120, 190))));
    painter.drawPath(leaf);
    painter.setPen(QPen(withAlpha(Qt::white, int(110 * moonward * (1 - haze))), 0.8));
    painter.drawLine(QPointF(size * 0.2, -size * 0.08), QPointF(size * 0.7, -size * 0.12));
    painter.restore();
}

// Draws one limb and then calls itself from the tip for each child, adding leaf positions to
// twigEnds on the way. The angle is in radians, and since y grows downwards, -M_PI / 2 points
// straight up. Depth counts down to 0 and must not start below it, or the recursion would not end.
void growBranch(QPainter &painter, SceneRandom &random, QPointF base, qreal angle, qreal length, qreal width, int depth,
                const QColor &bark, std::vector<QPointF> &twigEnds)
{
    const QPointF tip = base + QPointF(std::cos(angle), std::sin(angle)) * length;
    const QPointF bend = (base + tip) / 2 + QPointF(random.between(-0.15, 0.15), random.between(-0.1, 0.1)) * length;
    QPainterPath limb;
    limb.moveTo(base);
    limb.quadTo(bend, tip);
    painter.setPen(QPen(bark, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(limb);
    if (depth == 0) {
        twigEnds.push_back(tip);
        return;
    }
    // The last two forking levels also carry leaves part of the way along, which fills the crown.
    // Starting from depth 5 with two children everywhere, this gives 32 tips plus 16 + 8 points on
    // limbs, 56 in all; with three everywhere it gives 351.
    if (depth <= 2) {
        twigEnds.push_back(limb.pointAtPercent(0.6));
    }
    const int children = random.chance(0.35) ? 3 : 2;
    for (int child = 0; child < children; ++child) {
        // Centres the children around the parent's direction: two get factors -0.5 and 0.5, three
        // get -1, 0 and 1. Dividing by 2.0 matters, as integer division would turn the 0.5 into 0
        // and tilt every pair to one side.
        const qreal spread = (child - (children - 1) / 2.0) * random.between(0.45, 0.7);
        growBranch(painter, random, tip, angle + spread + random.between(-0.12, 0.12),
                   length * random.between(0.66, 0.8), width * 0.66, depth - 1, bark, twigEnds);
    }
}

// Grows the bare tree first, then uses the collected twig ends to place the canopy glow, the
// leaves and finally the glints. The glow lies over the branches but under the leaves.
void paintGlassTree(QPainter &painter, SceneRandom &random, QPointF root, const TreeStyle &style)
{
    const QColor bark = mix(QColor(14, 20, 34), QColor(30, 56, 86), style.haze);
    std::vector<QPointF> twigEnds;
    growBranch(painter, random, root, -M_PI / 2 + random.between(-0.08, 0.08), 90 * style.scale, 15 * style.scale, 5,
               bark, twigEnds);

    QPointF canopy;
    for (const QPointF &end : twigEnds) {
        canopy += end;
    }
    // The average needs at least one twig end, which holds because the recursion always reaches
    // depth 0.
    canopy /= qreal(twigEnds.size());
    drawGlow(painter, canopy, 150 * style.scale, QColor(120, 230, 220, int(40 * (1 - style.haze))));

    // Glints are collected here and drawn after the last leaf, otherwise later leaves would cover
    // them.
    std::vector<QPointF> glints;
    for (const QPointF &end : twigEnds) {
        const int leaves = int(random.between(5, 10));
        for (int i = 0; i < leaves; ++i) {
            const QPointF at = end + QPointF(random.between(-16, 16), random.between(-14, 12)) * style.scale;
            // Rates how much moonlight a leaf gets from its place in the canopy: 0.5 in the
            // middle, rising to the right and upwards. A leaf 130 * scale to the right at the same
            // height gets 0.5 + 130 / 260 = 1. The direction is built in, so moving kMoon does not
            // change it.
            const double moonward = std::clamp(0.5 + (at.x() - canopy.x()) / (260 * style.scale)
                                                   + (canopy.y() - at.y()) / (300 * style.scale),
                                               0.0, 1.0);
            drawLeaf(painter, random, at, random.between(9, 15) * style.scale, random.between(0, 360), moonward,
                     style.haze);
            // The chance runs from 0.018 on the dark side to 0.078 on the moonlit side, so
            // sparkles gather where the light falls.
            if (random.chance(0.06 * (0.3 + moonward))) {
                glints.push_back(at);
            }
        }
    }
    for (const QPointF &at : glints) {
        drawGlint(painter, at, random.between(4, 9) * style.scale, QColor(240, 250, 255, int(230 * (1 - style.haze))));
    }
}

void paintFallenLeaves(QPainter &painter, SceneRandom &random)
{
    for (int i = 0; i < 45; ++i) {
        // The meadow's edge has no control point lower than y 452, so starting at 456 keeps the
        // leaves on the grass.
        const QPointF at(random.between(0, kWidth), random.between(456, kHeight));
        // Runs from 0.1 at the far edge to 1 at the bottom and stands in for perspective. At y 520
        // it is 80 / 160 = 0.5, so the leaf size is multiplied by 1.2.
        const double nearness = (at.y() - 440) / (kHeight - 440);
        drawLeaf(painter, random, at, random.between(5, 9) * (0.7 + nearness), random.between(-30, 30), 0.6, 0.2);
        if (random.chance(0.18)) {
            drawGlint(painter, at, random.between(3, 6), QColor(235, 248, 255, 200));
        }
    }
}

void paintMist(QPainter &painter, SceneRandom &random)
{
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(random.between(-50, kWidth + 50), random.between(420, 470));
        painter.save();
        painter.translate(centre);
        // Flattens a round glow into a low bank: a radius of 200 becomes 32 vertically. The glow
        // is drawn at the origin after the translate because a centre given in canvas coordinates
        // would have its y squashed too.
        painter.scale(1.0, 0.16);
        drawGlow(painter, QPointF(0, 0), random.between(140, 240), QColor(170, 200, 230, 44));
        painter.restore();
    }
}

// A toothed wheel centred on the origin.
QPainterPath gearPath(qreal radius, int teeth)
{
    QPainterPath gear;
    // Each tooth takes four points, two on the outer radius and two at 0.8 of it. With 10 teeth
    // that makes 40 points, 9 degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = i * M_PI * 2 / (teeth * 4);
        const qreal r = (i % 4 < 2) ? radius : radius * 0.8;
        const QPointF point(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) {
            gear.moveTo(point);
        } else {
            gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), radius * 0.32, radius * 0.32);
    // Cutting the hub out leaves a real hole, so whatever lies behind the gear shows through.
    return gear.subtracted(hub);
}

// Tinder sits facing the moon; the origin is the ground under the chest.
void paintTinder(QPainter &painter, QPointF at)
{
    painter.save();
    painter.translate(at);
    painter.scale(1.12, 1.12);

    const QColor seam(70, 28, 14, 170);
    const QColor brass(240, 196, 110);
    QLinearGradient copper(70, -220, -110, 0);
    copper.setColorAt(0.0, QColor(250, 184, 124));
    copper.setColorAt(0.35, QColor(214, 124, 62));
    copper.setColorAt(0.7, QColor(150, 70, 34));
    copper.setColorAt(1.0, QColor(84, 36, 18));
    QLinearGradient rim(-60, 30, 60, -200);
    rim.setColorAt(0.0, withAlpha(kMoonlight, 0));
    rim.setColorAt(0.6, withAlpha(kMoonlight, 60));
    rim.setColorAt(1.0, withAlpha(kMoonlight, 220));
    const QPen rimPen(QBrush(rim), 1.8);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(4, 10, 20, 130));
    painter.drawEllipse(QRectF(-150, -8, 230, 16));

    // Tail sweeping round behind, built of overlapping plates.
    QPainterPath tail;
    tail.moveTo(-66, -4);
    tail.cubicTo(-130, 4, -172, -50, -150, -104);
    tail.cubicTo(-142, -124, -120, -130, -108, -122);
    tail.cubicTo(-132, -92, -120, -44, -64, -30);
    tail.closeSubpath();
    painter.setBrush(copper);
    painter.setPen(rimPen);
    painter.drawPath(tail);
    QPainterPath tailTip;
    // Repeats the tail's own second curve, so the brass tip follows the outer edge exactly.
    tailTip.moveTo(-150, -104);
    tailTip.cubicTo(-142, -124, -120, -130, -108, -122);
    tailTip.cubicTo(-118, -110, -124, -100, -128, -90);
    tailTip.cubicTo(-138, -92, -146, -96, -150, -104);
    painter.setBrush(brass);
    painter.drawPath(tailTip);
    painter.setPen(QPen(seam, 1.1));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i < 6; ++i) {
        // Places five plate lines at sixths of the way along the tail, leaving both ends free. The
        // sine bows the outer ends: at t 0.5 the line runs from (-115, -46) to (-95, -61).
        const qreal t = i / 6.0;
        const QPointF outer = QPointF(-66, -4) * (1 - t) + QPointF(-152, -96) * t;
        const QPointF inner = QPointF(-64, -30) * (1 - t) + QPointF(-126, -92) * t;
        painter.drawLine(outer + QPointF(-6 * std::sin(t * M_PI), 4), inner);
    }

    // Far legs, in shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 40, 20));
    painter.drawRoundedRect(QRectF(-6, -64, 10, 62), 4, 4);
    painter.drawEllipse(QRectF(-10, -8, 20, 9));

    // Body: haunch, back and chest in one piece.
    QPainterPath body;
    body.moveTo(-70, 0);
    body.cubicTo(-100, -8, -100, -70, -66, -92);
    body.cubicTo(-44, -106, -22, -124, -8, -152);
    body.lineTo(26, -144);
    body.cubicTo(34, -112, 30, -72, 22, -40);
    body.cubicTo(18, -18, 10, -4, 0, 0);
    body.closeSubpath();
    painter.setBrush(copper);
    painter.setPen(rimPen);
    painter.drawPath(body);

    // Polished chest plate.
    QPainterPath chest;
    chest.moveTo(25, -140);
    chest.cubicTo(32, -110, 29, -74, 21, -44);
    chest.cubicTo(10, -66, 4, -112, 6, -140);
    chest.closeSubpath();
    QLinearGradient plate(30, -140, 0, -50);
    plate.setColorAt(0.0, QColor(255, 232, 180));
    plate.setColorAt(1.0, QColor(200, 140, 76));
    painter.setPen(QPen(seam, 1));
    painter.setBrush(plate);
    painter.drawPath(chest);

    // Panel seams and rivets.
    painter.setBrush(Qt::NoBrush);
    QPainterPath seams;
    seams.moveTo(-8, -150);
    seams.cubicTo(-20, -120, -14, -90, 4, -62);
    seams.moveTo(-40, -104);
    seams.cubicTo(-30, -80, -36, -50, -54, -24);
    painter.drawPath(seams);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 150, 200));
    for (const QPointF &rivet : {QPointF(-12, -132), QPointF(-15, -112), QPointF(-12, -92), QPointF(-6, -74),
                                 QPointF(-34, -90), QPointF(-36, -66), QPointF(-44, -42)}) {
        painter.drawEllipse(rivet, 1.4, 1.4);
    }

    // An open hatch on the haunch shows the works.
    painter.setBrush(QColor(40, 16, 8));
    painter.drawEllipse(QPointF(-62, -46), 23, 23);
    painter.save();
    painter.translate(-62, -46);
    painter.rotate(12);
    painter.setBrush(brass);
    painter.setPen(QPen(QColor(120, 76, 30), 0.8));
    painter.drawPath(gearPath(18, 10));
    // This offset is applied inside the frame already turned by 12 degrees, so the small gear
    // moves with the large one if the angle changes.
    painter.translate(14, 12);
    painter.setBrush(brass.darker(130));
    painter.drawPath(gearPath(9, 7));
    painter.restore();
    // The ring is stroked after the gears, since the smaller one reaches as far as the rim of the
    // hatch.
    painter.setPen(QPen(QColor(255, 220, 160, 160), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(-62, -46), 23, 23);

    // Winding key standing out of the back.
    painter.setPen(QPen(brass.darker(115), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-40, -106), QPointF(-56, -128));
    painter.save();
    painter.translate(-60, -134);
    painter.rotate(-35);
    painter.setPen(QPen(QColor(130, 84, 30), 1));
    painter.setBrush(brass);
    painter.drawEllipse(QRectF(-15, -7, 14, 12));
    painter.drawEllipse(QRectF(1, -7, 14, 12));
    // The holes in the key are painted dark rather than cut out, so they do not show what is
    // behind.
    painter.setBrush(QColor(20, 26, 40));
    painter.drawEllipse(QRectF(-11, -4, 6, 6));
    painter.drawEllipse(QRectF(5, -4, 6, 6));
    painter.restore();

    // Near foreleg with a brass knee joint.
    QLinearGradient leg(0, 0, 30, 0);
    leg.setColorAt(0.0, QColor(150, 70, 34));
    leg.setColorAt(1.0, QColor(232, 150, 90));
    painter.setPen(rimPen);
    painter.setBrush(leg);
    painter.drawRoundedRect(QRectF(10, -62, 12, 62), 5, 5);
    painter.drawEllipse(QRectF(8, -8, 24, 10));
    painter.setPen(QPen(QColor(120, 76, 30), 0.8));
    painter.setBrush(brass);
    painter.drawEllipse(QPointF(16, -30), 5, 5);
    painter.setPen(rimPen);
    painter.setBrush(QColor(150, 70, 34));
    painter.drawEllipse(QRectF(-82, -10, 34, 11)); // hind paw

    // Head, raised towards the moon.
    painter.save();
    painter.translate(6, -158);
    // A negative angle turns counter-clockwise on screen, which lifts the muzzle. Everything up to
    // the matching restore is in this head frame.
    painter.rotate(-14);
    painter.scale(1.15, 1.15);
    QPainterPath farEar;
    farEar.moveTo(4, -26);
    farEar.lineTo(16, -62);
    farEar.lineTo(24, -24);
    farEar.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 54, 26));
    painter.drawPath(farEar);

    QPainterPath head;
    head.moveTo(-20, -8);
    head.cubicTo(-18, -30, 4, -38, 18, -30);
    head.cubicTo(30, -26, 46, -24, 62, -20);
    head.cubicTo(66, -16, 62, -11, 56, -10);
    head.cubicTo(42, -6, 32, 2, 22, 12);
    head.cubicTo(8, 20, -10, 14, -20, -8);
    head.closeSubpath();
    painter.setBrush(copper);
    painter.setPen(rimPen);
    painter.drawPath(head);

    QPainterPath nearEar;
    nearEar.moveTo(-14, -22);
    nearEar.lineTo(-10, -62);
    nearEar.lineTo(6, -30);
    nearEar.closeSubpath();
    painter.drawPath(nearEar);
    QPainterPath innerEar;
    innerEar.moveTo(-9, -28);
    innerEar.lineTo(-8, -52);
    innerEar.lineTo(1, -31);
    innerEar.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 26, 12));
    painter.drawPath(innerEar);

    // Pale brass cheek plate along the jaw.
    QPainterPath cheek;
    cheek.moveTo(-16, 0);
    cheek.cubicTo(4, 0, 30, -8, 54, -11);
    cheek.cubicTo(42, -6, 32, 2, 22, 12);
    cheek.cubicTo(8, 19, -8, 14, -16, 0);
    painter.setPen(QPen(seam, 1));
    // In the head frame the whole cheek lies beyond the end of this gradient, so it gets the flat
    // end colour (200, 140, 76) and not a blend.
    painter.setBrush(plate);
    painter.drawPath(cheek);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(22, -29), QPointF(26, -4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 14, 10));
    painter.drawEllipse(QPointF(60, -16), 4, 3.5); // nose

    // Amber glass eye, lit from within.
    const QPointF eye(28, -17);
    drawGlow(painter, eye, 18, QColor(255, 170, 40, 170));
    painter.setBrush(QColor(255, 184, 52));
    painter.drawEllipse(eye, 6, 4);
    painter.setBrush(QColor(60, 20, 4));
    painter.drawEllipse(eye + QPointF(1, 0), 1.6, 3.2);
    painter.setBrush(QColor(255, 250, 230));
    painter.drawEllipse(eye + QPointF(2.5, -1.6), 1.2, 1.2);
    painter.restore();

    // These two are placed in the body frame again, because the head's transform has been
    // restored.
    drawGlint(painter, QPointF(30, -120), 7, QColor(255, 250, 235, 230));
    drawGlint(painter, QPointF(58, -186), 5, QColor(255, 250, 235, 200));
    painter.restore();
}

void paintForegroundGrass(QPainter &painter, SceneRandom &random)
{
    for (int i = 0; i < 240; ++i) {
        const qreal x = random.between(0, kWidth);
        // Is 0 in the middle and 1 at either side, so blades grow to 16 at most in the centre and
        // 56 at the edges. Even the tallest stops at y 544, just below the ground line of 540
        // where Tinder sits.
        const qreal edge = std::abs(x - kWidth / 2.0) / (kWidth / 2.0);
        const qreal height = random.between(10, 40) * (0.4 + edge);
        const qreal lean = random.between(-12, 12);
        QPainterPath blade;
        blade.moveTo(x - 2, kHeight);
        blade.quadTo(x, kHeight - height * 0.6, x + lean, kHeight - height);
        blade.quadTo(x + 1, kHeight - height * 0.6, x + 2, kHeight);
        blade.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(4, 12, 20));
        painter.drawPath(blade);
    }
}

} // namespace

QImage paintTinderInGlassOrchard()
{
    QImage canvas(kWidth, kHeight, QImage::Format_RGB32);
    SceneRandom random(2002);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    paintNightSky(painter, random);
    paintHills(painter);
    // The far trees are small and hazy and stand at about y 404, before the mist and meadow are
    // painted. The mist then veils their feet, and the meadow covers its lower part.
    for (const qreal x : {40.0, 250.0, 470.0, 560.0, 780.0}) {
        paintGlassTree(painter, random, QPointF(x, 404 + random.between(-6, 6)), {0.42, 0.6});
    }
    paintMist(painter, random);
    paintMeadow(painter);
    paintGlassTree(painter, random, QPointF(700, 470), {0.82, 0.15});
    paintGlassTree(painter, random, QPointF(120, 500), {1.05, 0.0});
    paintFallenLeaves(painter, random);
    paintTinder(painter, QPointF(420, 540));
    paintForegroundGrass(painter, random);
    drawVignette(painter, QRectF(0, 0, kWidth, kHeight), 130);
    return canvas;
}
