/*
 * A paint device that paints nothing but keeps a list of the text handed to it. A widget rendered
 * into a DrawnTextRecorder sends its drawing calls to the inner Engine. The Engine drops pictures,
 * paths and polygons, and appends each text item to the recorder's runs, moved by the painter's
 * current translation. The device reports the primary screen's DPI, so fonts take the same pixel
 * sizes they would on screen.
 */
#pragma once
#include <QFont>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <vector>

// The text a widget draws, run by run, as its painter hands it on: what a
// style shortened shows here shortened, an underlined letter stands as a run
// of its own, and each run keeps the font it is drawn in.
struct DrawnRun {
    QPointF at;
    QString text;
    bool underlined;
    QFont font;
};

class DrawnTextRecorder : public QPaintDevice {
public:
    std::vector<DrawnRun> runs;

    // The engine keeps a pointer back to this recorder so that its text calls land in runs.
    explicit DrawnTextRecorder(QSize size) : size_(size), engine_(this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Needs a running QGuiApplication with a primary screen, because screen is used without a
        // null check.
        case PdmDpiX: case PdmPhysicalDpiX: return qRound(screen->logicalDotsPerInchX());
        case PdmDpiY: case PdmPhysicalDpiY: return qRound(screen->logicalDotsPerInchY());
        // A ratio of 1 keeps the recorded points in logical pixels.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(DrawnTextRecorder* owner) : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PaintEngineFeatures(PainterPaths)), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Only the translation is kept: origin_ is where the transform sends (0,0). A painter
        // translated by (10,5) gives origin (10,5), and any scale or rotation is dropped.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) origin_ = state.transform().map(QPointF());
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        // Because the engine claims the transform features, p arrives untransformed, and adding
        // origin_ places the run in device coordinates.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            owner_->runs.push_back(
                {p + origin_, item.text(), item.renderFlags().testFlag(QTextItem::Underline), item.font()});
        }
        Type type() const override { return User; }

    private:
        DrawnTextRecorder* owner_;
        QPointF origin_;
    };

    QSize size_;
    // Mutable because the const paintEngine() has to return a non-const pointer to it.
    mutable Engine engine_;
};
