// The window itself: building it from the tables, routing its events to the
// handlers, the start-up, leaving and restoring the main page, and the end.
#include "window/tessary2.h"

#include <chrono>
#include <set>

#include "state/convert.h"
#include "window/tables.h"

namespace nl {

Tessary2::Tessary2() : QtForms(static_cast<FormEvents&>(*this)) {
    build(controltable(), menutable(), taborder());
    setTitle(startuptitle);

    // A practice run and a batch run each hold the event loop while they
    // work; a second start from inside their yields must not nest.
    auto once = [this](std::function<void()> run) {
        return [this, run] {
            if (running) return;
            running = true;
            run();
            running = false;
            // A print of an earlier run that the server threw away meanwhile,
            // unless this run has a failure of its own to tell.
            if (!losttitle.empty() && title() == startuptitle) setTitle(losttitle);
            losttitle.clear();
        };
    };
    clicks = {
        {"quit", [this] { quit_Click(); }},
        {"Command1", once([this] { batch.Command1_Click(); })},
        {"Command4", once([this] { practice.Command4_Click(); })},
        {"Command2", [this] { Command2_Click(); }},
        {"Command3", [this] { Command3_Click(); }},
        {"Command6", [this] { Command6_Click(); }},
        {"chooseproperties", [this] { chooseproperties_Click(); }},
        {"aprinting", [this] { practice.aprinting_Click(); }},
        {"newsquare", [this] { practice.newsquare_Click(); }},
        {"startover", [this] { practice.startover_Click(); }},
        {"qplaying", [this] { practice.qplaying_Click(); }},
        {"easy", [this] { easy_Click(); }},
        {"challenging", [this] { challenging_Click(); }},
        {"panswers", [this] { panswers_Click(); }},
        {"ppuzzles", [this] { ppuzzles_Click(); }},
        {"pboth", [this] { pboth_Click(); }},
        {"highlighted", [this] { highlighted_Click(); }},
        {"nhighlighted", [this] { nhighlighted_Click(); }},
        {"sqr5", [this] { sqr5_Click(); }},
        {"sqr7", [this] { sqr7_Click(); }},
        {"sqr11", [this] { sqr11_Click(); }},
        {"sqr13", [this] { sqr13_Click(); }},
        {"sqr17", [this] { sqr17_Click(); }},
        {"sqr19", [this] { sqr19_Click(); }},
        {"sqr23", [this] { sqr23_Click(); }},
        {"sqr29", [this] { sqr29_Click(); }},
        {"Check2", [this] { Check2_Click(); }},
        {"Check3", [this] { Check3_Click(); }},
        {"Check4", [this] { Check4_Click(); }},
        {"Check5", [this] { Check5_Click(); }},
        {"Check6", [this] { Check6_Click(); }},
        {"Check7", [this] { Check7_Click(); }},
        {"Check8", [this] { Check8_Click(); }},
        {"Check9", [this] { Check9_Click(); }},
        {"Check10", [this] { Check10_Click(); }},
        {"Check11", [this] { Check11_Click(); }},
    };
    checkclicks();
}

// Controls and menu items that are clicked but have nothing to do then: the
// random-start box is read when a run starts, "Larger Size" only carries its
// check mark.
namespace {
const std::set<std::string> silentclicks = {"Check1", "larger"};
}

// Every button, check box and menu item that runs no submenu has a handler or
// is silent on purpose: a mistyped name in a table would leave a dead control.
void Tessary2::checkclicks() const {
    auto known = [this](const std::string& name) { return clicks.count(name) || silentclicks.count(name); };
    for (const ControlSpec& c : controltable())
        if ((c.kind == Kind::Button || c.kind == Kind::CheckBox) && !known(c.name))
            qFatal("control %s has no click handler", c.name);
    std::set<std::string> parents;
    for (const MenuSpec& m : menutable())
        if (m.parent) parents.insert(m.parent);
    for (const MenuSpec& m : menutable())
        if (m.parent && !parents.count(m.name) && !known(m.name))
            qFatal("menu item %s has no click handler", m.name);
    for (const auto& [name, handler] : clicks)
        if (!control(name) && !menuItem(name))
            qFatal("click handler for %s, which is no control", name.c_str());
}

void Tessary2::click(const std::string& name) {
    auto it = clicks.find(name);
    if (it != clicks.end())
        it->second();
    else if (!silentclicks.count(name))
        qFatal("click on %s, which has no handler", name.c_str());
}

void Tessary2::keyUp(const std::string& textbox, int key) {
    // A run hides these boxes while it holds the event loop. Should a change
    // reach their handlers all the same, the run keeps the order and numbers
    // it began with: its grids were sized for them.
    if (running) return;
    if (textbox == "text4")
        text4_KeyUp();
    else if (textbox == "Text5")
        Text5_KeyUp();
    else if (textbox == "Text2")
        Text2_KeyUp(key);
}

void Tessary2::keyDown(const std::string& textbox, int key) {
    if (textbox == "Text6") practice.Text6_KeyDown(key);
}

void Tessary2::formKeyDown(int key) { practice.Form_KeyDown(key); }

void Tessary2::mouseDown(int button, int shift, int x, int y) {
    practice.Form_MouseDown(button, shift, x, y);
}

void Tessary2::activate() { Form_Activate(); }

void Tessary2::unload() { Form_Unload(); }

// A run's title is the run's own while it goes on.
void Tessary2::printLost(const std::string& lost) {
    if (running)
        losttitle = lost;
    else
        setTitle(lost);
}

bool Tessary2::stopRequested() const { return running && st.practicestate.request == -1; }

// Start-up: the settings take their defaults once, at the first activation;
// the controls were created showing these same values.
void Tessary2::Form_Activate() {
    if (activated) return;
    activated = true;
    settings_t& s = st.settings;
    s.level = 3;
    s.inclmain = 1;
    s.incldiags = 0;
    s.inclcrossdiag = 0;
    s.inclcrossline = 0;
    s.inclscatdiag = 0;
    s.inclscatline = 0;
    st.practicestate.practiceon = 0;
    s.markanswers = 1;
    setVisible("options1", false);
    maximize();
    st.layout.pagewidth = 753;
    st.layout.pageheight = 530;
    setPrintArea(st.layout.pagewidth, st.layout.pageheight);
    s.sqrsize = 5;
    s.startnum = 1;
    s.distance = 1;
    s.printcount = 20;
    st.practicestate.squaresdone = 0;
    // Finer than seconds: two runs started in the same second get different squares.
    auto now = std::chrono::system_clock::now().time_since_epoch();
    randomize(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    s.printmode = 2;
    s.blanks = 100;
}

// Closing ends the process at once, whatever is running.
void Tessary2::Form_Unload() {
    endProcess();
    // Only a test's hook returns from endProcess: a run in progress then
    // stops at its next yield instead of working on behind a closed window.
    st.practicestate.request = -1;
}

void Tessary2::Form_Terminate() { endProcess(); }

void Tessary2::quit_Click() { endProcess(); }

// Leaving and restoring the main page: only the core; each caller adds its page.

void Tessary2::hidemain() {
    const MainPage& page = mainpage();
    for (const std::string& name : page.hideonly) setVisible(name, false);
    for (const std::string& name : page.hidedisable) {
        setVisible(name, false);
        setEnabled(name, false);
    }
}

void Tessary2::showmain() {
    const MainPage& page = mainpage();
    for (const std::string& name : page.show) setVisible(name, true);
    for (const std::string& name : page.enable) {
        // An order the batch can't take keeps its button off, whichever page we return from.
        if (name == "Command1" && st.settings.sqrsize > largestorder) continue;
        setEnabled(name, true);
    }
}

// The totals and the page fit, on the main page's labels and buttons.

void Tessary2::showtotals() {
    totals.showtotals();
    setCaption("Label11", st.textvalues.totalcaption);
    setCaption("Label18", st.textvalues.lastcaption);
}

void Tessary2::fitresult(bool guard) {
    totals.fitcheck();
    if (st.layout.fits) {
        setEnabled("Command4", true);
        setVisible("Label19", false);
    } else {
        setEnabled("Command4", false);
        // Over the information and properties pages the button is hidden and
        // the label must stay off; the return to the main page shows it.
        if (!guard || visible("Command4")) setVisible("Label19", true);
    }
}

void Tessary2::fitcheckA() { fitresult(false); }

void Tessary2::restoretitle() { setTitle(startuptitle); }

void Tessary2::fitcheckB() { fitresult(false); }

void Tessary2::fitcheckBguard() { fitresult(true); }

void Tessary2::text4_KeyUp() {
    st.settings.startnum = val(caption("text4"));
    showtotals();
    fitcheckA();
}

void Tessary2::Text5_KeyUp() {
    double d = val(caption("Text5"));
    if (d != 0) st.settings.distance = d;
    showtotals();
    fitcheckA();
}

}  // namespace nl
