#include <gtest/gtest.h>

#include <vector>

#include "engine/console/options.hpp"

namespace nubelia {
namespace {

OptionsResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "prog");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, DefaultsWithoutArguments) {
    const auto r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.colours, 16);
    EXPECT_EQ(r.options.scale, 3);
    EXPECT_EQ(r.options.speed, 1);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.keyGap, 0.5);
    EXPECT_EQ(r.options.maxTime, 3600);
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
    const auto r = Parse({"--colours", "4", "--scale=5", "--fullscreen", "--mute", "--speed", "2.5", "--seed=42",
                          "--data-dir", "/d", "--headless", "--keys", "a b", "--key-gap=0.1", "--frames", "/f",
                          "--trace=/t", "--max-time", "60"});
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_EQ(o.colours, 4);
    EXPECT_EQ(o.scale, 5);
    EXPECT_TRUE(o.fullscreen && o.mute && o.headless);
    EXPECT_EQ(o.speed, 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.keys, "a b");
    EXPECT_EQ(o.keyGap, 0.1);
    EXPECT_EQ(o.framesDir, "/f");
    EXPECT_EQ(o.traceFile, "/t");
    EXPECT_EQ(o.maxTime, 60);
    EXPECT_TRUE(Parse({"--speed", "max"}).options.speedMax);
    EXPECT_EQ(Parse({"--keys-file", "k.txt"}).options.keysFile, "k.txt");
    EXPECT_EQ(Parse({"--screen", "12"}).options.screen, 12);
}

TEST(Options, RefusesWhatItCannotUse) {
    const std::vector<std::vector<const char*>> bad{
        {"--colours", "8"}, {"--scale", "0"}, {"--scale", "x"}, {"--speed", "-1"}, {"--speed", "fast"},
        {"--seed", "-3"},   {"--key-gap"},    {"--max-time", "0"}, {"--bogus"},    {"--window", "1,2,3"},
        {"--headless=1"},   {"stray"},          {"--screen", "0"},  {"--screen", "x"},
    };
    for (const auto& args : bad) {
        const auto r = Parse(args);
        EXPECT_NE(r.error, "") << args[0];
    }
}

TEST(Options, UserArgumentsReadBackToTheSameChoices) {
    const auto r = Parse({"--colours", "4", "--scale", "2", "--fullscreen", "--mute", "--speed", "0.75", "--seed",
                          "9", "--data-dir", "dir with space", "--headless", "--key-gap", "0.25", "--frames", "fr",
                          "--trace", "tr", "--max-time", "100", "--keys", "not passed on by itself"});
    ASSERT_EQ(r.error, "");
    std::vector<std::string> args = UserArguments(r.options);
    std::vector<const char*> argv{"next"};
    for (const auto& a : args) argv.push_back(a.c_str());
    const auto again = ParseOptions(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(again.error, "");
    const Options& a = again.options;
    const Options& o = r.options;
    EXPECT_EQ(a.colours, o.colours);
    EXPECT_EQ(a.scale, o.scale);
    EXPECT_EQ(a.fullscreen, o.fullscreen);
    EXPECT_EQ(a.mute, o.mute);
    EXPECT_EQ(a.speed, o.speed);
    EXPECT_EQ(a.seed, o.seed);
    EXPECT_EQ(a.dataDir, o.dataDir);
    EXPECT_EQ(a.headless, o.headless);
    EXPECT_EQ(a.keyGap, o.keyGap);
    EXPECT_EQ(a.framesDir, o.framesDir);
    EXPECT_EQ(a.traceFile, o.traceFile);
    EXPECT_EQ(a.maxTime, o.maxTime);
    EXPECT_EQ(a.keys, "");  // the keys left are the backend's to pass on
}

}  // namespace
}  // namespace nubelia
