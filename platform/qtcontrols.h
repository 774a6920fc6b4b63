#pragma once
// The widgets behind the controls of the window, each bent to behave the way
// the handlers expect of its kind of control.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms.h"

class QAction;
class QKeyEvent;

namespace nl {

// The code a handler compares a key with: Enter 13, the arrows 37-40,
// letters 65-90 whatever the shift, digits 48-57; other keys get codes of
// their own that none of those can be mistaken for.
int keyCode(const QKeyEvent* event);

// Whether the user can reach a control or a menu item: shown and enabled,
// and for an item, in a menu that can be reached. Only what shows acts: a
// change made anyway to what is out of reach is taken back and runs nothing.
bool reachable(const QWidget* widget);
bool reachable(const QAction* item);

// One-line text box. Every key pressed in it stays in it (QLineEdit would pass
// Enter, Up and Down on to the window), every real release is reported once,
// and the typing limit holds only against the user: the program may write
// longer texts. A change of the text by the user that no key release follows
// (a paste by the mouse or the menu, a drop, an assistive tool) is reported as
// a release of KeyNone, and so is a key's change whose release landed
// elsewhere (rolling typing) once the focus leaves: the box's handler sees
// every text it holds.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox(FormEvents& events, QWidget* parent);
    void setTypingLimit(int chars) { limit = chars; }
    int typingLimit() const { return limit; }
    // The program's own writing: no handler hears of it.
    void write(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Limit;
    // Whether the box takes this text from anyone but the program: within
    // the limit, or no longer than what it holds (deleting from a long text
    // the program wrote).
    bool takes(const QString& text) const;
    void changed();        // the text changed, by whoever
    void report(int key);  // runs the box's handler

    FormEvents& events;
    int limit = 0;
    QString held;           // the text as the box last took it
    bool writing = false;   // inside write()
    bool pressing = false;  // inside a key press: its release reports the change
    bool unheard = false;   // changed since the handler last ran
};

// Check box with the values clear, ticked and greyed. A user click only ever
// ticks or clears; greyed is the program's. The caption wraps within the box.
// A change of the value by anyone but the program while the box is out of
// reach is taken back; every other change is reported by changed().
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent);
    // The program's own change of the value, heard like any other.
    void write(Qt::CheckState state);

signals:
    void changed();

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void stateChange();

    Qt::CheckState held = Qt::Unchecked;
    bool writing = false;    // inside write()
    bool restoring = false;  // taking back a change
};

// Push button whose caption wraps within the button.
class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nl
