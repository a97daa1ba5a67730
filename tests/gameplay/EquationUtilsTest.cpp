/*
 * Checks how typed equations are judged. The left side is calculated with the usual precedence and
 * exact fractions, and the right side is compared as text. Input that cannot be calculated must
 * come out false and leave a log entry.
 */
#include "gameplay/EquationUtils.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

TEST(EquationUtils, TheLeftSideIsWorkedOutExactlyAndMustSpellTheRightSide) {
    // So 02+3=5 holds but 2+3=05 does not. Fractions survive between steps: 7/2x2 is 7, while 7/2
    // alone matches neither 3 nor 3.5.
    const QList<std::pair<QString, bool>> equations{
        {"2+3=5", true},         {" 2 + 3 = 5 ", true}, {"02+3=5", true},    {"2+3=05", false},
        {"7x2=14", true},        {"7X2=14", true},      {"8:2=4", true},     {"8÷2=4", true},
        {"2+3*4=14", true},      {"10-3-2=5", true},    {"-3+5=2", true},    {"2-5=-3", true},
        {"5=5", true},           {"1+1=2=3", true},     {"2+3=5+0", false},  {"=5", false},
        {"2+3", false},          {"7/2=3", false},      {"7/2=3.5", false},  {"7/2x2=7", true},
        {"1/3+1/3+1/3=1", true}, {"9/6x4=6", true},     {"5/2x2-5=0", true}, {"6/4=1", false},
    };
    for (const auto& [equation, isValid] : equations)
        EXPECT_EQ(EquationUtils::IsEquationValid(equation), isValid) << equation.toStdString();
}

TEST(EquationUtils, WhatCannotBeWorkedOutIsFalseAndSaysWhy) {
    LogCapture log;
    // 65536 x 65536 is 2 to the power of 32, which would wrap to 0 in 32 bits and so seem true.
    for (const char* equation : {"4/0=0", "2++=4", "+=0", "2+a=2", "99999999999=1", "65536x65536=0"})
        EXPECT_FALSE(EquationUtils::IsEquationValid(equation)) << equation;
    // One entry for each of the six equations.
    EXPECT_EQ(log.Take("Exception "), 6);
}

} // namespace
