// The information and properties pages and the switches to and from them.
#include "window/tables.h"
#include "window/tessary2.h"

namespace nl {

void Tessary2::Command2_Click() {
    setEnabled("chooseproperties", false);
    hidemain();
    for (const std::string& name : infopage()) setVisible(name, true);
    setEnabled("Command3", true);
}

void Tessary2::chooseproperties_Click() {
    setVisible("Command6", true);
    setEnabled("chooseproperties", false);
    hidemain();
    // The boxes keep the ticks they had when the page was last left.
    for (const std::string& name : propertiespage()) setVisible(name, true);
}

void Tessary2::Command3_Click() {
    setEnabled("chooseproperties", true);
    setVisible("Label18", true);
    for (const std::string& name : infopage()) setVisible(name, false);
    setEnabled("Command3", false);
    setVisible("Command2", true);
    setEnabled("Command2", true);
    setVisible("Command4", true);
    // The order may have changed from the size menu while we were away.
    fitcheckA();
    showmain();
}

void Tessary2::Command6_Click() {
    // A puzzle needs some lines to rely on: with neither line box ticked,
    // the main diagonals and lines come back on.
    if (value("Check2") != 1 && value("Check3") != 1) {
        setValue("Check2", 1);
        st.settings.inclmain = 1;
    }
    for (const std::string& name : propertiespage()) setVisible(name, false);
    setVisible("Command6", false);
    Command3_Click();
}

}  // namespace nl
