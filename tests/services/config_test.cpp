/*
 * These tests pin down how settings text becomes a `Config` and how remote values become integers.
 * Text goes through `LoadWith` into a config.json in a fresh folder, and `LoadConfig` answers with
 * the merged settings or throws. The last test needs no file: it builds `RemoteValue` objects
 * straight from text.
 */
#include "services/config.h"

#include <fstream>

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

// The unnamed stream is destroyed at the end of its own statement, so the text is flushed and
// closed before `LoadConfig` reads the folder.
Config LoadWith(const std::string& text) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "config.json") << text;
    return LoadConfig(folder.path);
}

TEST(Config, TheUsersFileIsMergedKeyByKeyOverTheShippedOne) {
    const Config config = LoadWith(R"({"ads": {"fill": false, "units": {"mrec": ""}},
        "remote": {"status": "throttled", "values": {"a": 2.5, "b": true, "c": "text"}},
        "device": {"memory": 1024, "battery": 0.5, "online": null}})");

    EXPECT_FALSE(config.ads.fill);
    // `display` and the banner unit are absent from the text, so they must come from the shipped
    // file even though their siblings are overridden. An empty string counts as a given value and
    // replaces the shipped `mrec`.
    EXPECT_TRUE(config.ads.display);
    EXPECT_EQ(config.ads.units.mrec, "");
    EXPECT_EQ(config.ads.units.banner.size(), 16u);
    EXPECT_EQ(config.remote.status, RemoteAnswer::Throttled);
    EXPECT_EQ(config.remote.values.at("a").AsDouble(), 2.5);
    EXPECT_TRUE(config.remote.values.at("b").AsBoolean());
    EXPECT_EQ(config.remote.values.at("c").text, "text");
    EXPECT_EQ(config.device.memory, 1024);
    EXPECT_EQ(config.device.battery, 0.5f);
    // An explicit null is accepted for `online` and leaves the optional without a value.
    EXPECT_FALSE(config.device.online.has_value());
}

TEST(Config, ThePrivacyAddressIsAShippedPageOrAsGiven) {
    EXPECT_TRUE(Trace::Matches("file:///*/data/privacy.html", LoadWith("{}").privacyPolicyUrl));
    EXPECT_TRUE(
        Trace::Matches("file:///*/my%20page.html", LoadWith(R"({"privacyPolicy": "my page.html"})").privacyPolicyUrl));
    EXPECT_EQ(LoadWith(R"({"privacyPolicy": "https://example.org/a"})").privacyPolicyUrl, "https://example.org/a");
    EXPECT_EQ(LoadWith(R"({"privacyPolicy": ""})").privacyPolicyUrl, "");
}

TEST(Config, ABadFileIsRefusedInOneLineWithItsNameTheKeyAndTheReason) {
    // Nesting this deep could exhaust the stack of a reader that recurses once a level. It must
    // end as an ordinary complaint about the key that holds it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is not valid JSON*"},
        {"{\"ads\": {\n", "it is not valid JSON*"},
        {"[]", "it must hold a JSON object."},
        {R"({"ads": 3})", R"("ads" must be an object.)"},
        {R"({"ads": {"fil": true}})", R"("ads.fil" is not a setting.)"},
        {R"({"two\nlines": 1})", R"("two\nlines" is not a setting.)"},
        {R"({"ads": {"fill": "no"}})", R"("ads.fill" must be true or false.)"},
        {R"({"ads": {"latency": -1}})", R"("ads.latency" must be a number from 0 *)"},
        {R"({"ads": {"latency": 1e999}})", "it holds a number that is too large."},
        {R"({"remote": {"status": "ok"}})", R"("remote.status" must be success, *)"},
        {R"({"remote": {"values": {"a": )" + deep + "}}}", R"("remote.values.a" must be a number, *)"},
        {R"({"device": {"memory": 4294967296}})", R"("device.memory" must be a whole number *)"},
        {R"({"device": {"battery": 50}})", R"("device.battery" must be a number from 0 to 1.)"},
    };
    // `message` stays empty when nothing is thrown, so a bad file that is accepted fails the match
    // too.
    for (const auto& [text, reason] : cases) {
        std::string message;
        try {
            LoadWith(text);
        } catch (const std::exception& error) {
            message = error.what();
        }
        EXPECT_TRUE(Trace::Matches(std::string("*/config.json: ") + reason, message)) << reason << " / " << message;
        // The key with an escaped line break is the hard case: it must be printed escaped again,
        // or the message would span two lines.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(RemoteValue, AnIntegerIsTruncatedTowardZeroAndMustFit32Bits) {
    EXPECT_EQ(RemoteValue{"2.9"}.AsInt(), 2);
    EXPECT_EQ(RemoteValue{"-2.9"}.AsInt(), -2);
    // Truncation comes before the range check: 2147483647.5 drops to the largest 32-bit integer
    // and passes, while 2147483648 is one too many.
    EXPECT_EQ(RemoteValue{"2147483647.5"}.AsInt(), 2147483647);
    for (const char* text : {"2147483648", "-2147483649", "1e999", "nan", "inf", "", "12 apples", "true"}) {
        EXPECT_ANY_THROW(RemoteValue{text}.AsInt()) << text;
    }
}

}  // namespace
}  // namespace halvex
