// The square or puzzle as a grid of numbers on the window. A square too big
// for the drawing limits is drawn in page-sized parts, each labelled, printed
// and cleared before the next.
#include "practice/drawing.h"

#include "engine/placement_codes.h"
#include "state/numtext.h"
#include "state/runnumbers.h"
#include "state/totals.h"

namespace nl {

bool Drawing::mixedsigns() const {
    const RunNumbers run(st_.settings);
    return run.number(1) < 0 || run.last() < 0;
}

int Drawing::textleft(int left, double v, bool mixed) { return left + 2 + (mixed && v >= 0 ? 3 : 0); }

// Only the text position moves: a dot in the colour beneath, as a zero-size
// box would paint, is no part of the picture anywhere else.
void Drawing::penmove(int x, int y, int) { forms_.setTextPos(x, y); }

int Drawing::labelx() const { return st_.layout.partcols * st_.layout.cellwidth + 14; }

void Drawing::reservelabels() {
    const Totals fit(st_);
    if (!fit.toowide() && !fit.tootall()) return;
    const layout_t& lay = st_.layout;
    // The last part has the largest numbers; digits are all as wide. Wide
    // arithmetic: the order may be any a user can type.
    const int64_t n = st_.settings.sqrsize;
    const int64_t cols = (n + lay.partcols - 1) / lay.partcols;
    const int64_t rows = (n + lay.partrows - 1) / lay.partrows;
    forms_.reservePrintText(labelx(), 8, numtext(double(cols)) + "," + numtext(double(rows)));
}

void Drawing::showsquare() {
    layout_t& lay = st_.layout;
    const int n = st_.settings.sqrsize;
    const Totals fit(st_);
    const bool wide = fit.toowide();
    const bool tall = fit.tootall();

    lay.partx = 1;
    lay.party = 1;
    lay.savecols = lay.partcols;
    lay.saverows = lay.partrows;
    lay.partcol = 1;
    lay.partrow = 1;

    for (;;) {
        if (wide || tall) {
            // Beside the grid of a full-width part, on the window's face.
            penmove(labelx(), 8, LightGrey);
            forms_.print(numtext(lay.partcol) + "," + numtext(lay.partrow));
        }
        if (wide && n - lay.partx < lay.partcols) lay.partcols = n - lay.partx + 1;
        if (tall && n - lay.party < lay.partrows) lay.partrows = n - lay.party + 1;
        const int lastcol = lay.partx + lay.partcols - 1;
        const int lastrow = lay.party + lay.partrows - 1;

        drawpart();
        lay.partcols = lay.savecols;
        lay.partrows = lay.saverows;

        if (!wide && !tall) return;
        forms_.maximize();
        if (!forms_.printPage()) printfailed = true;
        forms_.clear();

        if (lastcol >= n && lastrow >= n) return;
        if (lastcol < n) {
            lay.partx = lastcol + 1;
            ++lay.partcol;
        } else {
            lay.partx = 1;
            lay.partcol = 1;
            lay.party = lastrow + 1;
            ++lay.partrow;
        }
    }
}

void Drawing::drawpart() {
    layout_t& lay = st_.layout;
    const settings_t& set = st_.settings;
    const int cw = lay.cellwidth;
    const int right = lay.originx + lay.partcols * cw;
    const int bottom = lay.originy + 18 * lay.partrows;

    lay.penx = lay.originx;
    lay.peny = lay.originy;
    forms_.box(lay.originx, lay.originy, right, bottom, White);
    // One line on every cell edge, vertical and horizontal side by side.
    while (lay.penx <= right || lay.peny <= bottom) {
        if (lay.penx <= right) forms_.box(lay.penx, lay.originy, lay.penx, bottom, Black);
        if (lay.peny <= bottom) forms_.box(lay.originx, lay.peny, right, lay.peny, Black);
        lay.penx += cw;
        lay.peny += 18;
    }

    const bool answers = lay.showanswers == 1;
    const bool highlight = answers && set.printmode != 0 && set.markanswers == 1;
    const bool mixed = mixedsigns();
    for (int y = lay.party; y < lay.party + lay.partrows; ++y) {
        const int top = lay.originy + 18 * (y - lay.party);
        for (int x = lay.partx; x < lay.partx + lay.partcols; ++x) {
            const int left = lay.originx + (x - lay.partx) * cw;
            const double given = st_.grids.puzzle(x, y);
            const bool blank = isblank(given);
            const bool grey = highlight && blank;
            if (grey) forms_.box(left + 1, top + 1, left + cw - 1, top + 17, LightGrey);

            const double shown = answers ? st_.grids.square(x, y) : given;
            lay.penx = textleft(left, shown, mixed);
            lay.peny = top + 3;
            penmove(lay.penx, lay.peny, White);
            if (grey) penmove(lay.penx, lay.peny, LightGrey);

            if (answers || !blank) forms_.print(numtext(shown));
        }
    }
}

}  // namespace nl
