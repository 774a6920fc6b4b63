#pragma once
// Blank placement of a practice or batch puzzle, with its cell-by-cell scan.
//
// placeblanks turns the square copied into `puzzle` into a puzzle: random tries
// draw a candidate, evaluate every placement the settings allow through it,
// choose a code under the difficulty rule and blank the cell when the
// dependencies stay free of cycles; after every n*n random tries one pass is a
// scan (scanblank) that blanks the first cell it can, or ends the placement.
// The first placement accepted is the anchor: its cells are never blanked.

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class Placement {
public:
    Placement(State& st, Forms& forms, Engine& engine) : st_(st), forms_(forms), engine_(engine) {}

    // Up to `blanks` blanks into `puzzle`. Ends finished (placecount is then
    // 1 + the blanks written) or stopped (request -1 after a yield).
    void placeblanks();
    // Is (cellx, celly) on the anchor placement? The answer is left in
    // `onanchor`; without an anchor placement of the current puzzle it is no.
    void anchortest();
    // One scan pass: trycount := 0, then the first cell from a random start
    // that can be blanked is blanked (`scanfound` 1); when none can, or the
    // puzzle has no anchor placement yet, `scanfound` is 0 and the placement ends.
    void scanblank();

    int onanchor = 0;   // answer of the last anchortest: 1 yes, 0 no
    int scanfound = 0;  // the last scan pass wrote a blank: 1 yes, 0 no

private:
    void placepasses();  // the passes of placeblanks, until it finishes or stops
    bool randomtry();    // one random try; true when it accepted a placement
    void evallines();    // evaluation of the line codes 1-4 for the candidate
    void pickpattern();  // the code choice under the difficulty rule, into pickcode
    void checkblank();   // the placement's own dependency check of the candidate
    bool scancell();     // the scan's codes for one cell; true when it blanked it
    // Walks line `code` (1-4) through (cellx, celly): -1 when a cell holds the
    // code's own marker, else the number of blanks on the line.
    int linecount(int code);
    int draw(int k);  // a random whole number 1..k

    // Where the blanks stand, line by line for each line code, and where the
    // blanks of a line's own code stand: the evaluation, the scan and the
    // check then go by a line's blanks rather than by its every cell. Built
    // when the placement (or a scan on its own) starts and kept up by every
    // blank the placement writes: nothing else writes the puzzle meanwhile.
    void mapblanks();
    void markblank(int x, int y);
    // The check's walk of line placement `pattern` from (cellx, celly): lists
    // the blanks it meets; false when it meets the candidate first.
    bool walkline();
    // Lines of code 1-4 are numbered 0..n-1 in their direction; a cell's
    // position 1..n along its line is the coordinate a line step moves on.
    static int lineof(int code, int x, int y, int n);
    static int posof(int code, int x, int y);
    static void cellat(int code, int line, int q, int n, int& x, int& y);
    const uint64_t* linebits(const std::vector<uint64_t>& map, int code, int line) const;
    std::vector<uint64_t> blankbits_, ownbits_;
    int mapsize_ = 0, linewords_ = 0;
    bool placing_ = false;  // inside placeblanks, whose map the scan shares

    State& st_;
    Forms& forms_;
    Engine& engine_;
};

}  // namespace nl
