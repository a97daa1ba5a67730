#include "gameplay/crossmath/CrossMathLineNumbers.h"

#include "framework/utility/ListExtensions.h"
#include "gameplay/crossmath/CrossMathUtils.h"

using namespace CrossMathUtils;
using CrossMathLineNumbers::NotChosen;

namespace {

constexpr int MaxCandidates = 1000;

using Line = std::vector<int>;

/// The places of the operands that are still to be chosen, from the last to the first.
std::vector<int> FreeOperands(const Line& line) {
    std::vector<int> places;
    for (int place = static_cast<int>(line.size()) - 3; place >= 0; place -= 2) {
        if (line[place] == NotChosen) places.push_back(place);
    }
    return places;
}

int CountCandidates(const std::vector<int>& freeOperands, int maxNumber) {
    return static_cast<int>(std::min<double>(std::pow(maxNumber, freeOperands.size()), MaxCandidates));
}

/// A candidate is a number in base `maxNumber`, with one digit for each free operand.
void WriteCandidate(Line& line, const std::vector<int>& freeOperands, int candidate, int maxNumber) {
    for (int place : freeOperands) {
        line[place] = candidate % maxNumber + 1;
        candidate /= maxNumber;
    }
}

/// Works from left to right. No answer if a step would leave the whole numbers or fall below zero.
std::optional<int> Evaluate(const Line& line) {
    int value = line.front();
    for (size_t place = 1; line[place] != Equals; place += 2) {
        const int operand = line[place + 1];
        switch (line[place]) {
            case Plus: value += operand; break;
            case Times: value *= operand; break;
            case Minus:
                if (value < operand) return std::nullopt;
                value -= operand;
                break;
            case Division:
                if (value % operand != 0) return std::nullopt;
                value /= operand;
                break;
        }
    }
    return value;
}

bool HasFittingResult(const Line& line, int maxNumber) {
    const std::optional<int> result = Evaluate(line);
    return result >= 1 && result <= maxNumber && (line.back() == NotChosen || result == line.back());
}

} // namespace

bool CrossMathLineNumbers::GenerateNumbersForCells(Line& line, int maxNumber) {
    Line trial = line;
    // With every operand free, the candidates would run out before the first one had grown.
    const size_t operands = line.size() / 2;
    if (FreeOperands(trial).size() == operands) trial.front() = SharedRandom::Range(1, maxNumber);

    const std::vector<int> freeOperands = FreeOperands(trial);
    const int candidates = CountCandidates(freeOperands, maxNumber);
    std::vector<int> fitting;
    for (int candidate = 0; candidate < candidates; ++candidate) {
        WriteCandidate(trial, freeOperands, candidate, maxNumber);
        if (HasFittingResult(trial, maxNumber)) fitting.push_back(candidate);
    }
    if (fitting.empty()) return false;

    WriteCandidate(trial, freeOperands, ListExtensions::GetRandom(fitting), maxNumber);
    trial.back() = *Evaluate(trial);
    line = std::move(trial);
    return true;
}
