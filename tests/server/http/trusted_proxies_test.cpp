/*
 * Checks how the client's address is chosen from the connected peer and the forwarded list, and
 * which address blocks are accepted as trusted. It works on the class alone, without a service.
 */
#include "cloud/http/trusted_proxies.hpp"

#include <gtest/gtest.h>

namespace leap::cloud {
namespace {

TEST(TrustedProxies, NameTheClientOnlyBehindATrustedPeer) {
    TrustedProxies proxies;
    ASSERT_TRUE(proxies.add("10.1.0.0/16"));
    ASSERT_TRUE(proxies.add("fd00::/8"));
    ASSERT_TRUE(proxies.add("192.0.2.1"));
    struct Case {
        const char* peer;
        const char* forwardedFor;
        const char* client;
    };
    const Case cases[] = {
        {"10.1.2.3", "203.0.113.7", "203.0.113.7"},
        {"10.2.0.1", "203.0.113.7", "10.2.0.1"},
        {"192.0.2.1", "203.0.113.7", "203.0.113.7"},
        {"192.0.2.2", "203.0.113.7", "192.0.2.2"},
        {"10.1.2.3", "198.51.100.9, 203.0.113.7, 10.1.9.9", "203.0.113.7"},
        {"fd12::1", "2001:db8::7, fd00::2", "2001:db8::7"},
        {"10.1.2.3", "10.1.0.5, 10.1.0.6", "10.1.0.5"},
        {"10.1.2.3", "198.51.100.9, not-an-address", "10.1.2.3"},
        {"10.1.2.3", "", "10.1.2.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(proxies.clientOf(c.peer, c.forwardedFor), c.client)
            << c.peer << " forwarding " << c.forwardedFor;
    }
}

TEST(TrustedProxies, RefuseBlocksThatAreNotCidr) {
    for (const char* bad :
         {"10.0.0.0/33", "::/129", "10.0.0.0/", "10.0.0/8", "host/8", "", "10.0.0.0/8x"}) {
        EXPECT_FALSE(TrustedProxies().add(bad)) << bad;
    }
    for (const char* good : {"0.0.0.0/0", "::1", "10.0.0.0/8", "2001:db8::/32"}) {
        EXPECT_TRUE(TrustedProxies().add(good)) << good;
    }
}

}  // namespace
}  // namespace leap::cloud
