/*
 * Joins a table of one-line scripts into a single text, parses it once and compares the resulting
 * commands with the rows by index. A row names just the fields its line sets, and the defaults in
 * the expectation struct stand for the others, so a value the parser leaves in a compared field it
 * should not touch also fails. Each row must therefore yield exactly one command, and its expected
 * line number is worked out from its index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script.h"

namespace {

using Op = Script::Op;

// A command's fields but its line (which comes from the row's place in the script), with the language's
// defaults: `until` waits 60 s and `drag` takes 0.5 s unless the line says otherwise.
struct Want {
    // The rows use designated initialisers, which C++20 accepts only in declaration order, so
    // moving a field here can stop the table from compiling.
    Op op = Op::Wait;
    std::vector<std::string> words{};
    double number = 0;
    double number2 = 0;
    bool hasPoint = false;
    double within = 60;
    double over = 0.5;
    bool flag = false;
};

struct Row {
    const char* text;
    Want want;
};

// Every verb and every form of it, each line checked field by field.
const Row kRows[] = {
    {"wait 1.5 # a comment", {.op = Op::Wait, .number = 1.5}},
    {"until scene 7 within 10", {.op = Op::UntilScene, .number = 7, .within = 10}},
    {"until scene 3", {.op = Op::UntilScene, .number = 3, .within = 60}},
    {"until active Hand", {.op = Op::UntilActive, .words = {"Hand"}, .within = 60}},
    {"until visible Thief within 9", {.op = Op::UntilVisible, .words = {"Thief"}, .within = 9}},
    {"tap play|forLevel", {.op = Op::Tap, .words = {"play|forLevel"}}},
    {"tap 100 200.5", {.op = Op::Tap, .number = 100, .number2 = 200.5, .hasPoint = true}},
    {"press Gas", {.op = Op::Press, .words = {"Gas"}}},
    {"release Brake", {.op = Op::Release, .words = {"Brake"}}},
    {"drag A to B over 2", {.op = Op::Drag, .words = {"A", "B"}, .over = 2}},
    {"drag A to B", {.op = Op::Drag, .words = {"A", "B"}, .over = 0.5}},
    {"key left down", {.op = Op::Key, .words = {"left"}, .flag = true}},
    {"key right up", {.op = Op::Key, .words = {"right"}, .flag = false}},
    {"set pref Volume -3", {.op = Op::SetPref, .words = {"Volume"}, .number = -3}},
    {"expect scene 12", {.op = Op::ExpectScene, .number = 12}},
    {"expect pref Coins 1000", {.op = Op::ExpectPref, .words = {"Coins"}, .number = 1000}},
    {"expect state loading 18", {.op = Op::ExpectState, .words = {"loading", "18"}}},
    {"expect active Hand yes", {.op = Op::ExpectActive, .words = {"Hand"}, .flag = true}},
    {"expect active Hand no", {.op = Op::ExpectActive, .words = {"Hand"}, .flag = false}},
    {"expect event Mode_Selection x", {.op = Op::ExpectEvent, .words = {"Mode_Selection", "x"}}},
    {"expect event \"Car Drive\" a b", {.op = Op::ExpectEvent, .words = {"Car Drive", "a", "b"}}},
    {"screenshot a.png", {.op = Op::Screenshot, .words = {"a.png"}}},
    {"dump d.jsonl", {.op = Op::Dump, .words = {"d.jsonl"}}},
    {"memory", {.op = Op::Memory, .words = {"memory"}}},
    {"memory after_the_fire", {.op = Op::Memory, .words = {"after_the_fire"}}},
};

TEST(ScriptParse, EachVerbParsesToItsCommandWithEveryField) {
    // A comment line and a blank line first, and a blank line between rows: line numbers count them.
    std::string text = "# a script\n\n";
    // The first newline ends the row, and with it any # comment; the second adds the blank line.
    for (const Row& r : kRows) text += std::string(r.text) + "\n\n";
    std::string error;
    auto script = Script::parse(text, error);
    ASSERT_TRUE(script) << error;
    // Must stop the test on a mismatch, since the loop below indexes the commands by row number.
    ASSERT_EQ(script->commands().size(), std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Script::Command& got = script->commands()[i];
        const Want& want = kRows[i].want;
        SCOPED_TRACE(kRows[i].text);
        EXPECT_EQ(got.op, want.op);
        EXPECT_EQ(got.line, static_cast<int>(3 + 2 * i));
        EXPECT_EQ(got.words, want.words);
        // Exact comparison works because the numbers in the table, such as 1.5 and 200.5, have
        // exact binary forms.
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.number2, want.number2);
        EXPECT_EQ(got.hasPoint, want.hasPoint);
        EXPECT_EQ(got.within, want.within);
        EXPECT_EQ(got.over, want.over);
        EXPECT_EQ(got.flag, want.flag);
    }
}

}  // namespace
