// The cell filler: partner on a line, random free value, and what it writes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "batch/cellfiller.h"
#include "platform/nullforms.h"

namespace {

struct RecordingForms : nl::NullForms {
    int draws = 0;
    std::vector<std::string> texts;
    double rnd() override {
        ++draws;
        return NullForms::rnd();
    }
    void print(const std::string& t) override {
        texts.push_back(t);
        NullForms::print(t);
    }
};

class CellFillerTest : public testing::Test {
protected:
    void SetUp() override { prepare(5, 1); }
    void prepare(int n, int low) {
        st.settings.sqrsize = n;
        st.fitorder();
        st.grids.square.fill(nl::emptymark);
        st.buildstate.lowvalue = low;
        st.buildstate.valuecount = 0;
        std::fill(st.buildstate.valuelist.begin(), st.buildstate.valuelist.end(), 0);
    }
    void list(std::vector<int> values) {
        for (int v : values) st.buildstate.valuelist[++st.buildstate.valuecount] = v;
    }
    double attach(int x, int y) {
        st.walkstate.walkx = x;
        st.walkstate.walky = y;
        nl::CellFiller(st, forms).attach();
        return st.grids.square(x, y);
    }
    nl::State st;
    RecordingForms forms;
};

// One partner on one line through (5, 1), reached across the edge.
TEST_F(CellFillerTest, PartnerOnEachLineGetsItsComplement) {
    struct Case {
        int px, py;
        const char* line;
    };
    const Case cases[] = {{1, 1, "row"}, {5, 2, "column"}, {1, 5, "diagonal up"}, {1, 2, "diagonal down"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        prepare(5, 1);
        st.grids.square(c.px, c.py) = 2;
        EXPECT_EQ(attach(5, 1), 4);  // partners of 1..5 sum to 6
        EXPECT_EQ(st.worklists.queuescan, 1);
        EXPECT_EQ(st.buildstate.valuecount, 0);
        EXPECT_EQ(forms.draws, 0);
    }
}

TEST_F(CellFillerTest, RowIsWalkedFirstAndItsFirstPartnerDecides) {
    st.grids.square(3, 1) = 4;  // column
    st.grids.square(1, 3) = 5;  // row, visited after (4, 3) and (5, 3)
    st.grids.square(2, 3) = 3;  // row, visited last
    EXPECT_EQ(attach(3, 3), 1);
    EXPECT_EQ(st.worklists.queuescan, 1);
}

TEST_F(CellFillerTest, PartnersStayInsideTheRange) {
    // L = 10, n = 5: the range 10..14 pairs 10 with 14, 12 with itself.
    for (int a = 10; a <= 14; ++a) {
        prepare(5, 10);
        st.grids.square(2, 3) = a;
        EXPECT_EQ(attach(3, 3), 24 - a);
    }
}

// Empty cells and values outside 1..5 are no partners: the value is drawn.
TEST_F(CellFillerTest, EmptyAndOutOfRangeValuesAreNoPartners) {
    st.grids.square(1, 3) = 0;
    st.grids.square(3, 5) = 6;
    st.grids.square(4, 2) = -1;
    st.grids.square(2, 2) = 7;
    const double v = attach(3, 3);
    EXPECT_EQ(st.worklists.queuescan, 0);
    EXPECT_EQ(forms.draws, 1);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 5);
}

// With 2 and 4 listed, only 1, 3 and 5 are drawn, each with its partner listed.
TEST_F(CellFillerTest, RandomValueComesFromTheFreeValues) {
    std::set<int> seen;
    for (int seed = 1; seed <= 60; ++seed) {
        prepare(5, 1);
        list({2, 4});
        forms.randomize(seed);
        forms.draws = 0;
        const double v = attach(2, 2);
        seen.insert(static_cast<int>(v));
        EXPECT_EQ(forms.draws, 1);
        EXPECT_EQ(st.buildstate.valuecount, 4);
        EXPECT_EQ(st.buildstate.valuelist[3], v);
        EXPECT_EQ(st.buildstate.valuelist[4], 6 - v);
        EXPECT_EQ(st.walkstate.pickcode, v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));
}

// One free value left: one draw finds it, however the draw falls.
TEST_F(CellFillerTest, LastFreeValueIsFoundInOneDraw) {
    for (int seed = 1; seed <= 20; ++seed) {
        prepare(5, 10);
        list({10, 11, 13, 14});
        forms.randomize(seed);
        forms.draws = 0;
        EXPECT_EQ(attach(4, 1), 12);
        EXPECT_EQ(forms.draws, 1);
        EXPECT_EQ(st.buildstate.valuelist[5], 12);
        EXPECT_EQ(st.buildstate.valuelist[6], 12);
    }
}

// Nothing left to draw: the call ends and changes nothing.
TEST_F(CellFillerTest, EveryValueListedLeavesTheCellAlone) {
    list({1, 2, 3, 4, 5});
    EXPECT_EQ(attach(2, 4), nl::emptymark);
    EXPECT_EQ(st.worklists.queuescan, 0);
    EXPECT_EQ(st.buildstate.valuecount, 5);
    EXPECT_EQ(forms.draws, 0);
    EXPECT_TRUE(forms.texts.empty());
}

TEST_F(CellFillerTest, DrawsTheValueAsText) {
    st.grids.square(1, 1) = 2;
    attach(3, 1);
    prepare(5, -3);  // range -3..1, partners sum to -2
    st.grids.square(1, 1) = 1;
    attach(3, 1);
    prepare(5, -2);  // range -2..2, 0 its own partner
    st.grids.square(1, 1) = 0;
    attach(3, 1);
    EXPECT_EQ(forms.texts, (std::vector<std::string>{" 4 ", "-3 ", " 0 "}));
    EXPECT_EQ(forms.textX(), 0);
}

// Appending past the list's start-up end grows it instead of writing past it.
TEST_F(CellFillerTest, LongListGrowsForTheLargestOrder) {
    prepare(101, 1);
    st.buildstate.valuecount = 999;
    const double v = attach(50, 50);
    EXPECT_EQ(st.buildstate.valuecount, 1001);
    ASSERT_GE(st.buildstate.valuelist.size(), 1002u);
    EXPECT_EQ(st.buildstate.valuelist[1000], v);
    EXPECT_EQ(st.buildstate.valuelist[1001], 102 - v);
}

}  // namespace
