// The lasting drawing of the client area, kept so that it can be drawn
// again at any scale.
#include <QPainter>

#include "platform/qtclientarea.h"
#include "platform/qtforms.h"
#include "platform/qtshared.h"

namespace nl {

namespace {

QColor drawingColour(int colour) {
    switch (colour) {
        case Black:
            return QColor(0, 0, 0);
        case LightGrey:
            return QColor(192, 192, 192);
        case White:
            return QColor(255, 255, 255);
        default:
            // qFatal does not return, so the function needs no colour to fall back on.
            qFatal("no drawing colour %d", colour);
    }
}

}  // namespace

const QImage& QtForms::drawing() const { return image; }

// The drawing.

void QtForms::fitDrawing(const QRect& area) {
    if (image.rect().contains(area)) return;
    // Never shrinks, and stops at DrawingLimit. right() is the last column inside the area, hence
    // the + 1: an image 400 wide and an area whose right() is 449 give 450.
    const int w = std::min(DrawingLimit, std::max(image.width(), area.right() + 1));
    const int h = std::min(DrawingLimit, std::max(image.height(), area.bottom() + 1));
    // An area that starts left of or above the origin, or lies past the limit, is never contained;
    // without growth the copy is skipped.
    if (w == image.width() && h == image.height()) return;
    QImage larger(w, h, QImage::Format_RGB32);
    larger.fill(face);
    QPainter painter(&larger);
    painter.drawImage(0, 0, image);
    // The painter must let go of the image before it is moved from.
    painter.end();
    image = std::move(larger);
}

void QtForms::paint(QPainter& painter, const DrawOp& op) const {
    if (op.text.isEmpty()) {
        painter.fillRect(op.area, op.colour);  // a QRect from two points holds both corners
        return;
    }
    painter.setFont(windowfont);
    painter.setPen(op.colour);
    painter.drawText(op.at, op.text);
}

void QtForms::replay(QPainter& painter) const {
    // Oldest first, since later drawing covers earlier.
    for (const DrawOp& op : ops) paint(painter, op);
}

void QtForms::draw(DrawOp op) {
    // Grown before painting, because a painter clips at the image's edge.
    fitDrawing(op.area);
    QPainter painter(&image);
    paint(painter, op);
    painter.end();
    client->update(op.area);
    // Last, as the move empties op.
    ops.push_back(std::move(op));
}

void QtForms::box(int x1, int y1, int x2, int y2, int colour) {
    if (x1 != x2 || y1 != y2) {  // no size: only the text position
        // The corners may come in any order: (10,5) and (4,9) fill x 4 to 10 and y 5 to 9, and the
        // text position becomes (4,9), the second point as given.
        const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2)));
        draw({area, drawingColour(colour), {}, {}});
    }
    tx = x2;
    ty = y2;
}

void QtForms::setTextPos(int x, int y) {
    tx = x;
    ty = y;
}

int QtForms::textX() const { return tx; }

int QtForms::textY() const { return ty; }

void QtForms::print(const std::string& text) {
    const QString t = qstr(text);
    const QFontMetrics metrics(windowfont);
    const QRect area(tx, ty, metrics.horizontalAdvance(t) + 2, metrics.height());
    // drawText wants the baseline, while ty is the line's top: with ty 20, ascent 12 and height
    // 15, the baseline is 32 and the next line starts at (0,35).
    draw({area, client->palette().color(QPalette::WindowText), t, QPoint(tx, ty + metrics.ascent())});
    tx = 0;
    ty += metrics.height();
}

void QtForms::clear() {
    // The image keeps the size it has grown to; the kept operations go with its pixels, so that a
    // replay shows the same.
    image.fill(face);
    ops.clear();
    client->update();
    tx = ty = 0;
}

}  // namespace nl
