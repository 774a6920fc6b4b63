// The order of the square: the size menu, the typed size with its stepping
// between primes, and the labels that count the complete squares.
#include <cmath>

#include "state/convert.h"
#include "state/numtext.h"
#include "window/tables.h"
#include "window/tessary2.h"

namespace nl {

namespace {

// Orders are whole numbers below 2^31: the order fits the records and the
// trial division stays short (at most 46340 divisors) for any text of the box.
constexpr double orderlimit = 2147483648.0;

bool steppable(double v) { return std::isfinite(v) && v == std::floor(v) && v < orderlimit; }

const std::string Q = "\"";

}  // namespace

void Tessary2::sizeitem(int n) {
    if (running) return;  // a run hides the size menu, and keeps its order
    st.settings.sqrsize = n;
    choosesize();
}

void Tessary2::choosesize() {
    int n = st.settings.sqrsize;
    showtotals();
    setCaption("Text2", numtext(n));
    showcounts();
    setChecked("larger", false);
    for (const SizeItem& s : sizeitems()) setChecked(s.item, s.order == n);
    fitcheckBguard();
}

void Tessary2::showcounts() {
    const int n = st.settings.sqrsize;
    const std::string N = numtext(n);
    const std::string question =
        "How many (" + N + " by " + N + ") " + Q + "Complete" + Q + " Magic Squares are there?:";
    setCaption("Label4", question);
    if (n >= largestorder) {
        setCaption("Label3", "The number of Squares is too large!");
        setCaption("Label5", "");
        setCaption("Label6", "");
        setCaption("Label7", "");
    } else if (n > 5) {
        // ((n-1)!)^2 in doubles, multiplied in this order: the last shown digit
        // of the larger orders depends on it.
        sizecalc_t& c = st.sizecalc;
        c.factcount = n - 2;
        c.factsquare = n - 1;
        while (c.factcount >= 2) {
            c.factsquare = c.factsquare * c.factcount;
            c.factcount = c.factcount - 1;
        }
        c.factsquare = c.factsquare * c.factsquare;
        const double F = c.factsquare, dn = n;
        const double A = 3 * F;
        const double S = dn * dn;
        const double B = ((dn * dn) * 3) * F;
        const double T = (((4 * dn) * dn) * 3) * F;
        setCaption("Label3", "There are " + numtext(A) + " fundamental squares.");
        setCaption("Label5", "Each Square yields " + numtext(S) +
                                 " other squares by row and column shift: (" + numtext(A) + " * " +
                                 numtext(S) + " = " + numtext(B) + ").");
        setCaption("Label6", "Each Square can also be rotated three times to produce three more squares: (" +
                                 numtext(B) + " * 4 = " + numtext(T) + ").");
        setCaption("Label7", "Therefore, there are exactly " + numtext(T) + " " + Q + "Complete" + Q +
                                 " Magic Squares of (" + N + " by " + N + ").");
    } else {
        // The 5 x 5 squares are counted by hand: a rotation gives only one more.
        setCaption("Label3", "There are 576 fundamental squares.");
        setCaption("Label5",
                   "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).");
        setCaption("Label6",
                   "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).");
        setCaption("Label7", "Therefore, there are exactly 28800 " + Q + "Complete" + Q +
                                 " Magic Squares of (5 by 5).");
    }
}

bool Tessary2::isprime() {
    const double p = st.sizecalc.sizeentry;
    if (!(p >= 5) || !steppable(p)) return false;
    double& d = st.sizecalc.trialdiv;
    d = std::floor(std::sqrt(p));
    for (;;) {
        if (std::fmod(p, d) == 0) return false;
        d = d - 1;
        if (d == 1) return true;
    }
}

void Tessary2::nextprime(int key) {
    double& entry = st.sizecalc.sizeentry;
    if (key == KeyUp && entry < 5) {
        entry = 5;
    } else {
        // No whole number to step from: leave the box as it is.
        if (!steppable(entry)) return;
        const double from = entry, step = key == KeyUp ? 1 : -1;
        do {
            entry = entry + step;
            if (entry >= orderlimit) {
                entry = from;
                return;
            }
        } while (!isprime());
    }
    setCaption("Text2", numtext(entry));
}

void Tessary2::Text2_KeyUp(int key) {
    sizecalc_t& c = st.sizecalc;
    c.sizeentry = val(caption("Text2"));
    if (key == KeyUp || (key == KeyDown && c.sizeentry > 5)) nextprime(key);
    c.sizeentry = val(caption("Text2"));
    if (c.sizeentry != 0 && isprime()) {
        // The box keeps what was typed ("07" stays "07").
        const int p = static_cast<int>(c.sizeentry);
        st.settings.sqrsize = p;
        if (p > largestorder) setEnabled("Command1", false);
        showtotals();
        showcounts();
        for (const SizeItem& s : sizeitems()) setChecked(s.item, p == s.order);
        setChecked("larger", p > 29);
    }
    fitcheckB();
}

}  // namespace nl
