// Digest authentication: request-digests against known answers, challenges
// as servers write them, and the serving side's check.
#include "sip/SipDigest.h"
#include <gtest/gtest.h>

using namespace Pavo;

TEST(SipDigest, ResponsesMatchKnownAnswers)
{
    struct Case {
        const char *user, *realm, *password, *nonce, *method, *uri, *qop, *nc, *cnonce, *algorithm, *expected;
    } cases[] = {
        // The worked example of RFC 2617 section 3.5.
        {"Mufasa", "testrealm@host.com", "Circle Of Life", "dcd98b7102dd2f0e8b11d0f600bfb0c093", "GET",
         "/dir/index.html", "auth", "00000001", "0a4f113b", "", "6629fae49393a05397450978507c4ef1"},
        // Without qop: MD5(HA1:nonce:HA2).
        {"alice", "calls", "s3cret", "n1", "REGISTER", "sip:127.0.0.1:5060", "", "", "", "MD5",
         "cd75cc9bea9caec4efc276f275401a79"},
        // MD5-sess: HA1 = MD5(MD5(user:realm:password):nonce:cnonce).
        {"alice", "calls", "s3cret", "n1", "REGISTER", "sip:127.0.0.1:5060", "auth", "00000001", "c1", "MD5-sess",
         "dbce1bf8b6a894404ae30b8b596588fa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SipDigest::Response(c.user, c.realm, c.password, c.nonce, c.method, c.uri, c.qop, c.nc, c.cnonce,
                                      c.algorithm),
                  c.expected)
            << c.user << " " << c.algorithm;
}

TEST(SipDigest, ChallengesAreReadOrRefused)
{
    struct Case {
        const char* value;
        bool ok;
        const char *realm, *nonce, *qop, *opaque;
        bool stale;
    } cases[] = {
        {"Digest realm=\"calls\", nonce=\"abc\"", true, "calls", "abc", "", "", false},
        {"Digest realm=\"calls\", nonce=\"abc\", qop=\"auth,auth-int\", opaque=\"op\", algorithm=MD5", true, "calls",
         "abc", "auth", "op", false},
        {"Digest realm=\"a b\", nonce=\"n\", stale=TRUE", true, "a b", "n", "", "", true},
        {"Digest realm=\"calls\", nonce=\"abc\", qop=\"auth-int\"", false, "", "", "", "", false},
        {"Digest realm=\"calls\", nonce=\"abc\", algorithm=SHA-256", false, "", "", "", "", false},
        {"Basic realm=\"calls\"", false, "", "", "", "", false},
        {"Digest nonce=\"abc\"", false, "", "", "", "", false},
        {"Digest realm=\"calls\",\r\n nonce=\"abc\"", false, "", "", "", "", false},
        {"", false, "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SipChallenge got;
        ASSERT_EQ(SipDigest::ParseChallenge(c.value, &got), c.ok) << c.value;
        if (!c.ok)
            continue;
        EXPECT_EQ(got.realm, c.realm);
        EXPECT_EQ(got.nonce, c.nonce);
        EXPECT_EQ(got.qop, c.qop);
        EXPECT_EQ(got.opaque, c.opaque);
        EXPECT_EQ(got.stale, c.stale);
    }
}

TEST(SipDigest, CredentialsCarryTheChallengeAndPassTheServersCheck)
{
    SipChallenge c;
    ASSERT_TRUE(SipDigest::ParseChallenge("Digest realm=\"calls\", nonce=\"n7\", qop=\"auth\", opaque=\"o\"", &c));
    std::string value = SipDigest::Credentials(c, "alice", "s3cret", "INVITE", "sip:G1@127.0.0.1", "c9");
    std::string expected = SipDigest::Response("alice", "calls", "s3cret", "n7", "INVITE", "sip:G1@127.0.0.1", "auth",
                                               "00000001", "c9", "");
    for (const std::string& part :
         {std::string("Digest "), std::string("username=\"alice\""), std::string("realm=\"calls\""),
          std::string("nonce=\"n7\""), std::string("uri=\"sip:G1@127.0.0.1\""), "response=\"" + expected + "\"",
          std::string("qop=auth"), std::string("nc=00000001"), std::string("cnonce=\"c9\""),
          std::string("opaque=\"o\"")})
        EXPECT_NE(value.find(part), std::string::npos) << part << " in " << value;
    EXPECT_EQ(value.find("s3cret"), std::string::npos);

    std::string nonce;
    EXPECT_TRUE(SipDigest::Verify(value, "INVITE", "calls", "alice", "s3cret", &nonce));
    EXPECT_EQ(nonce, "n7");
    EXPECT_FALSE(SipDigest::Verify(value, "INVITE", "calls", "alice", "other", nullptr));
    EXPECT_FALSE(SipDigest::Verify(value, "REGISTER", "calls", "alice", "s3cret", nullptr));
    EXPECT_FALSE(SipDigest::Verify(value, "INVITE", "calls", "bob", "s3cret", nullptr));
    EXPECT_FALSE(SipDigest::Verify(value, "INVITE", "elsewhere", "alice", "s3cret", nullptr));
    EXPECT_FALSE(SipDigest::Verify("", "INVITE", "calls", "alice", "s3cret", nullptr));
    EXPECT_FALSE(SipDigest::Verify("Digest username=\"alice\"", "INVITE", "calls", "alice", "s3cret", nullptr));
}

TEST(SipDigest, HandWrittenAuthorizationOfTheWorkedExamplePasses)
{
    const std::string value = "Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
                              "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", qop=auth, "
                              "nc=00000001, cnonce=\"0a4f113b\", response=\"6629fae49393a05397450978507c4ef1\", "
                              "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"";
    EXPECT_TRUE(SipDigest::Verify(value, "GET", "testrealm@host.com", "Mufasa", "Circle Of Life", nullptr));
    EXPECT_FALSE(SipDigest::Verify(value, "GET", "testrealm@host.com", "Mufasa", "Circle of Life", nullptr));
}
