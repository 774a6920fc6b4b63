#pragma once
// Batch creation and printing of squares, puzzles and answers.

#include <string>

#include "platform/forms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/practicerun.h"
#include "practice/shell.h"
#include "state/state.h"
#include "state/totals.h"

namespace nl {

// Passes every forms service on to the window, and keeps count of the pages
// that went out. The drawing prints the parts of an oversize square itself;
// drawing through this is how the batch learns that one of them was lost.
class PrintWatch : public Forms {
public:
    explicit PrintWatch(Forms& window) : window_(window) {}

    // A new print job: no page yet, no failure.
    void restart() {
        pages = 0;
        failed = false;
    }
    int pages = 0;        // pages of this job that the printer took
    bool failed = false;  // a page of this job was refused; later pages are not tried

    bool printPage() override;
    bool endPrintJob() override;

    void setVisible(const std::string& n, bool on) override { window_.setVisible(n, on); }
    bool visible(const std::string& n) const override { return window_.visible(n); }
    void setEnabled(const std::string& n, bool on) override { window_.setEnabled(n, on); }
    bool enabled(const std::string& n) const override { return window_.enabled(n); }
    void setCaption(const std::string& n, const std::string& t) override { window_.setCaption(n, t); }
    std::string caption(const std::string& n) const override { return window_.caption(n); }
    void setChecked(const std::string& n, bool on) override { window_.setChecked(n, on); }
    bool checked(const std::string& n) const override { return window_.checked(n); }
    void setValue(const std::string& n, int v) override { window_.setValue(n, v); }
    int value(const std::string& n) const override { return window_.value(n); }
    void setMaxLength(const std::string& n, int c) override { window_.setMaxLength(n, c); }
    void move(const std::string& n, int l, int t) override { window_.move(n, l, t); }
    void resize(const std::string& n, int w, int h) override { window_.resize(n, w, h); }
    void setFocus(const std::string& n) override { window_.setFocus(n); }
    void maximize() override { window_.maximize(); }
    void repaintNow() override { window_.repaintNow(); }
    void bringToFront() override { window_.bringToFront(); }
    void setTitle(const std::string& t) override { window_.setTitle(t); }
    std::string title() const override { return window_.title(); }
    void box(int x1, int y1, int x2, int y2, int c) override { window_.box(x1, y1, x2, y2, c); }
    void setTextPos(int x, int y) override { window_.setTextPos(x, y); }
    int textX() const override { return window_.textX(); }
    int textY() const override { return window_.textY(); }
    void print(const std::string& t) override { window_.print(t); }
    void clear() override { window_.clear(); }
    void yield() override { window_.yield(); }
    void waitForEvents() override { window_.waitForEvents(); }
    double rnd() override { return window_.rnd(); }
    void randomize(uint64_t seed) override { window_.randomize(seed); }
    void endProcess() override { window_.endProcess(); }

private:
    Forms& window_;
};

class Batch {
public:
    Batch(State& st, Forms& forms, Shell& shell, Construction& construction, Placement& placement,
          Drawing& drawing)
        : st_(st),
          forms_(forms),
          shell_(shell),
          construction_(construction),
          placement_(placement),
          drawing_(drawing) {}

    // The largest order a batch run takes: the count labels give up above it,
    // and the size box disables the button.
    static constexpr int maxorder = 101;

    void Command1_Click();  // the whole batch run; returns when it ends
    void mainsub1();        // set-up
    void printpage();

    // "Creating (n by n) Complete Magic Square(s): R out of T ..." from
    // printcount and squaresdone as they stand.
    std::string progresstitle() const;
    // What the title says when a page could not be printed.
    std::string failuretitle() const;

private:
    // The cross-pattern families for this run: from their boxes for 5 by 5,
    // none for any other order.
    void crossfamilies();
    // Draws and prints one square by printmode; false when a page was lost.
    bool printsquare();
    // One drawing of the square and its page or pages.
    bool printsheet();
    // The main page again, after the last square or a stop request.
    void endbatch(bool printed);
    // showmain with the menu bar as the main page has it.
    void leaveprintingpage();

    State& st_;
    Forms& forms_;
    Shell& shell_;
    Construction& construction_;
    Placement& placement_;
    Drawing& drawing_;
    PrintWatch watch_{forms_};
    // The batch draws through the watch; the window's own drawing would
    // print the parts of an oversize square out of its sight.
    Drawing sheets_{st_, watch_};
    // The practice run's tidying of the boxes and its random starting
    // number, shared rather than copied. It keeps nothing of its own, so this
    // instance over the same records acts as the window's.
    PracticeRun practice_{st_, forms_, shell_, construction_, placement_, drawing_};
    Totals totals_{st_};
};

}  // namespace nl
