#pragma once
// The one window of the program: its controls and menus, its pages, the
// settings chosen on them and the handlers of the main, information and
// properties pages. The practice and batch runs live in their own rooms and
// are reached from here by name.

#include <functional>
#include <map>
#include <string>

#include "batch/batch.h"
#include "engine/engine.h"
#include "platform/forms.h"
#include "platform/qtforms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/practicerun.h"
#include "practice/shell.h"
#include "state/state.h"
#include "state/totals.h"

namespace nl {

// The window's title at start-up, put back when a run ends.
inline constexpr const char* startuptitle = "Numberloom - by Orrin Vaskel";

class Tessary2 : public QtForms, public FormEvents, public Shell {
public:
    Tessary2();

    State st;  // first: the objects below hold references into it
    Totals totals{st};
    Engine engine{st};
    Construction construction{st, *this};
    Placement placement{st, *this, engine};
    Drawing drawing{st, *this};
    PracticeRun practice{st, *this, *this, construction, placement, drawing};
    Batch batch{st, *this, *this, construction, placement, drawing, practice};

    // Shell
    void hidemain() override;
    void showmain() override;
    void showtotals() override;
    void fitcheckA() override;
    void restoretitle() override;
    void fitcheckB();
    void fitcheckBguard();

    // FormEvents
    void click(const std::string& name) override;
    void keyUp(const std::string& textbox, int key) override;
    void keyDown(const std::string& textbox, int key) override;
    void formKeyDown(int key) override;
    void mouseDown(int button, int shift, int x, int y) override;
    void activate() override;
    void unload() override;
    void printLost(const std::string& lost) override;
    bool stopRequested() const override;

    // Start-up and end.
    void Form_Activate();
    void Form_Unload();
    void Form_Terminate();
    void quit_Click();

    // Page switches.
    void Command2_Click();
    void chooseproperties_Click();
    void Command3_Click();
    void Command6_Click();

    // Starting number and distance.
    void text4_KeyUp();
    void Text5_KeyUp();

    // Size choice.
    void sqr5_Click() { sizeitem(5); }
    void sqr7_Click() { sizeitem(7); }
    void sqr11_Click() { sizeitem(11); }
    void sqr13_Click() { sizeitem(13); }
    void sqr17_Click() { sizeitem(17); }
    void sqr19_Click() { sizeitem(19); }
    void sqr23_Click() { sizeitem(23); }
    void sqr29_Click() { sizeitem(29); }
    void choosesize();  // the order in sqrsize and everything that follows from it
    void showcounts();
    bool isprime();           // is sizeentry an order the program can take?
    void nextprime(int key);  // steps sizeentry to the next prime up or down
    void Text2_KeyUp(int key);

    // Option menus.
    void easy_Click();
    void challenging_Click();
    void panswers_Click();
    void ppuzzles_Click();
    void pboth_Click();
    void highlighted_Click();
    void nhighlighted_Click();
    void checkmarks(const std::string& item);

    // Property check boxes.
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Check6_Click();
    void Check7_Click();
    void Check8_Click();
    void Check9_Click();
    void Check10_Click();
    void Check11_Click();
    void propertyclick(const std::string& box);

private:
    void sizeitem(int n);
    void fitresult(bool guard);
    void checkclicks() const;  // fails at once on a clickable name without a handler
    std::map<std::string, std::function<void()>> clicks;
    bool activated = false;
    bool running = false;   // a practice or batch run is in progress
    std::string losttitle;  // a print thrown away during a run, said when it ends
};

}  // namespace nl
