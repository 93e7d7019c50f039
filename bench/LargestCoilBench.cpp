// The largest coil the program lays out: 100 rows x 1,000 tubes, every tube
// in a circuit (1,000 circuits of 100 tubes, 100,000 COORDINATE rows).
// Opening it with its circuits, one paint at the standard zoom and one after
// zoom to fit in a 1600 x 1000 view, and one tube click (the hit test and the
// free-tube test); each beside the same work done with bare SQLite or a bare
// QPainter. The view paints through the program's device context into an
// image of the view's size, as the window's paint does.
#include "bench/BenchDatabase.h"
#include "data/CVumoDoc.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/LayoutGeometry.h"
#include "platform/drawing/CDC.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {
constexpr int kRows = 100;
constexpr int kTubes = 1000;
constexpr int kCircuits = 1000;
const QSize kClient(1600, 1000);

const BenchDatabase::Shape kShape{1, kRows, kTubes, kCircuits};

QString DatabasePath()
{
    return BenchDatabase::Ensure(kShape, QStringLiteral("/tmp/spirenco-bench-largest.db"));
}

// The coil opened as the program opens it, in a view of 1600 x 1000.
struct LargestCoil {
    LargestCoil()
    {
        BenchDatabase::OpenFirstCoil(doc, DatabasePath(), kShape);
        doc.AddView(&view);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(kClient);
        view.show();
        view.OnInitialUpdate();
        view.OnStandardZoom();
    }

    void Paint()
    {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white); // the background erase
        CDC dc(&painter);
        view.OnPrepareDC(&dc);
        view.OnDraw(&dc);
    }

    CVumoDoc doc;
    CQuamboroView view;
    QImage image{kClient, QImage::Format_RGB32};
};

LargestCoil* s_coil = nullptr;

// Made once; a shown window goes before the application does.
LargestCoil& Coil()
{
    if (!s_coil) {
        s_coil = new LargestCoil;
        qAddPostRoutine([] {
            delete s_coil;
            s_coil = nullptr;
        });
    }
    return *s_coil;
}

bool Loaded(benchmark::State& state)
{
    if (Coil().doc.m_circuits.size() == size_t(kCircuits))
        return true;
    state.SkipWithError("the coil's circuits did not load");
    return false;
}

void LargestCoilOpen_Document(benchmark::State& state)
{
    CVumoDoc doc;
    doc.m_connection.Open(DatabasePath(), QString(), QStringLiteral("SQLite"), QString());
    for (auto _ : state) {
        doc.OpenCoil(1);
        doc.LoadCircuits();
        benchmark::DoNotOptimize(doc.m_circuits.data());
    }
    state.counters["circuits"] = static_cast<double>(doc.m_circuits.size());
}
BENCHMARK(LargestCoilOpen_Document)->Unit(benchmark::kMillisecond);

// The same circuits built straight from a prepared statement.
void LargestCoilOpen_Bare(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray sql = BenchDatabase::CoilQuery(1).toUtf8();
    std::vector<std::vector<QPoint>> circuits;
    for (auto _ : state) {
        BenchDatabase::ReadCircuitsBare(db, sql, circuits);
        benchmark::DoNotOptimize(circuits.data());
    }
    sqlite3_close(db);
    state.counters["circuits"] = static_cast<double>(circuits.size());
}
BENCHMARK(LargestCoilOpen_Bare)->Unit(benchmark::kMillisecond);

void LargestCoilPaintStandardZoom_View(benchmark::State& state)
{
    LargestCoil& coil = Coil();
    if (!Loaded(state))
        return;
    coil.view.OnStandardZoom();
    for (auto _ : state)
        coil.Paint();
    benchmark::DoNotOptimize(coil.image.constBits());
}
BENCHMARK(LargestCoilPaintStandardZoom_View)->Unit(benchmark::kMillisecond);

void LargestCoilPaintZoomToFit_View(benchmark::State& state)
{
    LargestCoil& coil = Coil();
    if (!Loaded(state))
        return;
    coil.view.OnStandardZoom();
    coil.view.OnZoomToFit();
    state.counters["scale"] = coil.view.GetZoomScale();
    for (auto _ : state)
        coil.Paint();
    benchmark::DoNotOptimize(coil.image.constBits());
    coil.view.OnStandardZoom();
}
BENCHMARK(LargestCoilPaintZoomToFit_View)->Unit(benchmark::kMillisecond);

