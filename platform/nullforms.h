/*
 * Keeps control properties in a map by name, and the text position, counters and flags in plain
 * public members that a test can read directly. Setters create a control's entry on first use,
 * while getters leave the map alone and fall back to defaults. Control flows back to the program
 * through two optional callbacks, one run by a changed check-box value and one by each yield.
 */
#pragma once
// A headless Forms: remembers what is set, draws nothing, yields nothing.
// For logic tests and benchmarks.

#include <functional>
#include <map>
#include <random>

#include "platform/forms.h"

namespace nl {

class NullForms : public Forms {
public:
    // These defaults are also what a name never set reads as: visible, enabled, unchecked, value
    // 0, empty caption.
    struct Control {
        bool visible = true, enabled = true, checked = false;
        int value = 0, maxlength = 0, left = 0, top = 0, width = 0, height = 0;
        std::string caption;
    };

    std::map<std::string, Control> controls;
    std::string windowtitle;
    int tx = 0, ty = 0;
    int pages = 0, jobs = 0, yields = 0, clears = 0;
    bool ended = false;
    std::string focus;
    std::function<void()> onYield;                    // lets a test post requests from inside a yield
    std::function<void(const std::string&)> onValue;  // check-box click handler

    void setVisible(const std::string& n, bool on) override { controls[n].visible = on; }
    bool visible(const std::string& n) const override { return get(n).visible; }
    void setEnabled(const std::string& n, bool on) override { controls[n].enabled = on; }
    bool enabled(const std::string& n) const override { return get(n).enabled; }
    void setCaption(const std::string& n, const std::string& t) override { controls[n].caption = t; }
    std::string caption(const std::string& n) const override { return get(n).caption; }
    void setChecked(const std::string& n, bool on) override { controls[n].checked = on; }
    bool checked(const std::string& n) const override { return get(n).checked; }
    void setValue(const std::string& n, int v) override {
        // Like a real box: only a change of the value runs the click handler.
        const bool changed = controls[n].value != v;
        // Stored before the handler runs, so a handler that reads the box sees the new value.
        // Setting 0 on a box not seen before is no change and runs nothing.
        controls[n].value = v;
        if (changed && onValue) onValue(n);
    }
    int value(const std::string& n) const override { return get(n).value; }
    void setMaxLength(const std::string& n, int c) override { controls[n].maxlength = c; }
    void move(const std::string& n, int l, int t) override {
        controls[n].left = l;
        controls[n].top = t;
    }
    void resize(const std::string& n, int w, int h) override {
        controls[n].width = w;
        controls[n].height = h;
    }
    void setFocus(const std::string& n) override { focus = n; }

    void maximize() override {}
    void repaintNow() override {}
    void bringToFront() override {}
    void setTitle(const std::string& t) override { windowtitle = t; }
    std::string title() const override { return windowtitle; }

    void box(int, int, int x2, int y2, int) override {
        tx = x2;
        ty = y2;
    }
    void setTextPos(int x, int y) override {
        tx = x;
        ty = y;
    }
    int textX() const override { return tx; }
    int textY() const override { return ty; }
    void print(const std::string&) override {
        tx = 0;
        // A fixed line height stands in for font metrics: from (40, 100) a print leaves the
        // position at (0, 116), whatever the text holds.
        ty += 16;
    }
    void clear() override {
        ++clears;
        tx = ty = 0;
    }
    bool printPage() override {
        ++pages;
        return true;
    }
    using Forms::endPrintJob;
    bool endPrintJob(const std::string&) override {
        if (pages) ++jobs;
        return true;
    }

    void yield() override {
        ++yields;
        // A callback that yields again re-enters here, so it must limit its own nesting.
        if (onYield) onYield();
    }
    // Returns without waiting, and counts as a yield too.
    void waitForEvents() override { yield(); }

    double rnd() override { return unitfraction(gen()); }
    void randomize(uint64_t seed) override { gen.seed(seed); }
    // Unlike a real end, this returns to the caller, whose following code still runs.
    void endProcess() override { ended = true; }

private:
    // Uses find because operator[] would insert and can't be called on a const map.
    const Control& get(const std::string& n) const {
        static const Control none;
        auto it = controls.find(n);
        return it == controls.end() ? none : it->second;
    }
    // The fixed seed makes draws repeat from run to run until randomize is called.
    std::mt19937_64 gen{12345};
};

}  // namespace nl
