#pragma once
// The window as data: every control, every menu item, the Tab order and the
// pages, each written once.

#include <string>
#include <vector>

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

const std::vector<ControlSpec>& controltable();
const std::vector<MenuSpec>& menutable();
const std::vector<std::string>& taborder();

// The main page as hidemain and showmain see it.
struct MainPage {
    std::vector<std::string> hideonly;     // hidden on leaving, their enabled state kept
    std::vector<std::string> hidedisable;  // hidden and disabled on leaving
    std::vector<std::string> show;         // shown on return
    std::vector<std::string> enable;       // enabled on return
};
const MainPage& mainpage();

const std::vector<std::string>& infopage();
const std::vector<std::string>& propertiespage();

// The items of the size menu with their orders, in menu order.
struct SizeItem {
    const char* item;
    int order;
};
const std::vector<SizeItem>& sizeitems();

// A menu item of a group with one choice: the setting it stores and its value.
struct ChoiceItem {
    const char* item;
    const char* group;
    int settings_t::*setting;
    int value;
};
const std::vector<ChoiceItem>& choiceitems();

// A check box of the properties page, with the box it excludes (if any).
struct PropertyBox {
    const char* box;
    const char* partner;  // nullptr: no partner
    int settings_t::*setting;
    int ticked;  // the setting's value while the box is ticked
};
const std::vector<PropertyBox>& propertyboxes();

}  // namespace nl
