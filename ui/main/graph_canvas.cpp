/*
 * Keeps a persistent image that the model's graph operations are drawn onto incrementally. apply
 * draws only the operations appended since its last call. When the model's clear count changes, it
 * starts again from the first operation. paintEvent only copies the image to the widget.
 */
#include "ui/main/graph_canvas.h"

#include <QPainter>

#include "ui/common/controls.h"

GraphCanvas::GraphCanvas(QWidget* parent, int width, int height)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, width, height);
}

void GraphCanvas::apply(const GraphPicture& g) {
    if (g.clears != clears_) {
        clears_ = g.clears;
        drawn_ = 0;
    }
    if (drawn_ == g.ops.size()) return;
    QPainter p(&image_);
    for (std::size_t i = drawn_; i < g.ops.size(); ++i) {
        const GraphOp& op = g.ops[i];
        const QColor colour = toQColor(op.color);
        if (op.kind == GraphOp::FilledBox) {
            // Corner to corner, both included, border and filling alike.
            const QRectF r(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
            // Growing the box by one pixel includes both corners: corners (2,3) and (5,3) fill 4
            // pixels wide and 1 high, whichever corner comes first.
            p.fillRect(r.normalized().adjusted(0, 0, 1, 1), colour);
        } else {
            p.setPen(QPen(colour, 1));
            p.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        }
    }
    // Remembering the count means an unchanged picture returns early on the next call.
    drawn_ = g.ops.size();
    update();
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}
