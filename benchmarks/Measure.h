#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Basics.h"

/// Reports the counter `p99_ms` of the times of all iterations.
inline void ReportP99(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[std::ceil(milliseconds.size() * 0.99) - 1];
}

/// Times `work` once per iteration, after an untimed `prepare`, and reports the counter `p99_ms`.
/// The benchmark must be registered with `UseManualTime`.
inline void Measure(benchmark::State& state, const Action& work, const Action& prepare = {}) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        RunIfSet(prepare);
        QElapsedTimer timer;
        timer.start();
        work();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        state.SetIterationTime(milliseconds.back() / 1000);
    }
    ReportP99(state, std::move(milliseconds));
}
