/*
 * Runs all tests within one TestApplication, after GoogleMock has taken its flags.
 */
#include <gmock/gmock.h>

#include "support/TestApplication.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