// The figures of the coil drawn straight with QPainter at a scale: the tube
// circles, the end fills, the outline and the bends of every circuit, with
// those wholly outside the image skipped, as a careful bare painter would.
void PaintBare(QImage& image, double scale)
{
    const LayoutGeometry geometry(kRows, kTubes, 1, false);
    const QRectF visible(QPointF(0, 0), QSizeF(image.size()) / scale);
    const QColor line(1, 0, 0);
    QPen gridPen(line, 2 * scale);
    QPen bendPen(line, 8 * scale);
    QPen hiddenPen(QColor(255, 0, 0), 2 * scale, Qt::CustomDashLine);
    hiddenPen.setDashPattern({4, 2});
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.scale(scale, scale);
    const auto circle = [&](int x, int y) {
        const LayoutGeometry::Box box = geometry.TubeBox(x, y);
        const QRectF r(box.left, box.top, box.right - box.left, box.bottom - box.top);
        if (r.intersects(visible))
            painter.drawEllipse(r);
    };
    painter.setPen(gridPen);
    painter.setBrush(Qt::white);
    for (int y = 1; y <= kTubes; ++y)
        for (int x = 1; x <= kRows; ++x)
            circle(x, y);
    painter.setBrush(QColor(128, 0, 0));
    for (int c = 1; c <= kCircuits; ++c) {
        circle(1, c);
        circle(kRows, c);
    }
    const LayoutGeometry::Box outline = geometry.Outline();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(outline.left, outline.top), QPoint(outline.right, outline.bottom)));
    for (int c = 1; c <= kCircuits; ++c) {
        for (int x = 2; x <= kRows; ++x) {
            const QLineF bend(geometry.LinePoint(x - 1, c), geometry.LinePoint(x, c));
            if (!QRectF(bend.p1(), bend.p2()).normalized().adjusted(-8, -8, 8, 8).intersects(visible))
                continue;
            painter.setPen(x % 2 == 0 ? hiddenPen : bendPen);
            painter.drawLine(bend);
        }
    }
}

void LargestCoilPaintStandardZoom_BarePainter(benchmark::State& state)
{
    QImage image(kClient, QImage::Format_RGB32);
    for (auto _ : state)
        PaintBare(image, 1.0);
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(LargestCoilPaintStandardZoom_BarePainter)->Unit(benchmark::kMillisecond);

void LargestCoilPaintZoomToFit_BarePainter(benchmark::State& state)
{
    // The scale zoom to fit gives: the drawing's height onto the view's.
    const QSize extents = LayoutGeometry::StandardExtents(kRows, kTubes, 1);
    const double scale = std::min(double(kClient.width()) / extents.width(),
                                  double(kClient.height()) / extents.height());
    QImage image(kClient, QImage::Format_RGB32);
    for (auto _ : state)
        PaintBare(image, scale);
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(LargestCoilPaintZoomToFit_BarePainter)->Unit(benchmark::kMillisecond);

// A click on a tube: the hit test of a tube on the screen, and the free-tube
// test of the coil's last tube, the longest look (every tube is taken).
void LargestCoilTubeClick_View(benchmark::State& state)
{
    LargestCoil& coil = Coil();
    if (!Loaded(state))
        return;
    coil.view.OnStandardZoom();
    const QPoint centre = LayoutGeometry(kRows, kTubes, 1, coil.doc.m_staggerSide).LinePoint(7, 5);
    for (auto _ : state) {
        const QPoint tube = coil.view.HitTestTube(centre);
        benchmark::DoNotOptimize(tube);
        benchmark::DoNotOptimize(coil.doc.IsTubeFree(kRows, kTubes));
    }
}
BENCHMARK(LargestCoilTubeClick_View)->Unit(benchmark::kMicrosecond);

// The same question asked of SQLite: is any of the coil's rows on that tube?
void LargestCoilTubeClick_Bare(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM COORDINATE WHERE IDBATTERIA = 1 AND X = ? AND Y = ? LIMIT 1", -1, &statement,
                       nullptr);
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, kRows);
        sqlite3_bind_int(statement, 2, kTubes);
        benchmark::DoNotOptimize(sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(LargestCoilTubeClick_Bare)->Unit(benchmark::kMicrosecond);
}
