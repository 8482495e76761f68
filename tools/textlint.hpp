#pragma once
// Checks stored prose pages the way the renderer will lay them out: every
// page must fit its area, and every line that wraps by itself must wrap
// between words or after a hyphen.

#include <span>
#include <string>
#include <vector>

#include "engine/text/prose.hpp"

namespace nubelia {

struct LintProblem {
    std::string page;
    int line;    // 1-based line of the laid-out page
    int column;  // 1-based cell
    std::string message;
};

std::vector<LintProblem> LintPage(const ProsePage& page);
std::vector<LintProblem> LintPages(std::span<const ProsePage> pages);
std::string Describe(const LintProblem& problem);

}  // namespace nubelia
