#include "platform/url.h"

#include <gtest/gtest.h>

namespace drawpulse {
namespace {

TEST(Url, OnlyHttpsOrPlainHttpOnThisMachineIsSecureOrLocal) {
    const std::pair<const char*, bool> cases[] = {
        {"https://results.example/lottery", true},
        {"https://192.0.2.1:8443", true},
        {"HTTPS://Results.Example", true},
        {"http://127.0.0.1:8000/a", true},
        {"http://127.255.255.254", true},
        {"http://localhost", true},
        {"http://LocalHost:80", true},
        {"http://[::1]:8000", true},
        {"http://results.example", false},
        {"http://192.0.2.1", false},
        {"http://128.0.0.1", false},
        {"http://0.0.0.0:8000", false},
        {"http://[::2]", false},
        {"http://[2001:db8::1]", false},
        {"http://127.0.0.1.results.example", false},
        {"http://localhost.results.example", false},
        {"http://localhost@results.example", false},
        {"ftp://localhost", false},
        {"file:///etc/passwd", false},
        {"data:,text", false},
        {"https://", false},
        {"http:/127.0.0.1", false},
    };
    for (const auto& [address, taken] : cases) {
        const auto url = parseUrl(address);
        EXPECT_EQ(url && isSecureOrLocal(*url), taken) << address;
    }
}

}  // namespace
}  // namespace drawpulse
