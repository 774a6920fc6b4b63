#include "platform/qtcontrols.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <memory>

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
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // Symbols share their Qt values with the codes above ('&' is 38, '(' is
    // 40): move them out of the way.
    if (key < 0x100) return 0x100 + key;
    return key;
}

TextBox::TextBox(FormEvents& events, QWidget* parent) : QLineEdit(parent), events(events) {
    // textChanged, not textEdited: an assistive tool sets the text the way
    // the program does, and that too is the user's change.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::write(const QString& text) {
    const bool outer = writing;
    writing = true;
    setText(text);
    writing = outer;
}

void TextBox::changed() {
    if (writing || pressing) return;
    if (editing) {
        pending = true;
        return;
    }
    events.keyUp(objectName().toStdString(), KeyNone);
}

template <class Edit>
void TextBox::limited(Edit edit) {
    const QString before = text();
    const int cursor = cursorPosition();
    // Reported once the edit is over: a paste taken back for its length
    // leaves the text as it was, and nothing to report.
    const bool outer = editing;
    editing = true;
    edit();
    const QString after = text();
    if (limit > 0 && after.size() > limit && after.size() > before.size()) {
        write(before);
        setCursorPosition(cursor);
    }
    editing = outer;
    if (!editing && pending) {
        pending = false;
        if (text() != before) changed();
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!isVisible() || !isEnabled()) return;
    const bool outer = pressing;
    pressing = true;
    events.keyDown(objectName().toStdString(), keyCode(event));
    // The handler may have closed the box (a right answer): the key is spent.
    if (isVisible() && isEnabled()) limited([&] { QLineEdit::keyPressEvent(event); });
    pressing = outer;
    event->accept();
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) events.keyUp(objectName().toStdString(), keyCode(event));
    event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    limited([&] { QLineEdit::inputMethodEvent(event); });
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    limited([&] { QLineEdit::mouseReleaseEvent(event); });  // middle-button paste
}

void TextBox::dropEvent(QDropEvent* event) {
    limited([&] { QLineEdit::dropEvent(event); });
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit's own menu pops up and returns at once, so that a Paste from
    // it would come after the limit had looked: the menu is held open here.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    limited([&] { menu->exec(event->globalPos()); });
    event->accept();
}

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
    option.rect = QRect(0, (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const QRect textrect = rect().adjusted(indicator.width() + 4, 0, 0, 0);
    // The caption keeps "&&" for a literal '&' (there are no access keys).
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic;
    painter.drawItemText(textrect, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(textrect, flags, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textrect = rect().adjusted(3, 2, -3, -2);
    // The caption keeps "&&" for a literal '&' (there are no access keys).
    painter.drawItemText(textrect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace nl
