#pragma once
// The teacher's keys: how a teacher goes straight through each program of
// the series — continue at every prompt, the first choice at every
// question, a sample entry for every typed question — written once per
// program, for its handout and for the tests that run every program.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nubelia {

struct TeacherKeys {
    std::string_view program;
    std::string_view title;  // in the series' notation
    // Tokens separated by blanks, as in a key script, and two more:
    // "TEXT" types a sample entry and ends it with Enter, KEY*N presses
    // KEY N times. The last keys are ones the last screen ignores, so that
    // a run that comes to rest shows it went all the way.
    std::string_view keys;
};

// One row a program; each lesson adds its row as it arrives.
std::span<const TeacherKeys> TeacherKeyTable();
const TeacherKeys* FindTeacherKeys(std::string_view program);

struct TeacherScript {
    std::string keyScript;     // for --keys
    // One entry a key: whether it types a character of a sample entry.
    // The frame before such a key shows an entry half typed.
    std::vector<bool> typing;
    std::vector<std::string> entries;  // the sample entries, as typed
    std::string error;
};
TeacherScript ExpandTeacherKeys(std::string_view keys);

}  // namespace nubelia
