// The cross families' evaluation passes (flags and counts for a random try)
// and direct-blanking passes (first acceptable code written).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace nl {
namespace {

using test::Blank;
using test::coded;
using test::Puzzle;

void runevaluation(Puzzle& p) {
    const settings_t& s = p.st.settings;
    if (s.inclcrossdiag) p.engine.d2scross();
    if (s.inclscatdiag) p.engine.d2scross2();
    if (s.inclcrossline) p.engine.d2scline();
    if (s.inclscatline) p.engine.d2scline2();
}

std::vector<int> codeswhere(const std::array<int, 25>& flags, int value) {
    std::vector<int> out;
    for (int c = 5; c <= 24; ++c)
        if (flags[c] == value) out.push_back(c);
    return out;
}

TEST(EvaluationPasses, NoBlanksInsideTheSquareOnly) {
    Puzzle p;
    p.families(1, 1, 1, 1);
    p.candidate(3, 3);
    runevaluation(p);
    const patternflags_t& f = p.st.patternflags;
    EXPECT_EQ(codeswhere(f.patternusable, 1), (std::vector<int>{5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(codeswhere(f.patternfailed, 1), (std::vector<int>{11, 12, 13, 21, 22, 23, 24}));
    EXPECT_EQ(f.patternfailed[14], 0);
    EXPECT_EQ(codeswhere(f.patternblanks, 0).size(), 20u);
    EXPECT_EQ(f.bestcount, 0);
    EXPECT_EQ(f.blankcount, 0);
}

TEST(EvaluationPasses, NoBlanksWrapping) {
    Puzzle p;
    p.families(2, 2, 2, 2);
    p.candidate(3, 3);
    runevaluation(p);
    EXPECT_EQ(codeswhere(p.st.patternflags.patternusable, 1).size(), 20u);
    EXPECT_EQ(codeswhere(p.st.patternflags.patternfailed, 1).size(), 0u);
}

// Candidate (3, 3), families at setting 2 unless named; the flags of the
// codes the case names, every other code of the family usable with 0 blanks.
struct EvalCase {
    const char* name;
    std::vector<Blank> blanks;
    int crossdiag, crossline, scatline;
    int bestbefore;
    std::map<int, int> blanksof;  // patternblanks of usable codes (others 0)
    std::vector<int> failed;      // codes unusable and failed
    int bestafter;
};

const EvalCase evalcases[] = {
    {"own marker of code 5 in its cross", {coded(2, 2, 5)}, 2, 0, 0, 0, {{9, 1}}, {5}, 1},
    {"own marker of code 9 in its cross", {coded(1, 1, 9)}, 2, 0, 0, 0, {}, {9}, 0},
    {"two blanks in the X", {coded(2, 2, 1), coded(4, 4, 1)}, 2, 0, 0, 0, {{5, 2}}, {}, 2},
    {"tie at the best count", {coded(4, 4, 1)}, 2, 0, 0, 0, {{5, 1}, {6, 1}}, {}, 1},
    {"lines counted more already", {coded(2, 2, 1), coded(4, 4, 1)}, 2, 0, 0, 3, {}, {}, 3},
    {"dropped count does not carry into the next family",
     {coded(3, 2, 1), coded(3, 1, 19)},
     0,
     2,
     2,
     0,
     {{15, 1}, {20, 1}, {21, 1}, {24, 1}},
     {19},
     1},
};

TEST(EvaluationPasses, CountsFlagsAndBestCount) {
    for (const EvalCase& c : evalcases) {
        SCOPED_TRACE(c.name);
        Puzzle p(5, c.blanks);
        const Grid before = p.st.grids.puzzle;
        p.families(c.crossdiag, 0, c.crossline, c.scatline);
        p.candidate(3, 3);
        p.st.walkstate.pattern = 77;
        patternflags_t& f = p.st.patternflags;
        f.bestcount = c.bestbefore;
        runevaluation(p);

        for (int code = 5; code <= 24; ++code) {
            SCOPED_TRACE("code " + std::to_string(code));
            const bool on = familysetting(p.st.settings, familyof(code)) != 0;
            const bool failed = std::find(c.failed.begin(), c.failed.end(), code) != c.failed.end();
            EXPECT_EQ(f.patternusable[code], on && !failed ? 1 : 0);
            EXPECT_EQ(f.patternfailed[code], failed ? 1 : 0);
            const auto b = c.blanksof.find(code);
            EXPECT_EQ(f.patternblanks[code], b == c.blanksof.end() ? 0 : b->second);
        }
        EXPECT_EQ(f.bestcount, c.bestafter);
        EXPECT_EQ(f.blankcount, 0);
        EXPECT_EQ(p.st.walkstate.pattern, 77);  // the passes use their own codes
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) EXPECT_EQ(p.st.grids.puzzle(x, y), before(x, y));
    }
}

// At setting 1 a cross that does not fit sets its failed flag, except codes
// 9, 14 and 19, which end their pass and keep the flag they had.
TEST(EvaluationPasses, GuardFailuresOfTheLastCodesKeepTheirFlag) {
    for (int preset : {0, 1}) {
        Puzzle p;
        p.families(1, 1, 1, 1);
        p.candidate(1, 1);
        patternflags_t& f = p.st.patternflags;
        for (int code : {9, 14, 19}) f.patternfailed[code] = preset;
        runevaluation(p);
        for (int code : {9, 14, 19}) EXPECT_EQ(f.patternfailed[code], preset) << code;
        // At (1, 1) only the crosses reaching neither left nor up fit.
        EXPECT_EQ(codeswhere(f.patternusable, 1), (std::vector<int>{6, 11}));
        for (int code : {5, 7, 8, 10, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24})
            EXPECT_EQ(f.patternfailed[code], 1) << code;
    }
}

// Direct blanking on candidate (3, 3) unless named, families at setting 2.
struct BlankCase {
    const char* name;
    std::vector<Blank> blanks;
    int x, y;
    int crossdiag, crossline;
    double after;      // puzzle(x, y) after the passes; 0: unchanged
    int patternafter;  // as the last check left it: the last placement it walked
};

// Blanks whose lines hold (3, 3): (4, 4) on x = y refuses 5 and 6, (3, 5) in
// column 3 refuses 6 and 7, (4, 2) on x + y = 6 refuses 5 and 8, (2, 2) on
// x = y refuses 5 and 9.
const Blank refuse56 = coded(4, 4, 4), refuse67 = coded(3, 5, 2), refuse58 = coded(4, 2, 3),
            refuse59 = coded(2, 2, 4);

const BlankCase blankcases[] = {
    {"first code accepted", {}, 3, 3, 2, 0, 1E+204, 5},
    {"only the cross that fits, at setting 1", {}, 1, 1, 1, 0, 1E+205, 6},
    {"the cross that fits refused, at setting 1", {coded(3, 1, 1)}, 1, 1, 1, 0, 0, 1},
    {"at setting 2 the first code wins", {coded(3, 1, 1)}, 1, 1, 2, 0, 1E+204, 5},
    {"5 and 6 refused, 7 accepted", {refuse56}, 3, 3, 2, 0, 1E+206, 7},
    {"all but 9 refused", {refuse56, refuse67, refuse58}, 3, 3, 2, 0, 1E+208, 9},
    {"code 9 holding its own marker is never checked",
     {refuse56, refuse67, refuse58, coded(1, 1, 9)},
     3,
     3,
     2,
     0,
     0,
     3},
    {"a line blank in the cross counts for nothing",
     {refuse56, refuse67, refuse58, coded(1, 1, 1)},
     3,
     3,
     2,
     0,
     1E+208,
     1},
    {"all five refused", {refuse56, refuse67, refuse58, refuse59}, 3, 3, 2, 0, 0, 4},
    {"a later family writes over an earlier one", {}, 3, 3, 2, 2, 1E+214, 15},
};

TEST(BlankingPasses, FirstAcceptableCodeIsWritten) {
    for (const BlankCase& c : blankcases) {
        SCOPED_TRACE(c.name);
        Puzzle p(5, c.blanks);
        const Grid before = p.st.grids.puzzle;
        p.families(c.crossdiag, 0, c.crossline, 0);
        p.candidate(c.x, c.y);
        walkstate_t& w = p.st.walkstate;
        w.cellblanked = 0;
        if (c.crossdiag) p.engine.d1scross();
        if (c.crossline) p.engine.d1scline();

        EXPECT_EQ(p.st.grids.puzzle(c.x, c.y), c.after ? c.after : before(c.x, c.y));
        EXPECT_EQ(w.cellblanked, c.after ? 1 : 0);
        EXPECT_EQ(w.pattern, c.patternafter);
        EXPECT_EQ(w.cellx, c.x);
        EXPECT_EQ(w.celly, c.y);
        // Nothing but the candidate is ever written.
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                const double expect = x == c.x && y == c.y ? p.st.grids.puzzle(x, y) : before(x, y);
                EXPECT_EQ(p.st.grids.puzzle(x, y), expect);
            }
    }
}

TEST(BlankingPasses, NothingAcceptedKeepsTheFlag) {
    Puzzle p(5, {refuse56, refuse67, refuse58, refuse59});
    p.families(2, 0, 0, 0);
    p.candidate(3, 3);
    p.st.walkstate.cellblanked = 1;
    p.engine.d1scross();
    EXPECT_EQ(p.st.walkstate.cellblanked, 1);
    EXPECT_EQ(p.st.grids.puzzle(3, 3), 13);
}

TEST(BlankingPasses, EachFamilyWritesItsOwnMarkers) {
    struct Family {
        void (Engine::*pass)();
        int family;
    } families[] = {
        {&Engine::d1scross, 0}, {&Engine::d1scross2, 1}, {&Engine::d1scline, 2}, {&Engine::d1scline2, 3}};
    for (const Family& f : families) {
        Puzzle p;
        int settings[4] = {0, 0, 0, 0};
        settings[f.family] = 2;
        p.families(settings[0], settings[1], settings[2], settings[3]);
        p.candidate(2, 4);
        (p.engine.*f.pass)();
        EXPECT_EQ(markercode(p.st.grids.puzzle(2, 4)), familyfirst(f.family));
    }
}

}  // namespace
}  // namespace nl
