#pragma once
// The widgets behind the controls of the window, each bent to behave the way
// the handlers expect of its kind of control.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms.h"

class QKeyEvent;

namespace nl {

// The code a handler compares a key with: Enter 13, the arrows 37-40,
// letters 65-90 whatever the shift, digits 48-57; other keys get codes of
// their own that none of those can be mistaken for.
int keyCode(const QKeyEvent* event);

// One-line text box. Every key pressed in it stays in it (QLineEdit would pass
// Enter, Up and Down on to the window), every real release is reported once,
// and the typing limit holds only against the user: the program may write
// longer texts. A change of the text by the user that no key release follows
// (a paste by the mouse or the menu, a drop, an assistive tool) is reported as
// a release of KeyNone, so that the box's handler sees every text it holds.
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
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs one user edit and takes it back when it made the text longer than
    // the limit allows.
    template <class Edit>
    void limited(Edit edit);

    void changed();  // the text changed, by whoever

    FormEvents& events;
    int limit = 0;
    bool writing = false;   // inside write()
    bool pressing = false;  // inside a key press: its release reports the change
    bool editing = false;   // inside limited(): its end reports the change
    bool pending = false;   // a change seen while editing
};

// Check box with the values clear, ticked and greyed. A user click only ever
// ticks or clears; greyed is the program's. The caption wraps within the box.
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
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
