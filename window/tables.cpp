// The window's controls, menus and pages, as data.
#include "window/tables.h"

namespace nl {

namespace {

// In the back and fore columns this stands for DefaultColour. Black is a colour of its own and is
// spelled out where a row wants it, as in Label3 and Label5.
constexpr uint32_t none = DefaultColour;
// Colours are written red first, as 0xRRGGBB: orange is red FF, green 80, blue 00. Read blue
// first, 0xFF8000 would be a light blue and 0x0000FF would be red.
constexpr uint32_t green = 0x00FF00, lightgreen = 0x80FF80, cyan = 0x00FFFF, lightcyan = 0x80FFFF,
                   orange = 0xFF8000, magenta = 0xFF00FF, white = 0xFFFFFF, blue = 0x0000FF, black = 0x000000;
// Two pairs for two neighbouring bool columns: shown or hidden fills visible, on or off fills
// enabled. The compiler accepts either pair in either column, so keep the order. Only Command3 and
// Text6 start with off.
constexpr bool shown = true, hidden = false, on = true, off = false;
// The kind decides more than the widget: checkclicks demands a click handler, or an entry in
// silentclicks, for every Button and CheckBox row, and ends the program at construction without
// one. Label, TextBox and Picture rows are exempt.
constexpr Kind label = Kind::Label, textbox = Kind::TextBox, button = Kind::Button, checkbox = Kind::CheckBox,
               picture = Kind::Picture;

// Adjacent literals join with nothing between them, so each piece but the last carries its own
// space at the end.
const char* const label13 =
    "A magic square is a square consisting of a set of numbers (all different) such that the sum of "
    "every row, column, and main diagonal is the same.";

// The row for Label15 gives this text a fixed box of 193 by 201. Nothing in the table sizes the
// box to the text, so check the fit when the wording grows.
const char* const label15 =
    "A \"complete\" magic square (the kind this program creates),  has all the properties of a magic "
    "square, but differs from ordinary magic squares because the sum of every minor diagonal is also "
    "the same (if you wrap around the square while counting). Because all the diagonal sums are "
    "constant in these squares, rows or columns can be shifted vertically or horizontally, and the "
    "result will still be a \"complete\" magic square. There are also other properties for \"5 by 5\" "
    "complete magic squares. This program makes completely random \"complete\" magic squares. ";

}  // namespace

// Built at the first call and shared by every later one, so the constructor's build and
// checkclicks read the same rows. Form_Activate sets the settings without rewriting the captions,
// so the captions here must already fit order 5, start 1 and distance 1: the last number is 1 + 24
// * 1 = 25, the magic total 5 * (1 + 25) / 2 = 65, and the fundamental squares (4!)^2 = 576. A new
// control also belongs in its page's list below, or the page switches leave it as it is.
const std::vector<ControlSpec>& controltable() {
    // clang-format off
    static const std::vector<ControlSpec> table = {
        // kind, name, caption, left, top, width, height, visible, enabled, value, maxlength, back, fore, picture
        // Main page.
        {label,    "Label20",  "Allow how many random starting numbers?", 48, 24, 209, 17, shown, on, 0, 0, orange, none},
        {textbox,  "Text7",    "3",                                      256, 24, 33, 19, shown, on, 0, 0, none, none},
        {checkbox, "Check1",   "Choose Random Starting Number",          48, 56, 145, 25, shown, on, 0, 0, green, none},
        {label,    "Label2",   "Size of Square (Prime Number):",         248, 56, 153, 17, shown, on, 0, 0, lightcyan, none},
        {textbox,  "Text2",    "5",                                      400, 56, 33, 19, shown, on, 0, 6, none, none},
        {label,    "Label1",   "Print how many squares?",                248, 88, 129, 17, shown, on, 0, 0, green, none},
        {textbox,  "Text1",    "25",                                     376, 88, 33, 19, shown, on, 0, 0, none, none},
        {label,    "Label9",   "Starting Number:",                       48, 112, 89, 17, shown, on, 0, 0, green, none},
        {textbox,  "text4",    "1",                                      136, 112, 33, 19, shown, on, 0, 9, none, none},
        {label,    "Label10",  "Distance Between Numbers:",              48, 144, 145, 17, shown, on, 0, 0, green, none},
        {textbox,  "Text5",    "1",                                      192, 144, 33, 19, shown, on, 0, 9, none, none},
        {button,   "Command1", "Create \"Complete\" Magic Square(s)",    272, 128, 113, 49, shown, on, 0, 0, none, none},
        {label,    "Label4",   "How many (5 by 5) \"Complete\" Magic Squares are there?: ",
                                                                         400, 128, 353, 17, shown, on, 0, 0, cyan, none},
        {label,    "Label3",   "There are 576 fundamental squares.",     400, 144, 353, 17, shown, on, 0, 0, white, black},
        {label,    "Label5",   "Each Square yields 25 other squares by row and column shift: (576 * 25 = 14400).",
                                                                         400, 160, 353, 33, shown, on, 0, 0, white, black},
        {label,    "Label6",   "Each Square can also be rotated once to produce a second square: (14400 * 2 = 28800).",
                                                                         400, 192, 353, 33, shown, on, 0, 0, white, none},
        {label,    "Label7",   "Therefore, there are exactly 28800 \"Complete\" Magic Squares of (5 by 5). ",
                                                                         400, 224, 353, 33, shown, on, 0, 0, white, none},
        {label,    "Label18",  "Last number equals: 25",                 48, 176, 145, 17, shown, on, 0, 0, lightgreen, none},
        {label,    "Label8",   "Leave how many blanks?",                 208, 216, 129, 17, shown, on, 0, 0, cyan, none},
        {textbox,  "Text3",    "100",                                    336, 216, 33, 19, shown, on, 0, 0, none, none},
        {button,   "Command2", "Info on \"Complete\" Magic Squares",     208, 256, 105, 41, shown, on, 0, 0, none, none},
        {label,    "Label11",  "Magic Total = 65",                       400, 272, 137, 17, shown, on, 0, 0, green, none},
        {button,   "Command4", "Practice Solving Squares",               208, 312, 121, 33, shown, on, 0, 0, none, none},
        {label,    "Label19",  "(Larger than Page)",                     208, 352, 121, 17, hidden, on, 0, 0, none, blue},
        // Information page.
        {label,    "Label12",  "What is a Magic Square?",                8, 8, 185, 17, hidden, on, 0, 0, cyan, none},
        {label,    "Label13",  label13,                                  8, 32, 193, 65, hidden, on, 0, 0, white, none},
        {label,    "Label14",  "What is a \"Complete\" Magic Square?",   8, 128, 185, 17, hidden, on, 0, 0, cyan, none},
        {label,    "Label15",  label15,                                  8, 152, 193, 201, hidden, on, 0, 0, white, none},
        {button,   "Command3", "Back to Main Page",                      224, 128, 121, 33, hidden, off, 0, 0, none, none},
        {label,    "Label16",  "         Major Diagonal",                224, 184, 121, 17, hidden, on, 0, 0, green, none},
        {picture,  "Picture1", "",                                       224, 216, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture1.bmp"},
        {label,    "Label17",  "         Minor Diagonal",                416, 184, 121, 17, hidden, on, 0, 0, green, none},
        {picture,  "Picture2", "",                                       416, 216, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture2.bmp"},
        // Properties page.
        {label,    "Label22",  "Properties for Magic Squares:",          16, 8, 145, 17, hidden, on, 0, 0, magenta, none},
        {checkbox, "Check2",   "Include Main Diagonals and Lines",       16, 48, 121, 25, hidden, on, 1, 0, green, none},
        {checkbox, "Check3",   "Include All Diagonals",                  16, 96, 121, 25, hidden, on, 0, 0, green, none},
        {button,   "Command6", "Done",                                   232, 96, 57, 25, hidden, on, 0, 0, none, none},
        {label,    "Label21",  "Properties for \"5 by 5\" Magic Squares:", 16, 192, 185, 17, hidden, on, 0, 0, magenta, none},
        {checkbox, "Check4",   "Include Only Main Cross-Diagonals",      16, 240, 121, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check5",   "Include All Cross-Diagonals",            16, 280, 121, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check6",   "Include Only Main Cross-lines",          168, 240, 121, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check7",   "Include All Cross-Lines",                168, 280, 121, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check8",   "Include Only Main Scattered-Cross-Diagonals", 320, 240, 145, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check9",   "Include All Scattered-Cross-Diagonals",  320, 280, 145, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check10",  "Include Only Main Scattered-Cross-Lines", 504, 240, 145, 25, hidden, on, 0, 0, green, none},
        {checkbox, "Check11",  "Include All Scattered-Cross-Lines",      504, 280, 145, 25, hidden, on, 0, 0, green, none},
        {picture,  "Picture3", "",                                       8, 352, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture3.bmp"},
        {picture,  "Picture6", "",                                       160, 352, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture6.bmp"},
        {picture,  "Picture5", "",                                       320, 352, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture5.bmp"},
        {picture,  "Picture4", "",                                       504, 352, 129, 97, hidden, on, 0, 0, none, none, ":/resources/picture4.bmp"},
        // Practice page: the answer entry box.
        {textbox,  "Text6",    "",                                       208, 8, 25, 19, hidden, off, 0, 3, none, none},
    };
    // clang-format on
    return table;
}

// Handlers and setChecked find an item by its name, so captions may repeat, as "Options" does:
// options1 is hidden at start-up, while options2 goes and returns with the main page. An item with
// a parent needs a click handler unless it is a parent itself, like "answers", or silent, like
// "larger". The items checked here must match the defaults in Form_Activate, which sets level 3,
// printmode 2, markanswers 1 and order 5 but touches no check mark.
const std::vector<MenuSpec>& menutable() {
    // clang-format off
    static const std::vector<MenuSpec> table = {
        // name, caption, parent, checked
        {"options2",         "Options",                        nullptr},
        {"quit",             "Quit",                           "options2"},
        {"options1",         "Options",                        nullptr},
        {"aprinting",        "Abort printing",                 "options1"},
        {"newsquare",        "New Square",                     "options1"},
        {"startover",        "Start Over",                     "options1"},
        {"qplaying",         "Quit playing",                   "options1"},
        {"printoptions",     "Print Options",                  nullptr},
        {"panswers",         "Print only completed Squares",   "printoptions"},
        {"ppuzzles",         "Print only Puzzles",             "printoptions"},
        {"pboth",            "Print both Puzzles and Answers", "printoptions", true},
        {"answers",          "Highlight Answers?",             "printoptions"},
        {"highlighted",      "Yes",                            "answers", true},
        {"nhighlighted",     "No",                             "answers"},
        {"puzzlemode",       "Puzzle-mode",                    nullptr},
        {"difficulty",       "Difficulty",                     "puzzlemode"},
        {"easy",             "Easy",                           "difficulty"},
        {"challenging",      "Challenging",                    "difficulty", true},
        {"chooseproperties", "Choose Magic Square Properties", "puzzlemode"},
        {"size",             "Size of Square",                 nullptr},
        {"sqr5",             "5 by 5",                         "size", true},
        {"sqr7",             "7 by 7",                         "size"},
        {"sqr11",            "11 by 11",                       "size"},
        {"sqr13",            "13 by 13",                       "size"},
        {"sqr17",            "17 by 17",                       "size"},
        {"sqr19",            "19 by 19",                       "size"},
        {"sqr23",            "23 by 23",                       "size"},
        {"sqr29",            "29 by 29",                       "size"},
        {"larger",           "Larger Size",                    "size"},
    };
    // clang-format on
    return table;
}

// One order serves all the pages, because Qt passes over hidden and disabled widgets when Tab
// moves the focus. Every control except the labels stands here once. On the properties page Tab
// thus runs through Check4 to Check11 first, then Check2 and Check3, and reaches the Done button,
// Command6, after them.
const std::vector<std::string>& taborder() {
    static const std::vector<std::string> order = {
        "Command1", "Command2", "Picture1", "Picture2", "Command3", "Command4", "Text6",  "Text2",
        "Text1",    "Text3",    "text4",    "Text5",    "Check1",   "Text7",    "Check4", "Check5",
        "Check6",   "Check7",   "Check8",   "Check9",   "Check10",  "Check11",  "Check2", "Check3",
        "Command6", "Picture6", "Picture5", "Picture4", "Picture3"};
    return order;
}

// The return list holds every name from the two leaving lists except Label19, and the enable list
// holds every name from hidedisable except Command4. Both depend on whether the square fits the
// page, so Command3_Click lets fitcheckA settle them before showmain runs. Listed here, they would
// be switched on again even for a square that does not fit. Command1 is listed, but showmain skips
// it for an order above 101, such as 103.
const MainPage& mainpage() {
    // The lists are filled by position: hideonly, hidedisable, show, enable. All four have the
    // same type, so swapping two of them still compiles and changes what hidemain and showmain do.
    static const MainPage page = {
        {"Label20", "Text7", "Check1", "Label2", "Label9", "text4", "Label10", "Text5", "Label11", "Label18",
         "Label19", "Label3", "Label4", "Label5", "Label6", "Label7", "options2"},
        {"Command1", "Command2", "Command4", "Label1", "Text1", "Label8", "Text3", "Text2"},
        {"Label20", "Text7",   "Check1", "Label2",  "Text2",    "Label1",   "Text1",    "Label9",
         "text4",   "Label10", "Text5",  "Label11", "Label18",  "Label8",   "Text3",    "Label3",
         "Label4",  "Label5",  "Label6", "Label7",  "Command1", "Command2", "Command4", "options2"},
        {"Command1", "Command2", "Label1", "Text1", "Label8", "Text3", "Text2"},
    };
    return page;
}

// Command2_Click shows these names and Command3_Click hides them. Showing is not enough for
// Command3, which starts disabled: Command2_Click enables it separately. Command6_Click also ends
// in Command3_Click, so the list is then hidden a second time, with no further effect.
const std::vector<std::string>& infopage() {
    static const std::vector<std::string> page = {"Label12", "Label13",  "Label14",  "Label15", "Label16",
                                                  "Label17", "Picture1", "Picture2", "Command3"};
    return page;
}

// The Done button, Command6, is left out on purpose: chooseproperties_Click shows it and
// Command6_Click hides it by name. The boxes are only hidden, not reset, so their ticks last from
// one visit to the next.
const std::vector<std::string>& propertiespage() {
    static const std::vector<std::string> page = {
        "Label21", "Label22", "Check2",  "Check3",  "Check4",   "Check5",   "Check6",   "Check7",
        "Check8",  "Check9",  "Check10", "Check11", "Picture3", "Picture4", "Picture5", "Picture6"};
    return page;
}

// These are all the primes from 5 to 29, and Text2_KeyUp relies on that: a typed prime ticks its
// own item here, or "larger" when it is above 29. Typing 23 ticks sqr23; typing 31 matches no row
// and ticks "larger". If the list grows, the bound of 29 there must move with its last order.
const std::vector<SizeItem>& sizeitems() {
    static const std::vector<SizeItem> items = {{"sqr5", 5},   {"sqr7", 7},   {"sqr11", 11}, {"sqr13", 13},
                                                {"sqr17", 17}, {"sqr19", 19}, {"sqr23", 23}, {"sqr29", 29}};
    return items;
}

// The group is compared only within this table and need not be a menu name: "print" is none. Rows
// of one group must share one setting, since checkmarks stores the value and then redraws the
// whole group. Choosing "ppuzzles" sets printmode to 1, ticks that item, unticks "panswers" and
// "pboth", and leaves the highlight group alone.
const std::vector<ChoiceItem>& choiceitems() {
    static const std::vector<ChoiceItem> items = {
        {"easy", "difficulty", &settings_t::level, 1},
        {"challenging", "difficulty", &settings_t::level, 3},
        {"panswers", "print", &settings_t::printmode, 0},
        {"ppuzzles", "print", &settings_t::printmode, 1},
        {"pboth", "print", &settings_t::printmode, 2},
        {"highlighted", "highlight", &settings_t::markanswers, 1},
        {"nhighlighted", "highlight", &settings_t::markanswers, 0},
    };
    return items;
}

// Partners share one setting, with 0 for neither, 1 for the first box and 2 for the second, and
// must name each other. With Check5 ticked, ticking Check4 clears Check5 and then stores 1 in
// inclcrossdiag. If Check5 did not name Check4 in turn, ticking it would store 2 while Check4
// still showed its tick.
const std::vector<PropertyBox>& propertyboxes() {
    // Check2 and Check3 have separate settings and may both be ticked. Command6_Click writes 1 to
    // inclmain itself when neither is, so the value in the Check2 row must agree with it.
    static const std::vector<PropertyBox> boxes = {
        {"Check2", nullptr, &settings_t::inclmain, 1},
        {"Check3", nullptr, &settings_t::incldiags, 1},
        {"Check4", "Check5", &settings_t::inclcrossdiag, 1},
        {"Check5", "Check4", &settings_t::inclcrossdiag, 2},
        {"Check6", "Check7", &settings_t::inclcrossline, 1},
        {"Check7", "Check6", &settings_t::inclcrossline, 2},
        {"Check8", "Check9", &settings_t::inclscatdiag, 1},
        {"Check9", "Check8", &settings_t::inclscatdiag, 2},
        {"Check10", "Check11", &settings_t::inclscatline, 1},
        {"Check11", "Check10", &settings_t::inclscatline, 2},
    };
    return boxes;
}

}  // namespace nl
