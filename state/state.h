#pragma once
// The records the window owns, one instance each, gathered in State.
// Procedures elsewhere take no arguments: they read and write these members.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nl {

// An empty cell of `square` while it is being built.
inline constexpr double emptymark = 1E+200;

// The largest order a square is built, drawn or printed at. The count labels
// give up from it on; above it the batch is off and nothing is set up.
inline constexpr int largestorder = 101;

// A square grid of doubles indexed (x, y), both from 0; grows with the order
// so that no reachable order indexes past its end.
class Grid {
public:
    Grid() { fit(103); }
    // Make indexes 0..last valid in both directions; never shrinks.
    void fit(size_t last) {
        const size_t dim = std::max<size_t>(last + 1, 104);
        if (dim <= static_cast<size_t>(dim_)) return;
        std::vector<double> bigger(dim * dim, 0.0);
        for (int y = 0; y < dim_; ++y)
            for (int x = 0; x < dim_; ++x) bigger[y * dim + x] = at(x, y);
        cells_.swap(bigger);
        dim_ = static_cast<int>(dim);
    }
    int dim() const { return dim_; }
    double& operator()(int x, int y) { return cells_[static_cast<size_t>(y) * dim_ + x]; }
    double operator()(int x, int y) const { return cells_[static_cast<size_t>(y) * dim_ + x]; }
    void fill(double v) { std::fill(cells_.begin(), cells_.end(), v); }

private:
    double at(int x, int y) const { return cells_[static_cast<size_t>(y) * dim_ + x]; }
    int dim_ = 0;
    std::vector<double> cells_;
};

// A list indexed from 0 that grows on demand (never shrinks).
template <typename T>
void fitlist(std::vector<T>& list, size_t entries) {
    if (list.size() < entries) list.resize(entries, T{});
}

struct settings_t {
    int sqrsize = 0;
    double startnum = 0, distance = 0;
    double blanks = 0;
    int level = 0;
    int inclmain = 0, incldiags = 0;
    int inclcrossdiag = 0, inclscatdiag = 0, inclcrossline = 0, inclscatline = 0;
    int printmode = 0;
    double printcount = 0;
    int markanswers = 0;
};

struct grids_t {
    Grid square, puzzle;
};

struct buildstate_t {
    std::vector<int> pathx = std::vector<int>(1001), pathy = std::vector<int>(1001),
                     valuelist = std::vector<int>(1001);
    int pathstep = 0, direction = 0, prevdirection = 0, digit = 0, scanindex = 0;
    int rowsearch = 0, lowvalue = 0, valuecount = 0;
};

struct walkstate_t {
    int walkx = 0, walky = 0, cellx = 0, celly = 0;
    int anchorx = 0, anchory = 0, anchorpattern = 0, linex = 0, liney = 0;
    int pattern = 0, walkstep = 0, checkstep = 0, pickcode = 0, holdx = 0, holdy = 0;
    int patternok = 0, cellblanked = 0;
};

struct patternflags_t {
    // Indexed by placement code 1..24 (entry 0 unused).
    std::array<int, 25> patternusable{}, patternfailed{}, patternblanks{};
    int blankcount = 0, bestcount = 0;
};

struct worklists_t {
    std::vector<int> queuex = std::vector<int>(10001), queuey = std::vector<int>(10001);
    std::vector<int16_t> queuecode = std::vector<int16_t>(10001);
    int queuelen = 0, queuescan = 0, queuehead = 0, checkstage = 0, origx = 0, origy = 0;
};

struct layout_t {
    int pagewidth = 0, pageheight = 0;
    int originx = 0, originy = 0;
    int cellchars = 0, cellwidth = 0;
    int partcols = 0, partrows = 0, partcol = 0, partrow = 0;
    int16_t entrylength = 0;
    int answerchars = 0;  // the longest text of any number of the run (the entry box takes 2 more)
    int showanswers = 0;
    int penx = 0, peny = 0, partx = 0, party = 0, savecols = 0, saverows = 0;
    int fits = 0;  // set by every fitcheck: 1 when the square fits the drawing limits
};

struct practicestate_t {
    int request = 0;
    int squaresdone = 0, rightcount = 0, wrongcount = 0, blanksleft = 0, placecount = 0, trycount = 0;
    int practiceon = 0;
    int selcol = 0, selrow = 0, selleft = 0, seltop = 0;
    int saveprintmode = 0;
    double basestart = 0;
};

struct textvalues_t {
    std::string magictotal;
    // What showtotals leaves for the labels "Magic Total" and "Last number".
    std::string totalcaption, lastcaption;
};

struct sizecalc_t {
    double factsquare = 0, factcount = 0, trialdiv = 0, sizeentry = 0;
};

struct State {
    settings_t settings;
    grids_t grids;
    buildstate_t buildstate;
    walkstate_t walkstate;
    patternflags_t patternflags;
    worklists_t worklists;
    layout_t layout;
    practicestate_t practicestate;
    textvalues_t textvalues;
    sizecalc_t sizecalc;

    // Size the grids and lists for the order in force (sqrsize); call before a
    // run builds or walks a square. Counted in size_t: any order a box holds
    // is counted right, though only orders up to largestorder are ever built.
    void fitorder() {
        const size_t n = static_cast<size_t>(std::max(settings.sqrsize, 5));
        grids.square.fit(n + 2);
        grids.puzzle.fit(n + 2);
        const size_t cells = n * n + 2;
        fitlist(buildstate.pathx, std::max<size_t>(1001, cells));
        fitlist(buildstate.pathy, std::max<size_t>(1001, cells));
        fitlist(buildstate.valuelist, std::max<size_t>(1001, cells));
        fitlist(worklists.queuex, std::max<size_t>(10001, cells));
        fitlist(worklists.queuey, std::max<size_t>(10001, cells));
        fitlist(worklists.queuecode, std::max<size_t>(10001, cells));
    }
};

}  // namespace nl
