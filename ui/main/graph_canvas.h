#pragma once
#include <QImage>
#include <QWidget>

#include "core/controls.h"

// A graph picture that keeps its drawing while covered or hidden: the
// model's operations are replayed onto a persistent image.
class GraphCanvas : public QWidget {
public:
    GraphCanvas(QWidget* parent, int width, int height);
    void apply(const GraphPicture& g);
    const QImage& image() const { return image_; }
    // Whether the image holds every operation of `g` since its last clearing.
    bool shows(const GraphPicture& g) const { return g.clears == clears_ && g.ops.size() == drawn_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
    uint64_t clears_ = 0;
    std::size_t drawn_ = 0;
};
