// SPDX-License-Identifier: GPL-3.0-or-later
// Fair rounds: everything a benchmark compares starts from the same state, takes its turn
// first as often as the others, and is summed up over the rounds as min / median / max, so one
// noisy moment of a shared machine neither makes nor breaks a figure.

#pragma once

#include "bench_run.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The same start for everything compared: the files it reads in the page cache, whatever was
// written so far on the disk (sync), and a pause for the disk and the machine to go quiet.
void settle(const Options &options, const QStringList &sources = {});

// The items in their order for round (from 0): each round starts one further along, so each
// item runs first, and after each other one, as often as the others.
template<typename T> std::vector<T> inRoundOrder(std::vector<T> items, int round) {
    if (!items.empty())
        std::rotate(items.begin(), items.begin() + round % static_cast<int>(items.size()),
                    items.end());
    return items;
}

// Figures recorded once per round, printed as min / median / max in the order of their first
// record. A figure a round could not measure (a failed transfer) is left out of it.
class RoundFigures {
public:
    void record(const std::string &name, double value);
    // "name: min / median / max" for each figure; the median of an even count is the lower one.
    [[nodiscard]] std::vector<std::string> lines() const;
    void print() const;

private:
    std::vector<std::pair<std::string, std::vector<double>>> m_figures;
};

// Runs round(index) for each round of the options, under a heading naming it; then prints the
// figures and the load.
template<typename Round>
void forEachRound(const Options &options, const RoundFigures &figures, Round round) {
    for (int index = 0; index < options.rounds; ++index) {
        std::printf("\n== round %d of %d\n", index + 1, options.rounds);
        std::fflush(stdout);
        round(index);
    }
    std::printf("\nover %d round(s): min / median / max\n", options.rounds);
    figures.print();
}

} // namespace bench
