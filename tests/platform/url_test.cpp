/*
 * Checks, by tables of addresses and expected answers, which addresses the program takes. The
 * function isSecureOrLocal judges an address by itself: https to any host, or plain http to this
 * machine. By contrast, mayReach weighs it against the address of a service: https may lead to
 * other machines, while this machine is reached just at the service's own scheme, host and port.
 * Both work on what parseUrl returns, which is tested before it is used.
 */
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
        // An address that does not parse counts as refused, so a false in the table may come from
        // either step.
        EXPECT_EQ(url && isSecureOrLocal(*url), taken) << address;
    }
}

TEST(Url, HasThePortThatItNamesOrItsSchemesOwn) {
    // A port that is written out wins over the scheme's own: https with :80 gives 80. Without one
    // http gives 80 and https 443, and ws has none here.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"http://127.0.0.1:8000/a", 8000}, {"http://127.0.0.1/a", 80},
        {"https://results.example", 443},  {"HTTPS://results.example:80", 80},
        {"ws://127.0.0.1", std::nullopt},
    };
    for (const auto& [address, port] : cases) {
        const auto url = parseUrl(address);
        ASSERT_TRUE(url) << address;
        EXPECT_EQ(portOf(*url), port) << address;
    }
}

TEST(Url, ReachesThisMachineOnlyAtTheServicesOwnAddress) {
    // Numeric hosts are understood in their older spellings: 2130706433 is 127 * 2^24 + 1, the
    // loopback address, which 0x7f.1 and 017700000001 give in hexadecimal and octal. An IPv4
    // address mapped into IPv6 counts as this machine but not as the service's own address, so it
    // is refused even at port 8000. Plain http without a port means 80 and misses the service as
    // well.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8000/a?b", true},
        {"HTTP://127.0.0.1:8000", true},
        {"https://results.example/lottery", true},
        {"https://192.0.2.1:8443", true},
        {"https://127.0.0.1.results.example", true},
        {"http://results.example", false},
        {"http://192.0.2.1", false},
        {"https://127.0.0.1:8000", false},
        {"http://127.0.0.1:8001", false},
        {"http://127.0.0.1", false},
        {"http://localhost:8000", false},
        {"http://[::1]:8000", false},
        {"http://[::ffff:127.0.0.1]:8000", false},
        {"http://[::ffff:7f00:1]:8000", false},
        {"http://0.0.0.0:8000", false},
        // The service's own address, written otherwise.
        {"http://127.1:8000", true},
        {"http://2130706433:8000", true},
        {"http://[::ffff:127.0.0.1]:8001", false},
        {"https://127.0.0.1:631", false},
        {"https://127.0.0.2", false},
        {"https://localhost", false},
        {"https://LOCALHOST.:8443", false},
        {"https://printer.localhost", false},
        {"https://[::1]", false},
        {"https://[::]:8443", false},
        {"https://[::ffff:127.0.0.1]", false},
        {"https://[::ffff:0.0.0.0]", false},
        {"https://0.0.0.0", false},
        {"https://0", false},
        {"https://0x7f.1", false},
        {"https://017700000001", false},
        {"ws://127.0.0.1:8000", false},
        {"ftp://127.0.0.1:8000", false},
        // A zone, on any address.
        {"https://[fe80::1%25lo]:8443", false},
        {"https://[::1%25lo]:8000", false},
        {"https://[2001:db8::1%251]", false},
    };
    const auto service = parseUrl("http://127.0.0.1:8000");
    ASSERT_TRUE(service);
    for (const auto& [address, taken] : cases) {
        const auto url = parseUrl(address);
        EXPECT_EQ(url && mayReach(*url, *service), taken) << address;
    }

    // A service elsewhere leaves no address of this machine to reach, and one on a default port
    // is reached with or without its number.
    const auto elsewhere = parseUrl("https://results.example");
    const auto secure = parseUrl("https://localhost");
    ASSERT_TRUE(elsewhere && secure);
    // The service is on another machine, so not even https opens the way to this one.
    for (const char* address : {"http://127.0.0.1:8000", "https://localhost", "http://localhost"}) {
        EXPECT_FALSE(mayReach(*parseUrl(address), *elsewhere)) << address;
    }
    // Port 443 is what https means without a number, so this is the service itself; the path plays
    // no part.
    EXPECT_TRUE(mayReach(*parseUrl("https://localhost:443/policy"), *secure));
    EXPECT_TRUE(mayReach(*parseUrl("https://results.example/a"), *elsewhere));
}

}  // namespace
}  // namespace drawpulse
