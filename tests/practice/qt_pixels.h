#pragma once
// Helpers of the practice tests: a window that has had its first activation,
// reading the drawing by pixels, and a script of steps that runs while a
// practice run holds the event loop.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/tessary2.h"

namespace nltest {

// The window as the user gets it: shown, activated once (the defaults set),
// its pages printed into a folder of its own, its end observed.
struct Window {
    std::unique_ptr<nl::Tessary2> owned = std::make_unique<nl::Tessary2>();
    nl::Tessary2& w = *owned;
    QTemporaryDir printdir;
    int ends = 0;

    Window() {
        w.setPrintFolder(printdir.path());
        w.setEndProcessHook([this] { ++ends; });
        w.show();
        if (!QTest::qWaitForWindowActive(&w)) w.activate();
    }
    nl::State& st() { return w.st; }
    QStringList printed() const { return QDir(printdir.path()).entryList(QDir::Files); }
};

// The lasting drawing (the window's own `drawing` member is the drawing room).
inline const QImage& picture(const nl::QtForms& f) { return f.drawing(); }

// Colours as at() reads them, without alpha.
inline constexpr QRgb black = 0x000000, white = 0xFFFFFF, grey = 0xC0C0C0;

inline QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The bounding box of the pixels of `area` that differ from `background`.
inline QRect ink(const QImage& img, const QRect& area, QRgb background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// Where the ink of `text` starts relative to the text position it is drawn
// at, measured by drawing it with the same forms on white (or on the window's
// face). Clears the drawing: copy what is to be checked first.
inline QPoint bearing(nl::QtForms& f, const std::string& text, bool onwhite = true) {
    f.clear();
    const int x = 300, y = 200;
    if (onwhite) f.box(x - 6, y - 6, x + 200, y + 30, nl::White);
    const QRgb bg = at(f.drawing(), x - 3, y - 3);
    f.setTextPos(x, y);
    f.print(text);
    const QRect r = ink(f.drawing(), QRect(x - 5, y - 5, 200, 30), bg);
    f.clear();
    return r.topLeft() - QPoint(x, y);
}

// The text position from which `text` was drawn inside `area` of `picture`.
inline QPoint textorigin(nl::QtForms& f, const QImage& picture, const QRect& area, const std::string& text,
                         QRgb background = white) {
    const QRect r = ink(picture, area, background);
    if (r.isEmpty()) return QPoint(-1000, -1000);
    return r.topLeft() - bearing(f, text, background == white);
}

// Steps taken one after the other while a long handler holds the event loop:
// each runs once its condition holds. A watchdog stops the run when the steps
// do not finish in time, so that a fault shows as a failure, not a hang.
class Script {
public:
    struct Step {
        std::function<bool()> when;
        std::function<void()> act;
    };

    Script(nl::Tessary2& w, std::vector<Step> steps, int timeoutms = 60000) : w(w), steps(std::move(steps)) {
        // Every pass of the event loop: a yield of the construction or the
        // blank placement is a pass too.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, timeoutms] {
            if (next < this->steps.size() && this->steps[next].when()) {
                this->steps[next++].act();
                return;
            }
            if (clock.elapsed() > timeoutms) {
                timedout = true;
                timer.stop();
                this->w.st.practicestate.request = -1;
            }
        });
        clock.start();
        timer.start();
    }
    bool done() const { return next == steps.size(); }
    bool timedout = false;

private:
    nl::Tessary2& w;
    std::vector<Step> steps;
    size_t next = 0;
    QTimer timer;
    QElapsedTimer clock;
};

}  // namespace nltest
