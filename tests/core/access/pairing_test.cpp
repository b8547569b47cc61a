#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/platform/crypto.h"
#include "core/access/pairing.h"

using namespace std::chrono_literals;

TEST(Crypto, KnownAnswersAndFreshRandomBits)
{
    // FIPS 180-2 and RFC 4648 test vectors.
    EXPECT_EQ(hex(std::string_view(reinterpret_cast<const char*>(sha256("abc").data()), 32)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::pair<std::string, std::string> base32_cases[] = {
        {"", ""}, {"f", "MY"}, {"fo", "MZXQ"}, {"foo", "MZXW6"}, {"foob", "MZXW6YQ"}, {"fooba", "MZXW6YTB"},
        {"foobar", "MZXW6YTBOI"}};
    for (const auto& [bytes, text] : base32_cases)
        EXPECT_EQ(base32(bytes), text) << bytes;

    EXPECT_EQ(random_bytes(16).size(), 16u);
    EXPECT_NE(random_bytes(16), random_bytes(16));
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const auto value = random_below(10);
        ASSERT_LT(value, 10u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10u);

    EXPECT_TRUE(equal_in_constant_time("123456", "123456"));
    EXPECT_FALSE(equal_in_constant_time("123456", "123457"));
    EXPECT_FALSE(equal_in_constant_time("123456", "12345"));
}

TEST(Pairing, TokenIs128BitsInBase32AndARenewedOneShutsTheOldOut)
{
    Pairing pairing;
    const std::string token = pairing.token();
    EXPECT_EQ(token.size(), 26u);
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"), std::string::npos);
    EXPECT_TRUE(pairing.token_matches(token));
    EXPECT_FALSE(pairing.token_matches(token.substr(1)));
    pairing.renew_token();
    EXPECT_FALSE(pairing.token_matches(token));
    EXPECT_TRUE(pairing.token_matches(pairing.token()));
}

TEST(Pairing, ACodeLastsTenMinutesAndIsUsedOnce)
{
    const auto start = Pairing::Clock::time_point{} + 1h;
    Pairing pairing(start);
    const std::string code = pairing.code(start);
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(pairing.code(start + 9min), code);
    const std::string next = pairing.code(start + 10min);
    EXPECT_NE(next, code);

    EXPECT_EQ(pairing.try_code("10.0.0.2", next, start + 11min).verdict, Pairing::Verdict::accepted);
    const std::string after_use = pairing.code(start + 11min);
    EXPECT_NE(after_use, next);
    EXPECT_EQ(pairing.try_code("10.0.0.3", next, start + 11min).verdict, Pairing::Verdict::wrong);
}

TEST(Pairing, TheSixthWrongTryFromOneAddressWaitsAndARightCodeWorksAfterTheWait)
{
    const auto start = Pairing::Clock::time_point{} + 1h;
    Pairing pairing(start);
    const std::string code = pairing.code(start);
    const std::string wrong = code == "000000" ? "111111" : "000000";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pairing.try_code("10.0.0.9", wrong, start + std::chrono::seconds(i)).verdict, Pairing::Verdict::wrong);

    const auto sixth = pairing.try_code("10.0.0.9", code, start + 1min);
    EXPECT_EQ(sixth.verdict, Pairing::Verdict::too_many) << "even the right code waits";
    EXPECT_EQ(sixth.retry_after, 9min);
    EXPECT_EQ(pairing.try_code("10.0.0.10", wrong, start + 1min).verdict, Pairing::Verdict::wrong)
        << "other addresses are not held up";

    // Until the first wrong try is ten minutes old; then the code shown then works, once.
    EXPECT_EQ(pairing.try_code("10.0.0.9", pairing.code(start + 9min), start + 9min + 59s).verdict,
              Pairing::Verdict::too_many);
    const std::string current = pairing.code(start + 10min);
    EXPECT_EQ(pairing.try_code("10.0.0.9", current, start + 10min).verdict, Pairing::Verdict::accepted);
    EXPECT_NE(pairing.code(start + 10min), current);
}

TEST(Pairing, TwentyWrongTriesFromTwentyAddressesRetireTheCode)
{
    const auto start = Pairing::Clock::time_point{} + 1h;
    Pairing pairing(start);
    const std::string code = pairing.code(start);
    const std::string wrong = code == "000000" ? "111111" : "000000";
    EXPECT_FALSE(pairing.last_guessing());
    for (int i = 0; i < 19; ++i)
        pairing.try_code("10.0.1." + std::to_string(i), wrong, start + 1s);
    EXPECT_EQ(pairing.code(start + 1s), code);
    EXPECT_FALSE(pairing.last_guessing());

    pairing.try_code("10.0.1.19", wrong, start + 2s);
    EXPECT_NE(pairing.code(start + 2s), code) << "retired";
    EXPECT_EQ(pairing.last_guessing(), start + 2s);
    EXPECT_EQ(pairing.try_code("10.0.2.1", code, start + 3s).verdict, Pairing::Verdict::wrong)
        << "the retired code lets nobody in";
}
