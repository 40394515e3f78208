/*
 * Draws named vector pictures that a card shows in place of an emoji glyph, grouped as vegetables,
 * electrical things, musical instruments and plain shapes. Each picture is a function of the
 * painter alone. It builds paths with small helpers (ellipses, rounded boxes, polygons, leaves)
 * and paints them back to front with a few shading helpers, plus radial spots for gloss and
 * shadow. Recipes() maps names from the DRAWING lines of Drawings.inc to these functions.
 * DrawDrawing looks up a "draw:NAME" recipe, maps the 100-unit box onto the middle of the card,
 * calls the function and restores the painter. Every translate, rotate, scale or clip here sits
 * inside a save/restore pair.
 */
#include "DrawnPicture.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <map>

// Every recipe draws in a box of 100 x 100 units, y downwards; the card maps
// the box onto its middle, where an emoji glyph would stand. The style follows
// the emoji beside them: soft gradients lit from the top left, a darker edge,
// a gloss and a shadow under things that stand.
namespace pictures {
namespace {

using Path = QPainterPath;

// A line with round ends and corners; none at all of width 0.
QPen Outline(const QColor& color, qreal width) {
  // A Qt pen of width 0 would still draw a cosmetic one-pixel line, so width 0 is turned into
  // NoPen. That is how Flat(..., 0) draws a fill with no outline.
  return width > 0 ? QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                   : QPen(Qt::NoPen);
}

QPen Edge(const QColor& color, qreal width = 1.3) {
  // The edge is the fill colour darkened by a factor of 1.7, so each outline matches its shape's
  // colour.
  return Outline(color.darker(170), width);
}

// Pen and brush are set on every call, so nothing from the previous shape carries over.
void Fill(QPainter& p, const Path& path, const QBrush& brush, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(brush);
  p.drawPath(path);
}

// `color` lit from the top left of the path's box: `stops` run from there to
// the box's corner `toward` (1, 1), its right (1, 0) or its bottom (0, 1).
void Shaded(QPainter& p, const Path& path, const QColor& color, qreal line, QPointF toward,
            const QGradientStops& stops) {
  // The gradient is placed on the path's own bounding box in the current coordinates, so it
  // follows the shape through any transform. For a box (22, 3, 56, 90) with toward (1, 0), it runs
  // from (22, 3) to (78, 3).
  const QRectF box = path.boundingRect();
  QLinearGradient fill(
      box.topLeft(), box.topLeft() + QPointF(box.width() * toward.x(), box.height() * toward.y()));
  fill.setStops(stops);
  Fill(p, path, fill, Edge(color, line));
}

void Solid(QPainter& p, const Path& path, const QColor& color, qreal line = 1.3) {
  // Diagonal shading: lightest at the top left, the plain colour just past the middle, darkest at
  // the bottom right.
  Shaded(p, path, color, line, {1, 1},
         {{0, color.lighter(128)}, {0.55, color}, {1, color.darker(120)}});
}

// Round across, like a stalk or a metal box: light left, dark right.
void Rounded(QPainter& p, const Path& path, const QColor& color, qreal line = 1.3) {
  // The brightest stop sits at 30% of the width, not at the edge, so the left rim stays slightly
  // dark as on a cylinder.
  Shaded(p, path, color, line, {1, 0},
         {{0, color.darker(108)}, {0.3, color.lighter(125)}, {1, color.darker(125)}});
}

// Round from top to bottom: light top, dark bottom.
void Lying(QPainter& p, const Path& path, const QColor& color, qreal line = 1.3) {
  // Vertical shading: the plain colour is reached 40% of the way down.
  Shaded(p, path, color, line, {0, 1},
         {{0, color.lighter(130)}, {0.4, color}, {1, color.darker(130)}});
}

void Flat(QPainter& p, const Path& path, const QColor& color, const QColor& line, qreal width) {
  // The fill is one uniform colour, with the outline colour given explicitly instead of derived.
  Fill(p, path, color, Outline(line, width));
}

void Stroke(QPainter& p, const Path& path, const QColor& color, qreal width) {
  // Without a brush only the line is drawn, which suits open paths such as steam, waves and
  // strokes.
  Fill(p, path, Qt::NoBrush, Outline(color, width));
}

void Line(QPainter& p, QPointF from, QPointF to, const QColor& color, qreal width) {
  p.setPen(Outline(color, width));
  p.drawLine(from, to);
}

// Colours run from `inner` at the centre to `outer` at `radius`.
QRadialGradient Radial(QPointF centre, qreal radius, const QColor& inner, const QColor& outer) {
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0, inner);
  gradient.setColorAt(1, outer);
  return gradient;
}

// A soft spot of `color`, strongest (`alpha`) in the middle of `box`: a gloss
// or a shadow.
void Glow(QPainter& p, const QRectF& box, const QColor& color, int alpha) {
  QColor inner = color;
  inner.setAlpha(alpha);
  QColor outer = color;
  outer.setAlpha(0);
  p.setPen(Qt::NoPen);
  // The radius is half the longer side, so in a long, narrow box only the long axis fades fully to
  // zero.
  p.setBrush(Radial(box.center(), std::max(box.width(), box.height()) / 2, inner, outer));
  p.drawEllipse(box);
}

void Shine(QPainter& p, const QRectF& box, int alpha = 130) {
  Glow(p, box, QColor(255, 255, 255), alpha);
}

// Scaling y by 0.16 about (x, y) squashes a circle `width` across into an ellipse. Shadow(p, 50,
// 96, 70), for example, gives a 70 x 11.2 soft oval centred at (50, 96).
void Shadow(QPainter& p, qreal x, qreal y, qreal width) {
  p.save();
  p.translate(x, y);
  p.scale(1, 0.16);
  Glow(p, QRectF(-width / 2, -width / 2, width, width), QColor(60, 40, 40), 80);
  p.restore();
}

// What is drawn next turns by `degrees` about `centre`.
void TurnAbout(QPainter& p, QPointF centre, qreal degrees) {
  // Moving the centre to the origin, rotating and moving back turns things about `centre` rather
  // than the box's corner. The change stays on the painter, so callers wrap it in save/restore.
  p.translate(centre);
  p.rotate(degrees);
  p.translate(-centre);
}

Path Ellipse(const QRectF& box) {
  Path path;
  path.addEllipse(box);
  return path;
}

Path Circle(QPointF centre, qreal radius) {
  return Ellipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

// Both corner radii are the same, in the same units as the box.
Path Box(const QRectF& box, qreal radius) {
  Path path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

Path Polygon(const QList<QPointF>& points) {
  Path path;
  path.addPolygon(QPolygonF(points));
  // addPolygon leaves the outline open unless the last point repeats the first; closing it makes
  // the edge stroke join at the start.
  path.closeSubpath();
  return path;
}

Path Regular(QPointF centre, qreal radius, int corners) {
  QList<QPointF> points;
  for (int i = 0; i < corners; ++i) {
    // Starting at -π/2 puts the first corner straight above the centre, because y grows downwards.
    // The pentagon of radius 47 at (50, 53) therefore has its top corner at (50, 6).
    const qreal angle = -M_PI / 2 + 2 * M_PI * i / corners;
    points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return Polygon(points);
}

// A pointed leaf (or petal, or blade) from its stem end to its tip.
Path Leaf(QPointF base, QPointF tip, qreal width) {
  const QLineF axis(base, tip);
  QLineF normal = axis.normalVector();
  // A cubic whose two control points are offset by s bulges 0.75 s at its middle. The 0.66 factor
  // therefore makes the leaf about `width` wide at its widest: 2 x 0.75 x 0.66 = 0.99.
  normal.setLength(width * 0.66);
  const QPointF side(normal.dx(), normal.dy());
  const QPointF near = base + (tip - base) * 0.25;
  const QPointF far = base + (tip - base) * 0.75;
  Path path;
  path.moveTo(base);
  path.cubicTo(near + side, far + side, tip);
  // The way back uses the mirrored control points in reverse order, so the leaf is symmetric about
  // its axis.
  path.cubicTo(far - side, near - side, base);
  return path;
}

// A leaf with a lighter middle vein.
void VeinedLeaf(QPainter& p, QPointF base, QPointF tip, qreal width, const QColor& color) {
  Solid(p, Leaf(base, tip, width), color, 1.1);
  // The vein stops at 85% of the axis, short of the tip.
  Line(p, base, base + (tip - base) * 0.85, color.lighter(150), 1.1);
}

// ---- vegetables ----

// Sides that swell out and a ruffled dome on top.
Path CabbageHead(qreal left, qreal right, qreal top, qreal bottom) {
  const qreal middle = (left + right) / 2;
  const qreal half = (right - left) / 2;
  const qreal shoulder = top + 20;
  Path path;
  path.moveTo(middle - half * 0.4, bottom);
  // The side swells up to 5 units beyond `left` before reaching the shoulder 20 units below the
  // top.
  path.cubicTo(left - 3, bottom - 8, left - 5, shoulder + 24, left, shoulder);
  const int bumps = 6;
  // Six quadratic arcs cross a half ellipse from the left (angle π) to the right (angle 0). Each
  // control point lies at the middle angle, pushed 6 units wider and to a height of 26 instead of
  // 20, which makes the ruffles. The first bump ends at about 0.87 of `half` left of the middle,
  // 10 units above the shoulder.
  for (int i = 1; i <= bumps; ++i) {
    const qreal angle = M_PI - M_PI * i / bumps;
    const qreal between = M_PI - M_PI * (i - 0.5) / bumps;
    const QPointF point(middle + half * std::cos(angle), shoulder - 20 * std::sin(angle));
    const QPointF bulge(middle + (half + 6) * std::cos(between), shoulder - 26 * std::sin(between));
    path.quadTo(bulge, point);
  }
  path.cubicTo(right + 5, shoulder + 24, right + 3, bottom - 8, middle + half * 0.4, bottom);
  path.closeSubpath();
  return path;
}

QLinearGradient CabbageColours(qreal lighter) {
  // The gradient uses fixed box units, pale at y = 96 and green at y = 4, so the inner head (16 to
  // 96) shares the outer head's colour scale.
  QLinearGradient fill(0, 96, 0, 4);
  fill.setColorAt(0, QColor(248, 246, 226).lighter(lighter));
  fill.setColorAt(0.42, QColor(238, 244, 212).lighter(lighter));
  fill.setColorAt(0.6, QColor(174, 216, 116).lighter(lighter));
  fill.setColorAt(1, QColor(104, 166, 56).lighter(lighter));
  return fill;
}

void ChineseCabbage(QPainter& p) {
  Shadow(p, 50, 95, 64);
  // Painting order makes the layers: the outer head, two pale outer ribs, a slightly lighter inner
  // head, the central rib, then its veins and a gloss.
  Fill(p, CabbageHead(20, 80, 4, 96), CabbageColours(100), Edge(QColor(120, 160, 80)));
  Solid(p, Leaf({41, 95}, {28, 44}, 6), QColor(250, 250, 238), 0.8);
  Solid(p, Leaf({59, 95}, {72, 44}, 6), QColor(250, 250, 238), 0.8);
  Fill(p, CabbageHead(30, 70, 16, 96), CabbageColours(104), Edge(QColor(130, 170, 90)));
  Solid(p, Leaf({50, 96}, {50, 40}, 9), QColor(252, 252, 242), 0.8);
  const QColor vein(150, 200, 100);
  Line(p, {50, 42}, {40, 28}, vein, 1.2);
  Line(p, {50, 42}, {60, 28}, vein, 1.2);
  Line(p, {50, 40}, {50, 24}, vein, 1.2);
  Shine(p, QRectF(32, 30, 14, 40), 110);
}

void CeleryStalk(QPainter& p, QPointF top, qreal baseX) {
  for (const qreal turn : {-12.0, 0.0, 12.0}) {
    // The three leaves fan out 12 units left, straight and 12 right; each side leaf's tip sits 4
    // units lower than the middle one.
    VeinedLeaf(p, top, top + QPointF(turn, -17 + std::abs(turn) / 3), 10, QColor(67, 160, 71));
  }
  // The stalk narrows from 8 units wide at y = 95 to 6.4 at its top.
  const Path stalk = Polygon(
      {{baseX - 4, 95}, {baseX + 4, 95}, {top.x() + 3.2, top.y()}, {top.x() - 3.2, top.y()}});
  Rounded(p, stalk, QColor(170, 214, 110), 1.1);
  Line(p, QPointF(baseX + 0.6, 92), top + QPointF(0.6, 3), QColor(214, 236, 170), 1.0);
}

void Celery(QPainter& p) {
  Shadow(p, 50, 96, 30);
  // The outer stalks come first and the middle one, topping out at (50, 20), last, so the stalks
  // overlap from the sides inwards.
  const qreal tops[5][2] = {{28, 34}, {72, 34}, {39, 26}, {61, 26}, {50, 20}};
  const qreal bases[5] = {44, 56, 47, 53, 50};
  for (int i = 0; i < 5; ++i) CeleryStalk(p, {tops[i][0], tops[i][1]}, bases[i]);
  // The band crosses all five stalks at y = 76 to 81.
  Rounded(p, Box(QRectF(40, 76, 20, 5), 2.5), QColor(229, 57, 53), 1.0);
}

void WhiteRadish(QPainter& p) {
  Shadow(p, 56, 96, 40);
  p.save();
  // The shadow is drawn before the turn so it stays level; the leaves and root are turned 16
  // degrees counter-clockwise about (50, 55).
  TurnAbout(p, {50, 55}, -16);
  const QColor green(76, 175, 80);
  VeinedLeaf(p, {50, 32}, {30, 2}, 13, green);
  VeinedLeaf(p, {50, 32}, {70, 2}, 13, green);
  // The middle leaf reaches y = -4, just above the 100-unit box and into the card's margin. The
  // leaves come before the root so the root covers their bases.
  VeinedLeaf(p, {50, 32}, {50, -4}, 13, green.darker(110));
  Path root;
  root.moveTo(35, 34);
  root.cubicTo(33, 62, 44, 86, 51, 100);
  root.cubicTo(58, 86, 67, 62, 65, 34);
  root.quadTo(50, 27, 35, 34);
  Rounded(p, root, QColor(240, 240, 244), 1.2);
  p.save();
  // The clip keeps the green shoulder tint inside the root; the inner restore removes it before
  // the rings are drawn.
  p.setClipPath(root);
  QLinearGradient shoulder(0, 28, 0, 50);
  shoulder.setColorAt(0, QColor(174, 213, 129, 230));
  shoulder.setColorAt(1, QColor(174, 213, 129, 0));
  p.fillRect(QRectF(30, 26, 40, 26), shoulder);
  p.restore();
  const QColor ring(190, 190, 200);
  for (const qreal y : {56.0, 68.0, 80.0}) {
    Path mark;
    // Each ring starts 2 units further right than the last (44, 46, 48) as the root narrows
    // downwards.
    mark.moveTo(44 + (y - 56) / 6, y);
    mark.quadTo(48, y + 2, 52, y);
    Stroke(p, mark, ring, 0.9);
  }
  Shine(p, QRectF(38, 38, 8, 34), 150);
  p.restore();
}

void MelonSlice(QPainter& p, QPointF centre, qreal radius) {
  // A darker disc 3 units lower gives the slice thickness. It is followed by the rind, the flesh
  // inset by 2.8, a core of 0.45 radius, and eight seeds at 0.3 radius.
  Flat(p, Circle(centre + QPointF(0, 3), radius), QColor(27, 94, 32), QColor(20, 70, 25), 1.2);
  Flat(p, Circle(centre, radius), QColor(46, 125, 50), QColor(27, 94, 32), 1.2);
  Flat(p, Circle(centre, radius - 2.8), QColor(246, 250, 236), QColor(200, 220, 190), 0.6);
  Flat(p, Circle(centre, radius * 0.45), QColor(255, 240, 190), QColor(230, 210, 150), 0.6);
  for (int i = 0; i < 8; ++i) {
    const qreal angle = 2 * M_PI * i / 8;
    const QPointF seed = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.3;
    Flat(p, Circle(seed, 1.4), QColor(236, 214, 160), QColor(200, 170, 110), 0.5);
  }
}

void WinterMelon(QPainter& p) {
  Shadow(p, 48, 82, 84);
  p.save();
  p.translate(48, 48);
  p.rotate(-12);
  // The melon is drawn in a frame centred at (48, 48) and turned 12 degrees counter-clockwise,
  // with the stalk stub at its left end.
  Rounded(p, Box(QRectF(-51, -5, 6, 9), 2), QColor(121, 85, 72), 1.0);
  const Path melon = Box(QRectF(-47, -27, 94, 54), 26);
  Lying(p, melon, QColor(56, 142, 60), 1.4);
  QLinearGradient bloom(0, -27, 0, 27);
  bloom.setColorAt(0, QColor(255, 255, 255, 70));
  bloom.setColorAt(1, QColor(255, 255, 255, 20));
  // fillPath paints the whitening bloom over the shaded body without stroking its outline again.
  p.fillPath(melon, bloom);
  // The generator has a fixed seed, so the speckles fall the same way on every build. Each dot
  // draws x, then y, then its size, so changing the count or order moves all later dots. (state >>
  // 8) % 1000 / 1000 gives values from 0 to 0.999 of the range.
  quint32 state = 7;
  const auto next = [&state](qreal range) {
    state = state * 1103515245u + 12345u;
    return range * ((state >> 8) % 1000) / 1000.0;
  };
  for (int i = 0; i < 110; ++i) {
    const QPointF dot(-40 + next(80), -21 + next(42));
    Flat(p, Circle(dot, 0.6 + next(1.2)), QColor(255, 255, 255, 110), Qt::transparent, 0);
  }
  Shine(p, QRectF(-34, -24, 50, 14), 120);
  p.restore();
  // The slice is drawn after the restore, unturned and in front at the lower right.
  MelonSlice(p, {74, 80}, 18);
}

void LotusSegment(QPainter& p, const QRectF& box) {
  Lying(p, Box(box, box.height() / 2), QColor(234, 204, 158), 1.2);
  for (int i = 0; i < 5; ++i) {
    // The five spots step along the segment at 20%, 35%, ... of its width, alternating between 35%
    // and 60% of its height.
    const QPointF spot(box.left() + box.width() * (0.2 + 0.15 * i),
                       box.top() + box.height() * (i % 2 ? 0.35 : 0.6));
    Flat(p, Circle(spot, 0.8), QColor(160, 120, 80), Qt::transparent, 0);
  }
  Shine(p, QRectF(box.left() + box.width() * 0.2, box.top() + 2, box.width() * 0.5, 7), 140);
}

void LotusSlice(QPainter& p, QPointF centre, qreal radius) {
  // A darker disc 3 units down gives thickness under the cut face.
  Flat(p, Circle(centre + QPointF(0, 3), radius), QColor(200, 160, 110), QColor(150, 110, 70), 1.2);
  Fill(p, Circle(centre, radius),
       Radial(centre, radius, QColor(255, 250, 235), QColor(240, 222, 188)),
       Edge(QColor(220, 180, 130), 1.2));
  // Each hole's gradient centre is a third of its size above its middle, so the top is darker and
  // the hole looks deep.
  const auto hole = [&](QPointF at, qreal size) {
    Fill(p, Circle(at, size),
         Radial(at + QPointF(0, -size / 3), size, QColor(150, 110, 70), QColor(200, 160, 110)),
         QPen(QColor(170, 130, 90), 0.6));
  };
  hole(centre, radius * 0.16);
  // Seven holes ring the centre at 0.55 radius, the first straight above it.
  for (int i = 0; i < 7; ++i) {
    const qreal angle = -M_PI / 2 + 2 * M_PI * i / 7;
    hole(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55, radius * 0.19);
  }
}

void LotusRoot(QPainter& p) {
  Shadow(p, 50, 92, 80);
  p.save();
  TurnAbout(p, {50, 40}, -14);
  // The segments go right to left, each over the joint drawn just before it, so the joints show as
  // pinches between them.
  LotusSegment(p, QRectF(70, 28, 30, 20));
  Flat(p, Ellipse(QRectF(67, 31, 6, 14)), QColor(180, 140, 95), QColor(140, 100, 60), 0.9);
  LotusSegment(p, QRectF(36, 26, 34, 24));
  Flat(p, Ellipse(QRectF(33, 30, 6, 16)), QColor(180, 140, 95), QColor(140, 100, 60), 0.9);
  LotusSegment(p, QRectF(0, 25, 36, 26));
  p.restore();
  LotusSlice(p, {54, 70}, 22);
}

void Spinach(QPainter& p) {
  Shadow(p, 50, 96, 36);
  const QPointF base(50, 84);
  const QColor stem(139, 195, 74);
  const QColor leaf(46, 125, 50);
  // Three mirrored pairs of leaves: the outer pairs lean furthest and are shortest.
  const qreal angles[6] = {-58, 58, -34, 34, -11, 11};
  const qreal lengths[6] = {60, 60, 72, 72, 80, 80};
  for (int i = 0; i < 6; ++i) {
    const qreal angle = qDegreesToRadians(angles[i]);
    const QPointF way(std::sin(angle), -std::cos(angle));
    const QPointF start = base + way * lengths[i] * 0.35;
    // Each stalk is stroked twice, wide and dark then narrower and lighter, which draws an
    // outline.
    Line(p, base, start, stem.darker(115), 4.2);
    Line(p, base, start, stem, 2.8);
    VeinedLeaf(p, start, base + way * lengths[i], 24, leaf);
  }
  // The root hangs below the point where all stalks meet.
  Path root;
  root.moveTo(44, 82);
  root.cubicTo(44, 90, 48, 94, 50, 99);
  root.cubicTo(52, 94, 56, 90, 56, 82);
  root.closeSubpath();
  Rounded(p, root, QColor(236, 64, 122), 1.0);
}

void MushroomAt(QPainter& p, QPointF at, qreal size) {
  p.save();
  p.translate(at);
  // Scaling the frame makes `size` scale everything, pen widths included; size 0.55 draws the same
  // mushroom at just over half size.
  p.scale(size, size);
  Path stem;
  stem.moveTo(-9, 0);
  stem.cubicTo(-10, 20, -13, 34, -12, 40);
  stem.quadTo(0, 45, 12, 40);
  stem.cubicTo(13, 34, 10, 20, 9, 0);
  stem.closeSubpath();
  Rounded(p, stem, QColor(245, 232, 208), 1.3);
  // The underside ellipse comes before the cap, so the cap covers its upper half.
  Flat(p, Ellipse(QRectF(-35, -5, 70, 12)), QColor(226, 200, 165), QColor(170, 130, 95), 1.0);
  Path cap;
  cap.moveTo(-38, 0);
  cap.cubicTo(-40, -42, 40, -42, 38, 0);
  cap.quadTo(0, 7, -38, 0);
  Solid(p, cap, QColor(150, 92, 56), 1.4);
  const QColor fleck(235, 205, 165, 170);
  for (const QPointF spot : {QPointF(-18, -16), QPointF(2, -24), QPointF(20, -14), QPointF(-4, -10),
                             QPointF(-24, -5), QPointF(14, -4)}) {
    Flat(p, Ellipse(QRectF(spot.x() - 2.6, spot.y() - 1.5, 5.2, 3)), fleck, Qt::transparent, 0);
  }
  Shine(p, QRectF(-28, -28, 26, 14), 120);
  p.restore();
}

void Shiitake(QPainter& p) {
  Shadow(p, 52, 94, 80);
  MushroomAt(p, {42, 52}, 1.0);
  // The smaller mushroom is drawn second, in front of the first one's lower right.
  MushroomAt(p, {76, 72}, 0.55);
}

void Sprout(QPainter& p, QPointF head, QPointF foot, qreal bend) {
  Path stem;
  stem.moveTo(head + QPointF(0, 4));
  // The stem is stroked three times, at 7.2, 5.4 and 1.6 units, giving an edge, a body and a
  // highlight.
  stem.cubicTo(head + QPointF(bend * 1.6, 22), foot + QPointF(-bend * 1.6, -24), foot);
  Stroke(p, stem, QColor(190, 190, 168), 7.2);
  Stroke(p, stem, QColor(252, 252, 238), 5.4);
  Stroke(p, stem, QColor(255, 255, 255), 1.6);
  Path tail;
  tail.moveTo(foot);
  tail.quadTo(foot + QPointF(bend / 3, 5), foot + QPointF(bend / 2, 9));
  Stroke(p, tail, QColor(200, 190, 160), 1.4);
  // The bean: two yellow halves opening at the top of the sprout.
  p.save();
  p.translate(head);
  // The bean tilts by 2.5 degrees per unit of bend: a bend of 7 gives 17.5 degrees.
  p.rotate(bend * 2.5);
  Solid(p, Ellipse(QRectF(-7, -6, 7.6, 11)), QColor(255, 210, 60), 1.0);
  Solid(p, Ellipse(QRectF(-0.6, -6, 7.6, 11)), QColor(255, 200, 40), 1.0);
  Shine(p, QRectF(-5.5, -4.5, 3.5, 4), 200);
  p.restore();
}

void BeanSprouts(QPainter& p) {
  Shadow(p, 50, 96, 70);
  Sprout(p, {22, 30}, {40, 88}, -7);
  Sprout(p, {78, 30}, {60, 88}, 7);
  Sprout(p, {36, 14}, {46, 90}, 6);
  Sprout(p, {64, 12}, {54, 90}, -6);
  // The middle sprout is drawn last, on top of the four that lean inwards.
  Sprout(p, {50, 26}, {50, 92}, 5);
}

// ---- electrical things ----

const QColor kWhiteGoods(236, 241, 245);
// These colours are shared by the white goods and their handles.
const QColor kMetal(144, 164, 174);

void Feet(QPainter& p, qreal left, qreal right, qreal y) {
  // Two 8 x 4 feet, one at `left` and one ending at `right`, drawn first so the body covers their
  // tops.
  Flat(p, Box(QRectF(left, y, 8, 4), 1.5), QColor(84, 110, 122), QColor(55, 71, 79), 0.6);
  Flat(p, Box(QRectF(right - 8, y, 8, 4), 1.5), QColor(84, 110, 122), QColor(55, 71, 79), 0.6);
}

void Fridge(QPainter& p) {
  Shadow(p, 50, 96, 70);
  Feet(p, 26, 74, 92);
  Rounded(p, Box(QRectF(22, 3, 56, 90), 7), kWhiteGoods, 1.4);
  // The door split is inset 0.8 at each end so it stays inside the body's edge.
  Line(p, {22.8, 37}, {77.2, 37}, QColor(150, 165, 175), 1.6);
  Rounded(p, Box(QRectF(67, 13, 4.5, 16), 2.2), kMetal, 0.9);
  Rounded(p, Box(QRectF(67, 44, 4.5, 26), 2.2), kMetal, 0.9);
  Solid(p, Circle({34, 20}, 3.4), QColor(229, 57, 53), 0.8);
  Solid(p, Circle({42, 54}, 3.4), QColor(255, 193, 7), 0.8);
  Solid(p, Circle({32, 62}, 3.4), QColor(67, 160, 71), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  // The two door highlights set pen and brush directly, without the helpers.
  p.drawRoundedRect(QRectF(26, 6, 4, 28), 2, 2);
  p.drawRoundedRect(QRectF(26, 40, 4, 50), 2, 2);
}

void WashingMachine(QPainter& p) {
  Shadow(p, 50, 96, 80);
  Feet(p, 16, 84, 92);
  Rounded(p, Box(QRectF(12, 5, 76, 88), 8), kWhiteGoods, 1.4);
  Line(p, {12.8, 22}, {87.2, 22}, QColor(176, 190, 197), 1.2);
  Flat(p, Box(QRectF(19, 10, 24, 7.5), 2), QColor(129, 212, 250), QColor(2, 136, 209), 0.8);
  Solid(p, Circle({75, 13.5}, 5), kMetal, 1.0);
  Solid(p, Circle({60, 13.5}, 2.2), QColor(67, 160, 71), 0.6);
  Lying(p, Circle({50, 58}, 28), QColor(176, 190, 197), 1.4);
  const Path glass = Circle({50, 58}, 21);
  Fill(p, glass, Radial({46, 52}, 24, QColor(200, 236, 252), QColor(79, 195, 247)),
       Edge(QColor(120, 144, 156), 1.2));
  p.save();
  // The clip keeps the water, clothes and bubbles inside the glass until the matching restore.
  p.setClipPath(glass);
  Path wave;
  wave.moveTo(28, 60);
  wave.cubicTo(38, 54, 44, 66, 54, 60);
  wave.cubicTo(62, 55, 68, 64, 74, 58);
  wave.lineTo(74, 82);
  wave.lineTo(28, 82);
  wave.closeSubpath();
  Flat(p, wave, QColor(2, 136, 209, 170), Qt::transparent, 0);
  // The inner save turns only the shirt; restoring it keeps the glass clip for the rest.
  p.save();
  p.translate(42, 66);
  p.rotate(-25);
  Solid(p, Polygon({{-8, -6}, {8, -6}, {11, -1}, {6, 0}, {6, 8}, {-6, 8}, {-6, 0}, {-11, -1}}),
        QColor(239, 83, 80), 0.9);
  p.restore();
  Solid(p, Box(QRectF(54, 60, 12, 6), 3), QColor(255, 202, 40), 0.8);
  for (const QPointF bubble : {QPointF(38, 48), QPointF(58, 46), QPointF(64, 52)}) {
    Flat(p, Circle(bubble, 2.2), QColor(255, 255, 255, 170), QColor(255, 255, 255), 0.5);
  }
  p.restore();
  Path gloss;
  // Qt angles run counter-clockwise from three o'clock, so 110 to 170 degrees is the upper-left
  // rim of the glass.
  gloss.arcMoveTo(QRectF(33, 41, 34, 34), 110);
  gloss.arcTo(QRectF(33, 41, 34, 34), 110, 60);
  Stroke(p, gloss, QColor(255, 255, 255, 200), 2.4);
}

void ElectricFan(QPainter& p) {
  Shadow(p, 50, 95, 56);
  Lying(p, Ellipse(QRectF(28, 85, 44, 11)), QColor(84, 110, 122), 1.2);
  Rounded(p, Box(QRectF(46.5, 52, 7, 37), 3), QColor(176, 190, 197), 1.1);
  // A translucent disc behind the blades stands for the guard's inside.
  Flat(p, Circle({50, 32}, 30), QColor(225, 245, 254, 200), Qt::transparent, 0);
  for (const qreal angle : {20.0, 140.0, 260.0}) {
    const qreal radians = qDegreesToRadians(angle);
    const QPointF tip(50 + 26 * std::cos(radians), 32 + 26 * std::sin(radians));
    // Three blades 120 degrees apart, each a 26-wide leaf from the hub.
    Solid(p, Leaf({50, 32}, tip, 26), QColor(41, 182, 246), 1.0);
  }
  Solid(p, Circle({50, 32}, 6.5), QColor(2, 119, 189), 1.0);
  Shine(p, QRectF(46, 27, 5, 5), 200);
  const QColor wire(120, 144, 156);
  // Sixteen spokes run from radius 9 to 30. The heavier outer ring is stroked after them, over
  // their ends.
  for (int i = 0; i < 16; ++i) {
    const qreal angle = 2 * M_PI * i / 16;
    const QPointF way(std::cos(angle), std::sin(angle));
    Line(p, QPointF(50, 32) + way * 9, QPointF(50, 32) + way * 30, QColor(120, 144, 156, 150), 0.6);
  }
  Stroke(p, Circle({50, 32}, 19), QColor(120, 144, 156, 150), 0.6);
  Stroke(p, Circle({50, 32}, 30), wire, 2.4);
  Flat(p, Box(QRectF(42, 88, 16, 3.5), 1.7), QColor(129, 212, 250), QColor(2, 136, 209), 0.6);
}

void Snowflake(QPainter& p, QPointF centre, qreal size) {
  for (int i = 0; i < 3; ++i) {
    // Three lines through the centre at 0, 60 and 120 degrees, each 2 x size long, make six arms.
    const qreal angle = M_PI * i / 3;
    const QPointF way(std::cos(angle) * size, std::sin(angle) * size);
    Line(p, centre - way, centre + way, QColor(79, 195, 247), 1.4);
  }
}

void AirConditioner(QPainter& p) {
  // No shadow is drawn for this picture, unlike most others here.
  Lying(p, Box(QRectF(5, 14, 90, 34), 9), QColor(246, 248, 250), 1.4);
  Flat(p, Box(QRectF(12, 38, 76, 6), 3), QColor(120, 144, 156), QColor(84, 110, 122), 0.8);
  Line(p, {16, 41}, {84, 41}, QColor(55, 71, 79), 1.0);
  Flat(p, Box(QRectF(70, 20, 16, 7), 2), QColor(38, 50, 56), QColor(38, 50, 56), 0.6);
  Flat(p, Circle({74, 23.5}, 1.5), QColor(118, 255, 3), Qt::transparent, 0);
  Line(p, {78, 23.5}, {83, 23.5}, QColor(128, 222, 234), 1.4);
  Shine(p, QRectF(12, 16, 50, 10), 140);
  for (int i = 0; i < 3; ++i) {
    Path wind;
    // Three wind strokes hang at x = 22, 39 and 56 below the unit.
    const qreal x = 22 + i * 17;
    wind.moveTo(x, 52);
    wind.cubicTo(x - 7, 60, x + 7, 66, x, 74);
    wind.cubicTo(x - 5, 80, x + 3, 86, x - 1, 90);
    Stroke(p, wind, QColor(79, 195, 247, 220), 3.0);
  }
  Snowflake(p, {64, 64}, 5);
  // The remote is drawn after the wind and snowflake, in front of them at the lower right.
  Rounded(p, Box(QRectF(72, 58, 16, 32), 4), QColor(245, 245, 245), 1.1);
  Flat(p, Box(QRectF(75, 62, 10, 6), 1.5), QColor(128, 222, 234), QColor(0, 151, 167), 0.5);
  Flat(p, Circle({77.5, 74}, 1.8), QColor(229, 57, 53), Qt::transparent, 0);
  Flat(p, Circle({82.5, 74}, 1.8), QColor(33, 150, 243), Qt::transparent, 0);
  Flat(p, Circle({77.5, 80}, 1.8), QColor(144, 164, 174), Qt::transparent, 0);
  Flat(p, Circle({82.5, 80}, 1.8), QColor(144, 164, 174), Qt::transparent, 0);
}

void MicrowaveOven(QPainter& p) {
  // The shadow at y = 86 sits under the feet, which stand at 80 to 84.
  Shadow(p, 50, 86, 92);
  Feet(p, 10, 90, 80);
  Lying(p, Box(QRectF(4, 20, 92, 62), 7), kWhiteGoods, 1.4);
  Flat(p, Box(QRectF(9, 26, 60, 50), 4), QColor(176, 190, 197), QColor(120, 144, 156), 1.0);
  const Path window = Box(QRectF(13, 30, 52, 42), 3);
  // Light from near the bottom of the window fades to dark brown at 34 units.
  QRadialGradient light({39, 62}, 34);
  light.setColorAt(0, QColor(255, 224, 130));
  light.setColorAt(0.5, QColor(255, 167, 38));
  light.setColorAt(1, QColor(93, 64, 55));
  Fill(p, window, light, QPen(QColor(62, 39, 35), 1.0));
  Flat(p, Ellipse(QRectF(21, 61, 36, 7)), QColor(255, 255, 255, 170), QColor(200, 200, 200), 0.6);
  Path bowl;
  bowl.moveTo(28, 55);
  bowl.cubicTo(28, 67, 50, 67, 50, 55);
  bowl.closeSubpath();
  Solid(p, bowl, QColor(66, 165, 245), 1.0);
  for (const qreal x : {34.0, 42.0}) {
    Path steam;
    steam.moveTo(x, 51);
    steam.cubicTo(x - 3, 46, x + 3, 42, x, 37);
    Stroke(p, steam, QColor(255, 255, 255, 200), 1.6);
  }
  Stroke(p, Box(QRectF(14, 31, 16, 8), 2), QColor(255, 255, 255, 90), 1.2);
  Rounded(p, Box(QRectF(64, 30, 3, 42), 1.5), kMetal, 0.8);
  Flat(p, Box(QRectF(74, 28, 16, 8), 2), QColor(38, 50, 56), QColor(38, 50, 56), 0.6);
  Line(p, {77, 32}, {87, 32}, QColor(118, 255, 3), 1.6);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      // A 3 x 2 button grid; only the bottom-right button differs in colour.
      const QColor button = row == 2 && column == 1 ? QColor(67, 160, 71) : QColor(176, 190, 197);
      Solid(p, Box(QRectF(74 + column * 9, 42 + row * 9, 7, 6), 2), button, 0.7);
    }
  }
  Solid(p, Circle({82, 72}, 4.5), QColor(176, 190, 197), 0.9);
}

void RiceCooker(QPainter& p) {
  Shadow(p, 50, 94, 84);
  // The steam is drawn first so the lid covers its lower ends.
  for (const qreal x : {40.0, 50.0, 60.0}) {
    Path steam;
    steam.moveTo(x, 18);
    steam.cubicTo(x - 4, 13, x + 4, 8, x, 2);
    Stroke(p, steam, QColor(176, 190, 197, 200), 2.2);
  }
  Rounded(p, Box(QRectF(6, 50, 10, 6), 3), QColor(120, 144, 156), 0.9);
  Rounded(p, Box(QRectF(84, 50, 10, 6), 3), QColor(120, 144, 156), 0.9);
  Path body;
  body.moveTo(13, 44);
  body.lineTo(87, 44);
  body.cubicTo(89, 70, 86, 90, 70, 92);
  body.lineTo(30, 92);
  body.cubicTo(14, 90, 11, 70, 13, 44);
  body.closeSubpath();
  // The painting order body, red band, lid, rim lets each part cover the seam of the one before.
  Rounded(p, body, QColor(250, 250, 250), 1.4);
  Line(p, {14, 52}, {86, 52}, QColor(239, 83, 80), 2.0);
  Path lid;
  lid.moveTo(10, 46);
  lid.cubicTo(12, 20, 88, 20, 90, 46);
  lid.closeSubpath();
  Lying(p, lid, QColor(207, 216, 220), 1.4);
  Rounded(p, Box(QRectF(8, 42, 84, 6), 3), QColor(176, 190, 197), 1.1);
  Rounded(p, Box(QRectF(39, 20, 22, 7), 3.5), QColor(84, 110, 122), 1.0);
  Flat(p, Circle({68, 32}, 2.4), QColor(84, 110, 122), QColor(55, 71, 79), 0.6);
  Flat(p, Box(QRectF(35, 60, 30, 20), 4), QColor(55, 71, 79), QColor(38, 50, 56), 0.8);
  Flat(p, Circle({42, 66}, 2), QColor(255, 82, 82), Qt::transparent, 0);
  Flat(p, Circle({49, 66}, 2), QColor(118, 255, 3), Qt::transparent, 0);
  Solid(p, Box(QRectF(40, 71, 20, 5), 2.5), QColor(255, 167, 38), 0.8);
  Shine(p, QRectF(20, 28, 30, 8), 160);
}

// ---- musical instruments ----

const QColor kWood(161, 98, 55);
const QColor kDarkWood(93, 64, 55);
const QColor kGold(240, 180, 40);
const QColor kString(255, 246, 222);

void Erhu(QPainter& p) {
  Shadow(p, 50, 96, 40);
  Rounded(p, Box(QRectF(47, 2, 6, 92), 3), kDarkWood, 1.1);
  for (const qreal y : {12.0, 22.0}) {
    // Two tuning pegs stick out left of the neck at y = 12 and 22.
    Rounded(p, Box(QRectF(34, y, 16, 4), 2), QColor(141, 110, 99), 0.8);
    Solid(p, Circle({34, y + 2}, 3), QColor(141, 110, 99), 0.8);
  }
  // The two strings start at different pegs and end where the sound box begins.
  Line(p, {54.2, 14}, {54.2, 72}, kString, 0.9);
  Line(p, {56.4, 24}, {56.4, 72}, kString, 0.9);
  Rounded(p, Box(QRectF(46, 46, 12, 3.4), 1.7), QColor(229, 57, 53), 0.7);
  // The sound box starts at y = 70, covering the last two units of the strings.
  Lying(p, Box(QRectF(36, 70, 34, 22), 4), QColor(140, 52, 30), 1.3);
  for (const qreal y : {74.0, 88.0}) Line(p, {40, y}, {68, y}, kGold, 1.2);
  Flat(p, Ellipse(QRectF(31, 70, 10, 22)), QColor(220, 210, 186), QColor(121, 85, 72), 1.1);
  for (const QPointF scale : {QPointF(35, 76), QPointF(37.5, 81), QPointF(35, 86)}) {
    Flat(p, Circle(scale, 1.1), QColor(120, 110, 90), Qt::transparent, 0);
  }
  Path stick;
  stick.moveTo(6, 54);
  stick.quadTo(50, 60, 96, 72);
  // The bow's stick and hair are two near-parallel quadratic curves. The hair is stroked twice,
  // dark then light, to give it an edge.
  Stroke(p, stick, kWood.darker(120), 2.6);
  Path hair;
  hair.moveTo(8, 58);
  hair.quadTo(50, 64, 94, 75);
  Stroke(p, hair, QColor(120, 100, 80), 2.6);
  Stroke(p, hair, QColor(252, 248, 235), 1.6);
  Rounded(p, Box(QRectF(4, 51, 7, 9), 2), kDarkWood, 0.8);
}

void Guzheng(QPainter& p) {
  Shadow(p, 50, 90, 90);
  p.save();
  p.translate(50, 52);
  // The zither is drawn in a frame centred at (50, 52) and turned 20 degrees counter-clockwise.
  p.rotate(-20);
  for (const qreal x : {-38.0, 34.0}) {
    Rounded(p, Box(QRectF(x, 10, 5, 12), 1.5), kDarkWood, 0.8);
  }
  Lying(p, Box(QRectF(-54, -14, 108, 26), 7), QColor(186, 110, 60), 1.4);
  Lying(p, Box(QRectF(-54, -14, 12, 26), 5), QColor(120, 60, 35), 1.0);
  Lying(p, Box(QRectF(42, -14, 12, 26), 5), QColor(120, 60, 35), 1.0);
  Line(p, {-46, -12}, {-46, 10}, kGold, 0.9);
  Line(p, {46, -12}, {46, 10}, kGold, 0.9);
  for (int i = 0; i < 11; ++i) {
    const qreal y = -11 + i * 2.1;
    Line(p, {-44, y}, {44, y}, kString, 0.45);
    // The strings are 2.1 units apart from y = -11. The bridges step 4.2 right per string, odd
    // ones pulled back by 2 (-10, -7.8, -1.6, ...), giving a staggered row.
    const qreal x = -10 + i * 4.2 - (i % 2) * 2;
    Flat(p, Polygon({{x - 2.2, y + 1.2}, {x + 2.2, y + 1.2}, {x, y - 2}}), QColor(255, 253, 240),
         QColor(120, 100, 80), 0.5);
  }
  Shine(p, QRectF(-30, -14, 50, 7), 120);
  for (const QPointF flower : {QPointF(28, 5), QPointF(34, -7)}) {
    for (int petal = 0; petal < 5; ++petal) {
      const qreal angle = 2 * M_PI * petal / 5;
      Flat(p, Circle(flower + QPointF(std::cos(angle), std::sin(angle)) * 1.5, 1.2),
           QColor(244, 143, 177), Qt::transparent, 0);
    }
    Flat(p, Circle(flower, 0.8), QColor(255, 235, 59), Qt::transparent, 0);
  }
  p.restore();
}

void Pipa(QPainter& p) {
  Shadow(p, 50, 97, 56);
  p.save();
  // The whole lute is turned 12 degrees clockwise about the box centre.
  TurnAbout(p, {50, 50}, 12);
  for (const qreal y : {5.0, 10.0}) {
    Rounded(p, Box(QRectF(37, y, 26, 2.6), 1.3), kDarkWood, 0.6);
  }
  Rounded(p, Box(QRectF(44, 0, 12, 16), 4), kDarkWood, 1.0);
  Rounded(p, Box(QRectF(44, 12, 12, 28), 2), QColor(141, 85, 54), 1.1);
  Path body;
  body.moveTo(44, 32);
  body.cubicTo(40, 50, 18, 58, 19, 76);
  body.cubicTo(20, 100, 80, 100, 81, 76);
  body.cubicTo(82, 58, 60, 50, 56, 32);
  body.closeSubpath();
  Solid(p, body, QColor(214, 140, 70), 1.4);
  for (int i = 0; i < 4; ++i) {
    Rounded(p, Box(QRectF(42.5, 15 + i * 6, 15, 2.6), 1.2), QColor(245, 222, 179), 0.6);
  }
  for (int i = 0; i < 3; ++i) {
    Rounded(p, Box(QRectF(44 - i * 1.5, 41 + i * 5, 12 + i * 3, 1.6), 0.8), QColor(245, 222, 179),
            0.5);
  }
  Rounded(p, Box(QRectF(38, 82, 24, 4), 2), kDarkWood, 0.8);
  const qreal tops[4] = {47.5, 49.2, 50.8, 52.5};
  const qreal feet[4] = {42, 46.7, 53.3, 58};
  // The four strings spread from 5 units apart at the pegs to 16 at the bridge.
  for (int i = 0; i < 4; ++i) Line(p, {tops[i], 8}, {feet[i], 83}, kString, 0.6);
  Shine(p, QRectF(24, 58, 14, 24), 120);
  p.restore();
}

void GoldDisc(QPainter& p, QPointF centre, qreal radius) {
  // The highlight centre is a third of the radius up and left, with a 1.3 x radius so the darkest
  // stop falls just outside the rim.
  QRadialGradient shine(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
  shine.setColorAt(0, QColor(255, 236, 150));
  shine.setColorAt(0.55, QColor(246, 184, 40));
  shine.setColorAt(1, QColor(190, 126, 20));
  Fill(p, Circle(centre, radius), shine, QPen(QColor(150, 96, 20), 1.6));
  Stroke(p, Circle(centre, radius * 0.78), QColor(170, 110, 20, 150), 0.8);
  Stroke(p, Circle(centre, radius * 0.55), QColor(170, 110, 20, 110), 0.6);
  Fill(p, Circle(centre, radius * 0.3),
       Radial(centre + QPointF(-radius / 10, -radius / 10), radius * 0.32, QColor(255, 240, 170),
              QColor(200, 140, 30)),
       QPen(QColor(150, 96, 20), 0.9));
}

void Gong(QPainter& p) {
  Shadow(p, 50, 96, 96);
  Rounded(p, Box(QRectF(10, 8, 6, 86), 2), kWood, 1.1);
  Rounded(p, Box(QRectF(84, 8, 6, 86), 2), kWood, 1.1);
  Lying(p, Box(QRectF(4, 4, 92, 8), 4), QColor(183, 28, 28), 1.1);
  Lying(p, Box(QRectF(4, 91, 20, 6), 3), kDarkWood, 1.0);
  Lying(p, Box(QRectF(76, 91, 20, 6), 3), kDarkWood, 1.0);
  Line(p, {32, 11}, {38, 27}, QColor(229, 57, 53), 1.4);
  Line(p, {68, 11}, {62, 27}, QColor(229, 57, 53), 1.4);
  // The disc is drawn over the frame's posts and cords, hanging between them.
  GoldDisc(p, {50, 54}, 30);
  Line(p, {24, 96}, {38, 74}, kWood.darker(110), 2.6);
  Solid(p, Circle({39, 72}, 5.5), QColor(229, 57, 53), 1.0);
}

void Tassel(QPainter& p, QPointF at) {
  Solid(p, Leaf(at, at + QPointF(-6, 22), 5), QColor(229, 57, 53), 0.8);
  Solid(p, Leaf(at, at + QPointF(4, 22), 5), QColor(229, 57, 53), 0.8);
  Solid(p, Circle(at, 3.2), QColor(198, 40, 40), 0.8);
}

void Cymbals(QPainter& p) {
  Shadow(p, 50, 96, 80);
  GoldDisc(p, {62, 38}, 28);
  GoldDisc(p, {40, 58}, 30);
  Tassel(p, {40, 58});
  for (const qreal angle : {-150.0, -120.0, -30.0, -60.0}) {
    const qreal radians = qDegreesToRadians(angle);
    // Angles below -90 belong to the lower disc and the rest to the upper one. Each line runs 34
    // to 42 units out, just beyond the discs.
    const QPointF centre = angle < -90 ? QPointF(40, 58) : QPointF(62, 38);
    const QPointF way(std::cos(radians), std::sin(radians));
    Line(p, centre + way * 34, centre + way * 42, QColor(255, 160, 0), 2.2);
  }
}

void WoodenFish(QPainter& p) {
  Shadow(p, 50, 94, 86);
  Lying(p, Box(QRectF(10, 80, 80, 13), 6.5), QColor(229, 57, 53), 1.1);
  Stroke(p, Box(QRectF(13, 83, 74, 7), 3.5), QColor(255, 202, 40), 0.8);
  Solid(p, Ellipse(QRectF(14, 28, 72, 58)), QColor(172, 78, 40), 1.5);
  const QColor carving(120, 50, 25);
  for (int i = 0; i < 3; ++i) {
    Path scale;
    scale.moveTo(36 + i * 10, 40);
    scale.quadTo(41 + i * 10, 34, 46 + i * 10, 40);
    Stroke(p, scale, carving, 1.0);
  }
  Path mouth;
  mouth.moveTo(22, 64);
  mouth.cubicTo(38, 76, 62, 76, 78, 64);
  Stroke(p, mouth, QColor(214, 140, 100), 6.5);
  Stroke(p, mouth, QColor(62, 26, 12), 4.5);
  Flat(p, Circle({21, 63}, 3.4), QColor(62, 26, 12), Qt::transparent, 0);
  Flat(p, Circle({79, 63}, 3.4), QColor(62, 26, 12), Qt::transparent, 0);
  for (const qreal x : {30.0, 70.0}) {
    Flat(p, Circle({x, 52}, 3.6), QColor(214, 140, 100), carving, 0.9);
    Flat(p, Circle({x, 52}, 1.4), carving, Qt::transparent, 0);
  }
  Shine(p, QRectF(24, 32, 30, 14), 140);
  Line(p, {62, 26}, {94, 6}, kWood, 3.0);
  Solid(p, Circle({60, 27}, 6), QColor(121, 72, 40), 1.1);
}

void Note(QPainter& p, QPointF at, const QColor& color) {
  p.save();
  p.translate(at);
  Line(p, {3.6, 0}, {3.6, -16}, color, 1.6);
  Path flag;
  flag.moveTo(3.6, -16);
  flag.cubicTo(9, -13, 11, -9, 8, -5);
  Stroke(p, flag, color, 1.6);
  // The head is drawn after turning the frame 20 degrees counter-clockwise, so only the oval
  // tilts, not the stem and flag.
  p.rotate(-20);
  Solid(p, Ellipse(QRectF(-4.4, -3, 8.8, 6)), color, 0.8);
  p.restore();
}

void Harmonica(QPainter& p) {
  Shadow(p, 50, 86, 90);
  Note(p, {22, 26}, QColor(142, 36, 170));
  Note(p, {66, 20}, QColor(30, 136, 229));
  p.save();
  p.translate(50, 58);
  p.rotate(-10);
  Flat(p, Box(QRectF(-44, -10, 88, 20), 2), QColor(229, 57, 53), QColor(160, 30, 30), 1.0);
  // Ten holes 8.4 apart from x = -41: the last spans 34.6 to 40, inside the 88-wide body.
  for (int i = 0; i < 10; ++i) {
    Flat(p, Box(QRectF(-41 + i * 8.4, -4.5, 5.4, 9), 1.2), QColor(40, 20, 20), Qt::transparent, 0);
  }
  // The covers are drawn after the body and holes, overlapping its top and bottom edges.
  Lying(p, Box(QRectF(-48, -22, 96, 13), 5), QColor(207, 216, 220), 1.3);
  Lying(p, Box(QRectF(-48, 9, 96, 13), 5), QColor(190, 200, 206), 1.3);
  Line(p, {-40, -15.5}, {40, -15.5}, QColor(255, 255, 255, 200), 1.4);
  Line(p, {-40, 15.5}, {40, 15.5}, QColor(120, 144, 156, 160), 1.0);
  p.restore();
}

// The strings run down from the neck to the sound box.
qreal CurveHeightAt(const Path& curve, qreal x) {
  // Samples 201 points evenly by path length and returns the y of the sample whose x is nearest.
  // With equal distances the first sample found wins, and the result is only as exact as the
  // sampling.
  qreal best = 0;
  qreal distance = 1e9;
  for (int i = 0; i <= 200; ++i) {
    const QPointF point = curve.pointAtPercent(i / 200.0);
    if (std::abs(point.x() - x) < distance) {
      distance = std::abs(point.x() - x);
      best = point.y();
    }
  }
  return best;
}

void Harp(QPainter& p) {
  Shadow(p, 46, 96, 70);
  Path neck;
  neck.moveTo(20, 14);
  neck.cubicTo(40, -4, 62, 30, 86, 16);
  const QLineF box({28, 90}, {84, 20});
  for (int i = 0; i < 12; ++i) {
    const qreal x = 27 + i * 4.8;
    const qreal top = CurveHeightAt(neck, x);
    // The bottom is the y of the line through the box's ends at this x. At x = 27 that is 90 + (27
    // - 28) x (-70 / 56) = 91.25.
    const qreal bottom = box.p1().y() + (x - box.p1().x()) * box.dy() / box.dx();
    // Strings shorter than 2 units, where the neck comes down to the box, are skipped.
    if (bottom > top + 2) {
      // Strings 2 and 9 (counting from 0) take the accent colour.
      Line(p, {x, top}, {x, bottom}, i % 7 == 2 ? QColor(229, 57, 53) : kString.darker(106), 0.9);
    }
  }
  // A unit normal lets the box taper from 14 units wide at its foot to 7 at the top.
  QLineF across = box.normalVector();
  across.setLength(1);
  const QPointF side(across.dx(), across.dy());
  Solid(p,
        Polygon({box.p1() + side * 7, box.p2() + side * 3.5, box.p2() - side * 3.5,
                 box.p1() - side * 7}),
        QColor(188, 116, 50), 1.3);
  Rounded(p, Box(QRectF(15, 10, 8, 82), 3.5), kGold, 1.2);
  // The neck is stroked wide and dark, then narrower in gold, which draws its outline.
  Stroke(p, neck, QColor(150, 96, 20), 8.4);
  Stroke(p, neck, kGold, 6.2);
  Solid(p, Circle({19, 10}, 5.4), kGold, 1.1);
  Lying(p, Box(QRectF(10, 88, 34, 8), 3.5), QColor(188, 116, 50), 1.2);
  Shine(p, QRectF(16, 20, 4, 50), 160);
}

// ---- shapes ----

void Shape(QPainter& p, const Path& shape, const QColor& color) {
  // The shadow sits 4 units under the shape, 0.9 of its width. The fill gets a thick 2.4 edge, and
  // the gloss is clipped to the shape's top-left 60% x 50%.
  const QRectF box = shape.boundingRect();
  Shadow(p, box.center().x(), box.bottom() + 4, box.width() * 0.9);
  Solid(p, shape, color, 2.4);
  p.save();
  p.setClipPath(shape);
  Shine(p, QRectF(box.left(), box.top(), box.width() * 0.6, box.height() * 0.5), 110);
  p.restore();
}

void Triangle(QPainter& p) {
  Shape(p, Polygon({{50, 8}, {96, 87}, {4, 87}}), QColor(229, 57, 53));
}

void Rectangle(QPainter& p) {
  Shape(p, Box(QRectF(2, 24, 96, 52), 2), QColor(251, 140, 0));
}

void Trapezoid(QPainter& p) {
  Shape(p, Polygon({{28, 24}, {72, 24}, {96, 80}, {4, 80}}), QColor(171, 71, 188));
}

void Pentagon(QPainter& p) {
  Shape(p, Regular({50, 53}, 47, 5), QColor(0, 172, 193));
}

void Hexagon(QPainter& p) {
  Shape(p, Regular({50, 50}, 47, 6), QColor(255, 179, 0));
}

void Semicircle(QPainter& p) {
  Path half;
  half.moveTo(2, 74);
  // The arc starts at 180 degrees (the left point, (2, 74)) and sweeps -180, over the top to the
  // right point. closeSubpath then draws the flat diameter: a half circle of radius 48 centred at
  // (50, 74).
  half.arcTo(QRectF(2, 26, 96, 96), 180, -180);
  half.closeSubpath();
  Shape(p, half, QColor(236, 64, 122));
}

using Recipe = std::function<void(QPainter&)>;

const std::map<QString, Recipe>& Recipes() {
  // Each DRAWING(name, recipe) line of Drawings.inc becomes one entry, its name read as UTF-8. The
  // map is built once on the first call. When a name appears twice in the initializer list,
  // std::map keeps the first entry.
  static const std::map<QString, Recipe> recipes = {
#define DRAWING(name, recipe) {QString::fromUtf8(name), recipe},
#include "Drawings.inc"
#undef DRAWING
  };
  return recipes;
}

constexpr QStringView kPrefix = u"draw:";

}  // namespace

bool IsDrawing(const QString& recipe) {
  return recipe.startsWith(kPrefix);
}

bool KnowsDrawing(const QString& recipe) {
  // The first kPrefix.size() characters are dropped without checking, so the recipe must start
  // with "draw:" (IsDrawing).
  return Recipes().count(recipe.mid(kPrefix.size())) > 0;
}

void DrawDrawing(QPainter& painter, const QString& recipe, int cardSize) {
  const auto found = Recipes().find(recipe.mid(kPrefix.size()));
  // An unknown name draws nothing, leaving only the card's background.
  if (found == Recipes().end()) return;
  painter.save();
  // For a 320-px card, size is 243.2 and the box starts 38.4 px in, at 2.432 px per unit.
  const qreal size = cardSize * 0.76;
  painter.translate((cardSize - size) / 2, (cardSize - size) / 2);
  painter.scale(size / 100, size / 100);
  found->second(painter);
  // Restoring returns the painter to the card's own coordinates for whatever the caller draws
  // next.
  painter.restore();
}

}  // namespace pictures
