#pragma once
// A real Tessary2 on the offscreen platform, read the way the user reads it:
// texts, visibility, enabled states and check marks of the widgets.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "window/tessary2.h"

namespace nl::testing {

// Acts once, from inside a run's yields, as soon as a condition holds: a run
// holds the event loop from the click that starts it until it ends.
class When {
public:
    When(std::function<bool()> cond, std::function<void()> act) {
        QObject::connect(&timer, &QTimer::timeout, [this, cond, act] {
            if (!cond()) return;
            timer.stop();
            act();
        });
        timer.start(1);
    }

private:
    QTimer timer;
};

class Harness {
public:
    std::unique_ptr<Tessary2> w;
    int ended = 0;  // how often the process would have ended

    // A fresh window, shown and activated, so that its start-up has run.
    bool start() {
        ended = 0;
        w = std::make_unique<Tessary2>();
        w->setEndProcessHook([this] { ++ended; });
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }

    QWidget* widget(const char* name) const {
        QWidget* c = w->control(name);
        if (!c) qFatal("no control %s", name);
        return c;
    }
    QAction* item(const char* name) const {
        QAction* a = w->menuItem(name);
        if (!a) qFatal("no menu item %s", name);
        return a;
    }

    QString text(const char* name) const {
        QWidget* c = widget(name);
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
        return {};
    }
    bool shown(const char* name) const { return widget(name)->isVisible(); }
    bool on(const char* name) const { return widget(name)->isEnabled(); }
    bool marked(const char* name) const { return item(name)->isChecked(); }
    bool ticked(const char* name) const {
        return qobject_cast<QCheckBox*>(widget(name))->checkState() == Qt::Checked;
    }

    // Typing: every key is pressed and released in the box.
    void clearbox(const char* name) {
        auto* e = qobject_cast<QLineEdit*>(widget(name));
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    void type(const char* name, const QString& keys) {
        clearbox(name);
        QTest::keyClicks(widget(name), keys);
    }
    void key(const char* name, Qt::Key k) { QTest::keyClick(widget(name), k); }

    void choose(const char* menuitem) { item(menuitem)->trigger(); }
    void press(const char* name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
};

}  // namespace nl::testing
