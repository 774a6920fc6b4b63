// The option menus (groups with one choice each) and the property check boxes.
#include "window/tables.h"
#include "window/tessary2.h"

namespace nl {

void Tessary2::checkmarks(const std::string& item) {
    const ChoiceItem* chosen = nullptr;
    for (const ChoiceItem& c : choiceitems())
        if (item == c.item) chosen = &c;
    if (!chosen) return;
    st.settings.*chosen->setting = chosen->value;
    for (const ChoiceItem& c : choiceitems())
        if (std::string(c.group) == chosen->group) setChecked(c.item, &c == chosen);
}

void Tessary2::easy_Click() { checkmarks("easy"); }
void Tessary2::challenging_Click() { checkmarks("challenging"); }
void Tessary2::panswers_Click() { checkmarks("panswers"); }
void Tessary2::ppuzzles_Click() { checkmarks("ppuzzles"); }
void Tessary2::pboth_Click() { checkmarks("pboth"); }
void Tessary2::highlighted_Click() { checkmarks("highlighted"); }
void Tessary2::nhighlighted_Click() { checkmarks("nhighlighted"); }

// The setting follows the box; a ticked box clears its partner, whose own
// click then finds it unticked and only clears the same setting.
void Tessary2::propertyclick(const std::string& box) {
    for (const PropertyBox& b : propertyboxes()) {
        if (box != b.box) continue;
        st.settings.*b.setting = 0;
        if (value(b.box) == 1) {
            if (b.partner) setValue(b.partner, 0);
            st.settings.*b.setting = b.ticked;
        }
        return;
    }
}

void Tessary2::Check2_Click() { propertyclick("Check2"); }
void Tessary2::Check3_Click() { propertyclick("Check3"); }
void Tessary2::Check4_Click() { propertyclick("Check4"); }
void Tessary2::Check5_Click() { propertyclick("Check5"); }
void Tessary2::Check6_Click() { propertyclick("Check6"); }
void Tessary2::Check7_Click() { propertyclick("Check7"); }
void Tessary2::Check8_Click() { propertyclick("Check8"); }
void Tessary2::Check9_Click() { propertyclick("Check9"); }
void Tessary2::Check10_Click() { propertyclick("Check10"); }
void Tessary2::Check11_Click() { propertyclick("Check11"); }

}  // namespace nl
