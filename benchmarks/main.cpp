/*
 * Runs the registered benchmarks under one TestApplication, which gets the arguments that
 * Initialize leaves over.
 */
#include <benchmark/benchmark.h>

#include "support/TestApplication.h"

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const TestApplication application(argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
