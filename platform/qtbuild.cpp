// The controls and menu items: made from the tables, reached by name.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "platform/qtclientarea.h"
#include "platform/qtcontrols.h"
#include "platform/qtforms.h"
#include "platform/qtshared.h"

namespace nl {

namespace {

// Buttons, check boxes and menus would take '&' for an access key; there are none.
QString literal(const QString& caption) { return QString(caption).replace('&', "&&"); }
// Undoes literal: "R&D" is stored as "R&&D" and read back as "R&D". Only text that went through
// literal may come here, or a real "&&" would lose a character.
QString unliteral(const QString& text) { return QString(text).replace("&&", "&"); }

// A check box's value: 0 clear, 1 ticked, 2 greyed.
Qt::CheckState checkstate(int value) {
    // Other nonzero values tick the box too; setValue lets only 0 to 2 reach this.
    return value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked;
}

// The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. Bits above the low
// 24 are dropped, so callers must sort out DefaultColour first.
QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Starts from the palette the control already has, so that a role not set here, or a colour given
// as DefaultColour, stays as it was.
void colourControl(QWidget* w, const ControlSpec& spec) {
    QPalette pal = w->palette();
    if (spec.back != DefaultColour) {
        const QColor back = rgb(spec.back);
        pal.setColor(QPalette::Window, back);
        // A check box's square stays white like a text box's field; only a
        // text box itself takes the colour there.
        if (spec.kind == Kind::TextBox) pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        // A label doesn't paint its background by itself; without this its back colour would not
        // be seen.
        w->setAutoFillBackground(true);
    }
    if (spec.fore != DefaultColour) {
        const QColor fore = rgb(spec.fore);
        // Which role colours the text depends on the widget: labels take WindowText, text fields
        // Text, buttons ButtonText. Setting all three spares a case for each kind.
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
    }
    w->setPalette(pal);
}

}  // namespace

// Controls come first, then the menus, then the tab order, which looks its names up among the
// finished controls. Controls and menu items share one set of names, and a name used twice ends
// the program, so a second call with the same tables does too.
void QtForms::build(const std::vector<ControlSpec>& specs, const std::vector<MenuSpec>& items,
                    const std::vector<std::string>& taborder) {
    const QFont controlfont = liberation(11, narrow);
    for (const ControlSpec& spec : specs) {
        const std::string name = spec.name;
        if (controls.count(name)) qFatal("control %s made twice", spec.name);
        QWidget* w = nullptr;
        switch (spec.kind) {
            case Kind::Label: {
                auto* label = new QLabel(client);
                // Left to itself, a QLabel guesses the format, and a caption that looks like HTML
                // would be shown as markup.
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setWordWrap(true);
                label->setText(qstr(spec.caption));
                w = label;
                break;
            }
            case Kind::TextBox: {
                auto* box = new TextBox(events, client);
                box->write(qstr(spec.caption));
                box->setTypingLimit(spec.maxlength);
                w = box;
                break;
            }
            case Kind::Button: {
                auto* button = new Button(client);
                button->setText(literal(qstr(spec.caption)));
                // The name is captured by copy, as the click comes long after this loop's
                // variables are gone.
                connect(button, &QPushButton::clicked, this, [this, name] { events.click(name); });
                w = button;
                break;
            }
            case Kind::CheckBox: {
                auto* check = new CheckBox(client);
                check->setText(literal(qstr(spec.caption)));
                // Set before the signal is connected, so that a box that starts ticked or greyed
                // runs no handler while the form is still being built.
                check->setCheckState(checkstate(spec.value));
                // Every change of the value runs the handler, whoever makes it: a
                // click, the space bar, the program, or an assistive tool's toggle.
                connect(check, &QCheckBox::stateChanged, this, [this, name] { events.click(name); });
                w = check;
                break;
            }
            case Kind::Picture: {
                auto* picture = new QLabel(client);
                picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                if (spec.picture) picture->setPixmap(QPixmap(qstr(spec.picture)));
                w = picture;
                break;
            }
        }
        w->setObjectName(qstr(spec.name));
        w->setFont(controlfont);
        // Labels never hold the focus; a picture box is a Tab stop.
        if (spec.kind == Kind::Label) w->setFocusPolicy(Qt::NoFocus);
        if (spec.kind == Kind::Picture) w->setFocusPolicy(Qt::TabFocus);
        w->setGeometry(spec.left, spec.top, spec.width, spec.height);
        colourControl(w, spec);
        w->setVisible(spec.visible);
        w->setEnabled(spec.enabled);
        controls[name] = w;
    }

    // The names that other items give as their parent. They are gathered beforehand because a menu
    // comes before its items in the table, and whether it must be made as a menu or as a plain
    // action has to be known by then.
    std::set<std::string> parents;
    for (const MenuSpec& item : items)
        if (item.parent) parents.insert(item.parent);
    std::map<std::string, QMenu*> menus;
    const QFont menufont = liberation(12);
    for (const MenuSpec& item : items) {
        const std::string name = item.name;
        // Both maps are checked because the calls by name ask the controls first: a menu item with
        // a control's name could never be reached.
        if (actions.count(name) || controls.count(name)) qFatal("menu item %s made twice", item.name);
        QMenu* under = nullptr;
        if (item.parent) {
            auto it = menus.find(item.parent);
            if (it == menus.end()) qFatal("menu %s comes after its item %s", item.parent, item.name);
            under = it->second;
        }
        QAction* action = nullptr;
        // An item without a parent goes on the menu bar as a menu, even with nothing in it. With
        // File, then Recent under File, then Clear under Recent, File goes on the bar, Recent
        // becomes a submenu and Clear an action. The other branch therefore has a parent, and its
        // menu was found above.
        if (!item.parent || parents.count(name)) {
            QMenu* menu = under ? under->addMenu(literal(qstr(item.caption)))
                                : menuBar()->addMenu(literal(qstr(item.caption)));
            menu->setFont(menufont);
            menus[name] = menu;
            // A menu is entered by its own action, so that setCaption, setVisible and setEnabled
            // work on it as on a plain item.
            action = menu->menuAction();
        } else {
            action = under->addAction(literal(qstr(item.caption)));
            connect(action, &QAction::triggered, this, [this, action, name] {
                // A checkable action has just flipped its own mark: the handler decides it.
                const bool mark = marks[action];
                action->setCheckable(mark);
                action->setChecked(mark);
                events.click(name);
            });
        }
        action->setObjectName(qstr(item.name));
        // Menus get an entry as well, so checked() finds one for every name in actions.
        marks[action] = item.checked;
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setVisible(item.visible);
        actions[name] = action;
    }

    // Links the controls pair by pair: a, b, c gives a to b, then b to c. One that takes no focus,
    // such as a label, is passed over and previous stays, so the chain closes around it. A menu
    // item's name here ends the program.
    QWidget* previous = nullptr;
    for (const std::string& name : taborder) {
        QWidget* w = controlOf(name);
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // The menu bar takes its height out of the window, so it is added to leave the client area its
    // full ClientHeight. The hint is asked for only now that the bar has its menus.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

QWidget* QtForms::control(const std::string& name) const { return widgetOf(name); }

QAction* QtForms::menuItem(const std::string& name) const { return actionOf(name); }

// Null is an ordinary answer here: the calls that serve both sorts go on to actionOf. Those that
// need a control use controlOf, which ends the program instead.
QWidget* QtForms::widgetOf(const std::string& name) const {
    auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

QAction* QtForms::actionOf(const std::string& name) const {
    auto it = actions.find(name);
    return it == actions.end() ? nullptr : it->second;
}

// qFatal doesn't return, and the callers that owe a result rely on that: they end with this call
// and no return statement.
void QtForms::unknown(const std::string& name) { qFatal("no control or menu item %s", name.c_str()); }

QWidget* QtForms::controlOf(const std::string& name) const {
    QWidget* w = widgetOf(name);
    if (!w) qFatal("no control %s", name.c_str());
    return w;
}

// Controls and menu items.

void QtForms::setVisible(const std::string& name, bool on) {
    if (QWidget* w = widgetOf(name)) {
        w->setVisible(on);
        // A hidden control holds no focus, also when nothing else could take it.
        if (!on && w->hasFocus()) w->clearFocus();
    } else if (QAction* a = actionOf(name)) {
        a->setVisible(on);
    } else {
        unknown(name);
    }
}

bool QtForms::visible(const std::string& name) const {
    // isHidden tells the control's own setting. isVisible would be false for every control as long
    // as the window itself is not shown.
    if (QWidget* w = widgetOf(name)) return !w->isHidden();
    if (QAction* a = actionOf(name)) return a->isVisible();
    unknown(name);
}

void QtForms::setEnabled(const std::string& name, bool on) {
    if (QWidget* w = widgetOf(name)) {
        w->setEnabled(on);
        if (!on && w->hasFocus()) w->clearFocus();
    } else if (QAction* a = actionOf(name)) {
        a->setEnabled(on);
    } else {
        unknown(name);
    }
}

bool QtForms::enabled(const std::string& name) const {
    // Unlike visible(), this counts the parents too: a control inside a disabled window reads as
    // disabled.
    if (QWidget* w = widgetOf(name)) return w->isEnabled();
    if (QAction* a = actionOf(name)) return a->isEnabled();
    unknown(name);
}

void QtForms::setCaption(const std::string& name, const std::string& text) {
    const QString t = qstr(text);
    if (QWidget* w = widgetOf(name)) {
        // A picture box is a QLabel as well, so a caption given to it takes the place of its
        // picture. Only buttons and check boxes need the '&' doubled.
        if (auto* box = qobject_cast<TextBox*>(w))
            box->write(t);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(t);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(literal(t));
    } else if (QAction* a = actionOf(name)) {
        a->setText(literal(t));
    } else {
        unknown(name);
    }
}

std::string QtForms::caption(const std::string& name) const {
    if (QWidget* w = widgetOf(name)) {
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
        // Only button and menu captions were doubled when set; label and text box texts are
        // returned as they stand.
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return unliteral(button->text()).toStdString();
        return {};
    }
    if (QAction* a = actionOf(name)) return unliteral(a->text()).toStdString();
    unknown(name);
}

void QtForms::setChecked(const std::string& menuitem, bool on) {
    QAction* a = actionOf(menuitem);
    if (!a) unknown(menuitem);
    // marks holds the true state, since Qt flips an action's own mark on a click; the click
    // handler set up in build puts the action back to what is stored here.
    marks[a] = on;
    // An item that isn't checkable shows no mark, so it is made checkable before the mark changes.
    // With on false, the mark is cleared first and the box goes last. None of this emits
    // triggered, so no click handler runs.
    a->setCheckable(true);
    a->setChecked(on);
    a->setCheckable(on);  // an item without its mark shows no empty box either
}

bool QtForms::checked(const std::string& menuitem) const {
    QAction* a = actionOf(menuitem);
    if (!a) unknown(menuitem);
    return marks.at(a);
}

// A changed value runs the click handler before this returns, so a handler that sets its own box
// is entered again until the value stays the same.
void QtForms::setValue(const std::string& checkbox, int value) {
    auto* check = qobject_cast<QCheckBox*>(controlOf(checkbox));
    if (!check) qFatal("%s is not a check box", checkbox.c_str());
    if (value < 0 || value > 2) qFatal("check box value %d", value);
    // The box reports a change itself; the same value again runs nothing.
    check->setCheckState(checkstate(value));
}

int QtForms::value(const std::string& checkbox) const {
    auto* check = qobject_cast<QCheckBox*>(controlOf(checkbox));
    if (!check) qFatal("%s is not a check box", checkbox.c_str());
    switch (check->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void QtForms::setMaxLength(const std::string& textbox, int chars) {
    auto* box = qobject_cast<TextBox*>(controlOf(textbox));
    if (!box) qFatal("%s is not a text box", textbox.c_str());
    box->setTypingLimit(chars);
}

// The position counts from the top-left corner of the client area, the controls' parent, not of
// the window.
void QtForms::move(const std::string& name, int left, int top) { controlOf(name)->move(left, top); }

void QtForms::resize(const std::string& name, int width, int height) {
    controlOf(name)->resize(width, height);
}

void QtForms::setFocus(const std::string& name) { controlOf(name)->setFocus(Qt::OtherFocusReason); }

}  // namespace nl
