#pragma once
// The forms services the logic needs, as one interface over the toolkit.
// Plain C++: practice/, batch/ and the tests use it without Qt. The Qt side is
// QtForms (qtforms.h); NullForms (nullforms.h) is a headless stand-in.

#include <cstdint>
#include <string>

namespace nl {

// Colours of the drawing, by their run-time numbers.
enum Colour : int { Black = 0, LightGrey = 7, White = 15 };

enum class Kind { Label, TextBox, Button, CheckBox, Picture };

inline constexpr uint32_t DefaultColour = 0xFFFFFFFFu;

// One control of the window as it is created.
struct ControlSpec {
    Kind kind;
    const char* name;     // objectName, e.g. "Label11"
    const char* caption;  // caption or text at start ("" for none)
    int left, top, width, height;
    bool visible = true;
    bool enabled = true;
    int value = 0;                  // check boxes: 0 clear, 1 ticked
    int maxlength = 0;              // text boxes: typing limit, 0 none
    uint32_t back = DefaultColour;  // background #RRGGBB
    uint32_t fore = DefaultColour;  // text colour #RRGGBB
    const char* picture = nullptr;  // picture boxes: resource path of the bitmap
};

// One menu item; parent nullptr puts it on the menu bar.
struct MenuSpec {
    const char* name;
    const char* caption;
    const char* parent;
    bool checked = false;
    bool visible = true;
};

// A draw of the forms' 64-bit generator as a number in [0, 1): its top 53
// bits, so never 1. Both forms convert with this, so that a seed makes the
// same puzzles headless as in the window.
inline double unitfraction(uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// Key codes as the handlers compare them. KeyNone comes with a change of a
// box's text by the user that no key release follows (a paste by the mouse,
// a drop, an assistive tool): no key gives that code.
enum Key : int { KeyNone = 0, KeyEnter = 13, KeyUp = 38, KeyDown = 40, KeyQ = 81 };

class Forms {
public:
    virtual ~Forms() = default;

    // Controls and menu items, by name.
    virtual void setVisible(const std::string& name, bool on) = 0;
    virtual bool visible(const std::string& name) const = 0;
    virtual void setEnabled(const std::string& name, bool on) = 0;
    virtual bool enabled(const std::string& name) const = 0;
    // Caption of a label, button, check box or menu item; text of a text box.
    virtual void setCaption(const std::string& name, const std::string& text) = 0;
    virtual std::string caption(const std::string& name) const = 0;
    virtual void setChecked(const std::string& menuitem, bool on) = 0;
    virtual bool checked(const std::string& menuitem) const = 0;
    // Check boxes: 0 clear, 1 ticked, 2 greyed. Setting it runs the box's click handler.
    virtual void setValue(const std::string& checkbox, int value) = 0;
    virtual int value(const std::string& checkbox) const = 0;
    // Typing limit of a text box (the program may still write longer texts).
    virtual void setMaxLength(const std::string& textbox, int chars) = 0;
    virtual void move(const std::string& name, int left, int top) = 0;
    virtual void resize(const std::string& name, int width, int height) = 0;
    virtual void setFocus(const std::string& name) = 0;

    // The window.
    virtual void maximize() = 0;
    virtual void repaintNow() = 0;
    virtual void bringToFront() = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() const = 0;

    // The lasting drawing, in client pixels.
    // Filled box from (x1, y1) to (x2, y2), both corners included; zero width
    // gives a line. The text position moves to (x2, y2).
    virtual void box(int x1, int y1, int x2, int y2, int colour) = 0;
    virtual void setTextPos(int x, int y) = 0;
    virtual int textX() const = 0;
    virtual int textY() const = 0;
    // Text with its top-left corner at the text position, drawn transparently;
    // the position then moves to the left edge, one text line lower.
    virtual void print(const std::string& text) = 0;
    virtual void clear() = 0;

    // Every page of the coming print job leaves room for this text at (x, y),
    // as print would draw it there, so that all its pages share one scale.
    virtual void reservePrintText(int, int, const std::string&) {}
    // The window's image as one page of the current print job (opened on the
    // first page). False when the page could not go out.
    virtual bool printPage() = 0;
    // Closes the current print job, if any, once its pages are with the
    // printer or in their file; false when it failed. A printer's job is
    // watched on from there: should the server throw it away later,
    // FormEvents::printLost hears `lost` (empty: nothing is heard).
    virtual bool endPrintJob(const std::string& lost) = 0;
    bool endPrintJob() { return endPrintJob(std::string()); }

    // Handle the pending events, then return.
    virtual void yield() = 0;
    // Wait until an event arrives (or a short while passes), handle it, return.
    virtual void waitForEvents() = 0;

    // Uniform in [0, 1).
    virtual double rnd() = 0;
    virtual void randomize(uint64_t seed) = 0;

    // End the process at once.
    virtual void endProcess() = 0;
};

// What the window hears of its controls; the window class implements it.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void click(const std::string& name) = 0;              // buttons, menu items, check boxes
    virtual void keyUp(const std::string& textbox, int key) = 0;  // key releases, and KeyNone
    virtual void keyDown(const std::string& textbox, int key) = 0;
    virtual void formKeyDown(int key) = 0;                            // only while no control has the focus
    virtual void mouseDown(int button, int shift, int x, int y) = 0;  // client point
    virtual void activate() = 0;                                      // every activation
    virtual void unload() = 0;                                        // the user closes the window
    // The server threw away a job that endPrintJob(lost) had handed over.
    virtual void printLost(const std::string& lost) { (void)lost; }
    // The user asked the run in progress to stop: a wait for the print
    // server that has nothing of the run yet gives up.
    virtual bool stopRequested() const { return false; }
};

}  // namespace nl
