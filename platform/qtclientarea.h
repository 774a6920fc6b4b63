#pragma once
// The window's central widget, as every file of QtForms sees it.

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qtforms.h"

namespace nl {

// The client area: the lasting drawing under the controls, and the mouse
// presses that land on the drawing rather than on a control.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QtForms& forms) : QWidget(&forms), forms(forms) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), forms.face);
        // On a high-density screen the drawing is drawn again at the screen's
        // density, so that its digits are as crisp as the menus; the image
        // holds the same picture at one pixel to the client pixel.
        if (devicePixelRatioF() == 1.0) {
            painter.drawImage(event->rect().topLeft(), forms.image, event->rect());
        } else {
            painter.setClipRect(event->rect());
            forms.replay(painter);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        // A press a control let through (a label) is still on that control.
        if (childAt(at)) return;
        const Qt::MouseButton b = event->button();
        const int button = b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
        const Qt::KeyboardModifiers m = event->modifiers();
        const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                          (m & Qt::AltModifier ? 4 : 0);
        forms.events.mouseDown(button, shift, at.x(), at.y());
    }

    void resizeEvent(QResizeEvent*) override { forms.fitDrawing(rect()); }

private:
    QtForms& forms;
};

}  // namespace nl
