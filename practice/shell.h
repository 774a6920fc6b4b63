#pragma once
// What the practice and batch runs need of the window's own page operations.
// The window class implements it; tests of the runs use the real window.

namespace nl {

class Shell {
public:
    virtual ~Shell() = default;
    virtual void hidemain() = 0;      // the core of leaving the main page (callers add their page)
    virtual void showmain() = 0;      // the core of restoring it (callers add the rest)
    virtual void showtotals() = 0;    // totals into the state and the two labels
    virtual void fitcheckA() = 0;     // page fit, variant A, on the main page's controls
    virtual void restoretitle() = 0;  // the window's start-up title again, when a run ends
};

}  // namespace nl
