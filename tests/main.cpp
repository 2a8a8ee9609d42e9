#include <gmock/gmock.h>

#include "platform/qt/headless.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const drawpulse::Headless headless;
    return RUN_ALL_TESTS();
}
