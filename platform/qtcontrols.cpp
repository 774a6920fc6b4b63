#include "platform/qtcontrols.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

namespace nl {

int keyCode(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65-90
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48-57
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab, so both are needed for Tab to keep one code
        // whatever the shift.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Slash:
            return 191;
        default:
            break;
    }
    // The Qt function keys are consecutive, so F1 gives 112 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Symbols share their Qt values with the codes above ('&' is 38, '(' is
    // 40): move them out of the way.
    if (key < 0x100) return 0x100 + key;
    return key;
}

bool reachable(const QWidget* widget) { return widget->isVisible() && widget->isEnabled(); }

bool reachable(const QAction* item) {
    if (!item->isVisible() || !item->isEnabled()) return false;
    // An item is reached through the menu that holds it, a menu through its
    // parent menu or the menu bar.
    for (const QObject* holder : item->associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(holder)) return reachable(menu->menuAction());
        if (const auto* bar = qobject_cast<const QWidget*>(holder)) return reachable(bar);
    }
    return false;
}

// The typing limit as QLineEdit itself applies it to every edit of the
// user's: an edit that would break it is undone inside the box, which keeps
// its undo history (a setText to take it back would clear it). The
// program's writes pass, and QLineEdit::setText bypasses it anyway.
class TextBox::Limit : public QValidator {
public:
    explicit Limit(TextBox& box) : QValidator(&box), box(box) {}
    State validate(QString& input, int&) const override {
        return box.writing || box.takes(input) ? Acceptable : Invalid;
    }

private:
    TextBox& box;
};

TextBox::TextBox(FormEvents& events, QWidget* parent) : QLineEdit(parent), events(events) {
    setValidator(new Limit(*this));
    // textChanged, not textEdited: an assistive tool sets the text the way
    // the program does, and that too is the user's change.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

bool TextBox::takes(const QString& text) const {
    return limit <= 0 || text.size() <= limit || text.size() <= held.size();
}

void TextBox::write(const QString& text) {
    const bool outer = writing;
    writing = true;
    setText(text);
    writing = outer;
    held = this->text();
    unheard = false;
}

void TextBox::changed() {
    if (writing || text() == held) return;
    // Set from outside while out of reach (a run hides the box), or past the
    // limit (an assistive tool's set_text): taken back, unheard.
    if (!reachable(this) || !takes(text())) {
        write(held);
        return;
    }
    held = text();
    if (pressing)
        unheard = true;  // the key's release reports it, or the focus leaving
    else
        report(KeyNone);
}

void TextBox::report(int key) {
    unheard = false;
    events.keyUp(objectName().toStdString(), key);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!reachable(this)) return;
    const bool outer = pressing;
    pressing = true;
    events.keyDown(objectName().toStdString(), keyCode(event));
    // The handler may have closed the box (a right answer): the key is spent.
    if (reachable(this)) QLineEdit::keyPressEvent(event);
    pressing = outer;
    event->accept();
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && reachable(this)) report(keyCode(event));
    event->accept();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A key pressed here and let go in the next box ran no handler here. A
    // box the program hides or disables is left alone: the program has
    // taken over its text.
    if (unheard && reachable(this)) report(KeyNone);
    unheard = false;
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::stateChanged, this, &CheckBox::stateChange);
}

void CheckBox::write(Qt::CheckState state) {
    const bool outer = writing;
    writing = true;
    setCheckState(state);
    writing = outer;
}

void CheckBox::stateChange() {
    if (restoring) return;
    if (!writing && !reachable(this)) {
        restoring = true;
        setCheckState(held);
        restoring = false;
        return;
    }
    held = checkState();
    emit changed();
}

// Greyed goes to ticked, ticked to clear, clear to ticked. The base class would also step through
// greyed once the program has set it.
void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);  // the wrapped caption is part of the box
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Centres the indicator vertically: 13 pixels high in a box of 41, it starts at 14.
    option.rect = QRect(0, (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const QRect textrect = rect().adjusted(indicator.width() + 4, 0, 0, 0);
    // The caption keeps "&&" for a literal '&' (there are no access keys).
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;
    painter.drawItemText(textrect, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame follows the wrapped caption, so it must be measured with the same
        // rectangle and flags as the drawing.
        focus.rect = painter.boundingRect(textrect, flags, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text left in, the style would draw the caption as well, unwrapped beneath ours.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textrect = rect().adjusted(3, 2, -3, -2);
    // The caption keeps "&&" for a literal '&' (there are no access keys).
    painter.drawItemText(textrect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace nl
