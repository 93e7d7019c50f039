// The coil document beside the same work done with bare SQLite calls, on the
// generated database (coils of 12 x 60 tubes in 60 circuits): opening a coil
// with its circuits, and one free-tube test (its bare twin is the data-access
// benchmark's FreeTubeFilter_Bare).
#include "bench/BenchDatabase.h"
#include "data/CVumoDoc.h"

#include <QFile>
#include <QPoint>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kCoils = 10000;
constexpr int kRows = 12;
constexpr int kTubes = 60;

int CoilFor(std::int64_t iteration) { return static_cast<int>((iteration * 7919) % kCoils) + 1; }

void OpenDocument(CVumoDoc& doc)
{
    if (!doc.m_connection.Open(BenchDatabase::Ensure(), QString(), QStringLiteral("SQLite"), QString()))
        throw std::runtime_error("cannot open the bench database");
}

void OpenCoilAndLoadCircuits_Document(benchmark::State& state)
{
    CVumoDoc doc;
    OpenDocument(doc);
    std::int64_t i = 0;
    for (auto _ : state) {
        doc.OpenCoil(CoilFor(i++));
        doc.LoadCircuits();
        benchmark::DoNotOptimize(doc.m_circuits.data());
    }
    state.counters["circuits"] = static_cast<double>(doc.m_circuits.size());
}

// The same circuits built straight from a prepared statement.
void OpenCoilAndLoadCircuits_Bare(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(BenchDatabase::Ensure()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::int64_t i = 0;
    std::vector<std::vector<QPoint>> circuits;
    for (auto _ : state) {
        BenchDatabase::ReadCircuitsBare(db, BenchDatabase::CoilQuery(CoilFor(i++)).toUtf8(), circuits);
        benchmark::DoNotOptimize(circuits.data());
    }
    sqlite3_close(db);
}

void IsTubeFree_Document(benchmark::State& state)
{
    CVumoDoc doc;
    OpenDocument(doc);
    doc.OpenCoil(CoilFor(0));
    doc.LoadCircuits();
    std::int64_t i = 0;
    for (auto _ : state) {
        const int x = static_cast<int>(i % kRows) + 1, y = static_cast<int>((i * 7) % kTubes) + 1;
        ++i;
        benchmark::DoNotOptimize(doc.IsTubeFree(x, y));
    }
}

} // namespace

BENCHMARK(OpenCoilAndLoadCircuits_Document)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCoilAndLoadCircuits_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(IsTubeFree_Document)->Unit(benchmark::kMicrosecond);
