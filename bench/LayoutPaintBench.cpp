// One full paint of the layout view: a staggered coil of 12 rows by 60 tubes
// with 60 stored circuits, at the standard zoom, into an offscreen image.
// Beside it, a bare QPainter loop draws the same circles and lines on the
// same image, so the cost of the device context and of reading the circuits
// shows as the difference.
#include "bench/BenchDatabase.h"
#include "data/CVumoDoc.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/LayoutGeometry.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int kRows = 12;
constexpr int kTubes = 60;
constexpr int kCircuits = 60;

// The coil opened as the program opens it, shown in a view at the standard
// zoom; the image holds the whole drawing.
struct OpenLayout {
    OpenLayout()
    {
        const BenchDatabase::Shape shape{1, kRows, kTubes, kCircuits};
        BenchDatabase::OpenFirstCoil(doc, BenchDatabase::Ensure(shape, QStringLiteral("/tmp/spirenco-bench-layout.db")),
                                     shape);
        doc.AddView(&view);
        view.OnInitialUpdate();
        view.OnStandardZoom();
        image = QImage(view.GetTotalDeviceSize(), QImage::Format_RGB32);
    }

    CVumoDoc doc;
    CQuamboroView view;
    QImage image;
};

OpenLayout& Layout()
{
    static std::unique_ptr<OpenLayout> layout = std::make_unique<OpenLayout>();
    return *layout;
}

void LayoutPaint_View(benchmark::State& state)
{
    OpenLayout& layout = Layout();
    if (layout.doc.m_circuits.size() != size_t(kCircuits)) {
        state.SkipWithError("the coil's circuits did not load");
        return;
    }
    for (auto _ : state) {
        QPainter painter(&layout.image);
        painter.fillRect(layout.image.rect(), Qt::white); // the background erase
        CDC dc(&painter);
        layout.view.OnPrepareDC(&dc);
        layout.view.OnDraw(&dc);
    }
    benchmark::DoNotOptimize(layout.image.constBits());
}
BENCHMARK(LayoutPaint_View)->Unit(benchmark::kMillisecond);

// The same figures drawn straight with QPainter from known positions: the
// circles, the end fills, the outline, the bends and the end lines.
void LayoutPaint_BarePainter(benchmark::State& state)
{
    OpenLayout& layout = Layout();
    const LayoutGeometry geometry(kRows, kTubes, 1, layout.doc.m_staggerSide);
    const QColor line(1, 0, 0);
    QPen gridPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen bendPen(line, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen hiddenPen(QColor(255, 0, 0), 2, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    hiddenPen.setDashPattern({4, 2});
    const auto circle = [&geometry](QPainter& painter, int x, int y) {
        const LayoutGeometry::Box box = geometry.TubeBox(x, y);
        painter.drawEllipse(QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1));
    };
    for (auto _ : state) {
        QPainter painter(&layout.image);
        painter.fillRect(layout.image.rect(), Qt::white);
        painter.setPen(gridPen);
        painter.setBrush(Qt::white);
        for (int y = 1; y <= kTubes; ++y)
            for (int x = 1; x <= kRows; ++x)
                circle(painter, x, y);
        painter.setBrush(QColor(128, 0, 0));
        for (int c = 1; c <= kCircuits; ++c) {
            circle(painter, 1, c);
            circle(painter, kRows, c);
        }
        const LayoutGeometry::Box outline = geometry.Outline();
        painter.drawRect(QRect(QPoint(outline.left, outline.top), QPoint(outline.right, outline.bottom)));
        for (int c = 1; c <= kCircuits; ++c) {
            for (int x = 2; x <= kRows; ++x) {
                painter.setPen(x % 2 == 0 ? hiddenPen : bendPen);
                painter.drawLine(geometry.LinePoint(x - 1, c), geometry.LinePoint(x, c));
            }
            painter.setPen(gridPen);
            painter.drawLine(geometry.LinePoint(kRows, c), QPoint(65 * kRows + 83, geometry.LinePoint(kRows, c).y()));
            painter.drawLine(geometry.LinePoint(1, c), QPoint(53, geometry.LinePoint(1, c).y()));
        }
    }
    benchmark::DoNotOptimize(layout.image.constBits());
}
BENCHMARK(LayoutPaint_BarePainter)->Unit(benchmark::kMillisecond);
}
