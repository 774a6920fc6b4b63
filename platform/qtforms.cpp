#include "platform/qtforms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/printjob.h"
#include "platform/qtcontrols.h"

namespace nl {

namespace {

constexpr int ClientWidth = 792, ClientHeight = 403;
// Nothing the program draws lies this far out; a wild coordinate must not
// make the drawing take all memory.
constexpr int DrawingLimit = 4096;

QString qstr(const std::string& s) { return QString::fromStdString(s); }
QString qstr(const char* s) { return QString::fromUtf8(s ? s : ""); }

// Buttons, check boxes and menus would take '&' for an access key; there are none.
QString literal(const QString& caption) { return QString(caption).replace('&', "&&"); }
QString unliteral(const QString& text) { return QString(text).replace("&&", "&"); }

// The layout was made for a narrower face than any free one. A 4% narrower
// Liberation Sans keeps every one-line caption of the controls on one line
// and every wrapped one within its box; in the drawing it keeps a digit
// within 7 pixels (6.92 at 13 pixels, against 7.22 at full width), so that
// the 8 pixels a character has in a cell leave a white column before the
// line, at every density of the screen and on paper.
constexpr int narrow = 96;

QFont liberation(int pixels, int stretch = 100) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(stretch);
    return font;
}

// A check box's value: 0 clear, 1 ticked, 2 greyed.
Qt::CheckState checkstate(int value) {
    return value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked;
}

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QColor drawingColour(int colour) {
    switch (colour) {
        case Black:
            return QColor(0, 0, 0);
        case LightGrey:
            return QColor(192, 192, 192);
        case White:
            return QColor(255, 255, 255);
        default:
            qFatal("no drawing colour %d", colour);
    }
}

void colourControl(QWidget* w, const ControlSpec& spec) {
    QPalette pal = w->palette();
    if (spec.back != DefaultColour) {
        const QColor back = rgb(spec.back);
        pal.setColor(QPalette::Window, back);
        // A check box's square stays white like a text box's field; only a
        // text box itself takes the colour there.
        if (spec.kind == Kind::TextBox) pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        w->setAutoFillBackground(true);
    }
    if (spec.fore != DefaultColour) {
        const QColor fore = rgb(spec.fore);
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
    }
    w->setPalette(pal);
}

}  // namespace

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

QtForms::QtForms(FormEvents& events, QWidget* parent) : QMainWindow(parent), events(events) {
    face = palette().color(QPalette::Window);
    windowfont = liberation(13, narrow);
    client = new ClientArea(*this);
    client->setFont(windowfont);
    setCentralWidget(client);
    menuBar()->setFont(liberation(12));
    image = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    image.fill(face);
    printarea = QSize(ClientWidth, ClientHeight);
    // The widget has no size of its own before it is shown.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

QtForms::~QtForms() { endPrintJob(); }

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
                connect(button, &QPushButton::clicked, this, [this, name] { events.click(name); });
                w = button;
                break;
            }
            case Kind::CheckBox: {
                auto* check = new CheckBox(client);
                check->setText(literal(qstr(spec.caption)));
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

    std::set<std::string> parents;
    for (const MenuSpec& item : items)
        if (item.parent) parents.insert(item.parent);
    std::map<std::string, QMenu*> menus;
    const QFont menufont = liberation(12);
    for (const MenuSpec& item : items) {
        const std::string name = item.name;
        if (actions.count(name) || controls.count(name)) qFatal("menu item %s made twice", item.name);
        QMenu* under = nullptr;
        if (item.parent) {
            auto it = menus.find(item.parent);
            if (it == menus.end()) qFatal("menu %s comes after its item %s", item.parent, item.name);
            under = it->second;
        }
        QAction* action = nullptr;
        if (!item.parent || parents.count(name)) {
            QMenu* menu = under ? under->addMenu(literal(qstr(item.caption)))
                                : menuBar()->addMenu(literal(qstr(item.caption)));
            menu->setFont(menufont);
            menus[name] = menu;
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
        marks[action] = item.checked;
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setVisible(item.visible);
        actions[name] = action;
    }

    QWidget* previous = nullptr;
    for (const std::string& name : taborder) {
        QWidget* w = controlOf(name);
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

QWidget* QtForms::control(const std::string& name) const { return widgetOf(name); }

QAction* QtForms::menuItem(const std::string& name) const { return actionOf(name); }

QWidget* QtForms::clientArea() const { return client; }

const QImage& QtForms::drawing() const { return image; }

void QtForms::setPrintFolder(const QString& dir) { printfolder = dir; }

void QtForms::setPrintArea(int width, int height) { printarea = QSize(width, height); }

QString QtForms::lastPrintFile() const { return lastfile; }

void QtForms::setEndProcessHook(std::function<void()> hook) { endhook = std::move(hook); }

QWidget* QtForms::widgetOf(const std::string& name) const {
    auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

QAction* QtForms::actionOf(const std::string& name) const {
    auto it = actions.find(name);
    return it == actions.end() ? nullptr : it->second;
}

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
    if (QWidget* w = widgetOf(name)) return w->isEnabled();
    if (QAction* a = actionOf(name)) return a->isEnabled();
    unknown(name);
}

void QtForms::setCaption(const std::string& name, const std::string& text) {
    const QString t = qstr(text);
    if (QWidget* w = widgetOf(name)) {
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
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return unliteral(button->text()).toStdString();
        return {};
    }
    if (QAction* a = actionOf(name)) return unliteral(a->text()).toStdString();
    unknown(name);
}

void QtForms::setChecked(const std::string& menuitem, bool on) {
    QAction* a = actionOf(menuitem);
    if (!a) unknown(menuitem);
    marks[a] = on;
    a->setCheckable(true);
    a->setChecked(on);
    a->setCheckable(on);  // an item without its mark shows no empty box either
}

bool QtForms::checked(const std::string& menuitem) const {
    QAction* a = actionOf(menuitem);
    if (!a) unknown(menuitem);
    return marks.at(a);
}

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

void QtForms::move(const std::string& name, int left, int top) { controlOf(name)->move(left, top); }

void QtForms::resize(const std::string& name, int width, int height) {
    controlOf(name)->resize(width, height);
}

void QtForms::setFocus(const std::string& name) { controlOf(name)->setFocus(Qt::OtherFocusReason); }

// The window.

void QtForms::maximize() { showMaximized(); }

void QtForms::repaintNow() { repaint(); }

void QtForms::bringToFront() {
    raise();
    activateWindow();
}

void QtForms::setTitle(const std::string& title) { setWindowTitle(qstr(title)); }

std::string QtForms::title() const { return windowTitle().toStdString(); }

// The drawing.

void QtForms::fitDrawing(const QRect& area) {
    if (image.rect().contains(area)) return;
    const int w = std::min(DrawingLimit, std::max(image.width(), area.right() + 1));
    const int h = std::min(DrawingLimit, std::max(image.height(), area.bottom() + 1));
    if (w == image.width() && h == image.height()) return;
    QImage larger(w, h, QImage::Format_RGB32);
    larger.fill(face);
    QPainter painter(&larger);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(larger);
}

void QtForms::paint(QPainter& painter, const DrawOp& op) const {
    if (op.text.isEmpty()) {
        painter.fillRect(op.area, op.colour);  // a QRect from two points holds both corners
        return;
    }
    painter.setFont(windowfont);
    painter.setPen(op.colour);
    painter.drawText(op.at, op.text);
}

void QtForms::replay(QPainter& painter) const {
    for (const DrawOp& op : ops) paint(painter, op);
}

void QtForms::draw(DrawOp op) {
    fitDrawing(op.area);
    QPainter painter(&image);
    paint(painter, op);
    painter.end();
    client->update(op.area);
    ops.push_back(std::move(op));
}

void QtForms::box(int x1, int y1, int x2, int y2, int colour) {
    if (x1 != x2 || y1 != y2) {  // no size: only the text position
        const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2)));
        draw({area, drawingColour(colour), {}, {}});
    }
    tx = x2;
    ty = y2;
}

void QtForms::setTextPos(int x, int y) {
    tx = x;
    ty = y;
}

int QtForms::textX() const { return tx; }

int QtForms::textY() const { return ty; }

void QtForms::print(const std::string& text) {
    const QString t = qstr(text);
    const QFontMetrics metrics(windowfont);
    const QRect area(tx, ty, metrics.horizontalAdvance(t) + 2, metrics.height());
    draw({area, client->palette().color(QPalette::WindowText), t, QPoint(tx, ty + metrics.ascent())});
    tx = 0;
    ty += metrics.height();
}

void QtForms::clear() {
    image.fill(face);
    ops.clear();
    client->update();
    tx = ty = 0;
}

// Printing. A page is drawn from what was drawn and from the controls, never
// from the widget's pixels: a restored window, a small screen or a window
// over it changes nothing on paper.

QRect QtForms::printCanvas() const {
    QRect canvas(QPoint(0, 0), printarea);
    for (const DrawOp& op : ops) canvas |= op.area;
    for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) canvas |= w->geometry();
    return canvas & QRect(0, 0, DrawingLimit, DrawingLimit);
}

void QtForms::paintCanvas(QPainter& painter, const QRect& canvas) const {
    painter.setClipRect(canvas);
    painter.fillRect(canvas, face);
    replay(painter);
    // The controls over the drawing, in their stacking order. The styles
    // paint parts of them from pixmaps, which a PDF would take as JPEG: they
    // go as lossless images of at least 300 dpi instead.
    const qreal dpi = painter.device()->logicalDpiX() / painter.worldTransform().m11();
    const int density = std::max(1, int(std::ceil(300.0 / dpi)));
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        QImage shot(w->size() * density, QImage::Format_ARGB32_Premultiplied);
        shot.setDevicePixelRatio(density);
        shot.fill(Qt::transparent);
        w->render(&shot);
        painter.drawImage(QRectF(w->geometry()), shot);
    }
}

void QtForms::reservePrintText(int x, int y, const std::string& text) {
    const QFontMetrics metrics(windowfont);
    reserved |= QRect(x, y, metrics.horizontalAdvance(qstr(text)) + 2, metrics.height());
}

bool QtForms::printPage() {
    // Once a page is lost the job holds nothing usable; it is not reopened.
    if (jobfailed) return false;
    QRect canvas = printCanvas();
    if (!job) {
        // The job's canvas holds what the run said its pages may hold, so
        // that one scale serves every page.
        jobcanvas = canvas | (reserved & QRect(0, 0, DrawingLimit, DrawingLimit));
        job = PrintJob::open(printfolder, jobcanvas.width() > jobcanvas.height());
        jobfailed = !job;
    } else {
        jobfailed = !job->newPage();
    }
    if (jobfailed) return false;
    // The job's canvas fills the printable area, at the same scale on every
    // page. A page that holds more than the run foresaw is made smaller
    // rather than cut.
    canvas |= jobcanvas;
    const QSize room = job->printable();
    const double scale =
        std::min(double(room.width()) / canvas.width(), double(room.height()) / canvas.height());
    QPainter& painter = job->painter();
    painter.save();
    painter.scale(scale, scale);
    paintCanvas(painter, canvas);
    painter.restore();
    return true;
}

bool QtForms::endPrintJob() { return closePrintJob(true); }

bool QtForms::closePrintJob(bool watch) {
    // A close from inside the watch below (the window closed meanwhile)
    // leaves the job to the watch.
    if (closing) return true;
    bool ok = !jobfailed;
    lastfile.clear();
    if (job) {
        closing = true;
        // A job with a lost page is dropped whole: no file, nothing sent.
        // The printer's answer is awaited with the window alive.
        if (ok) ok = watch ? job->finish([this] { waitForEvents(); }) : job->finish();
        if (ok) lastfile = job->file();
        job.reset();
        closing = false;
    }
    jobfailed = false;
    reserved = QRect();
    return ok;
}

// The event loop.

void QtForms::yield() { QCoreApplication::processEvents(); }

void QtForms::waitForEvents() {
    // The timer wakes the wait, so the caller looks at its conditions again soon.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(50);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double QtForms::rnd() { return unitfraction(gen()); }

void QtForms::randomize(uint64_t seed) { gen.seed(seed); }

void QtForms::endProcess() {
    if (endhook) {
        endhook();
        return;
    }
    // Pages already sent still reach the printer or their file; nobody is
    // left to hear what the printer makes of them.
    closePrintJob(false);
    std::_Exit(0);
}

// Events of the window itself.

bool QtForms::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) events.activate();
    return done;
}

void QtForms::closeEvent(QCloseEvent* event) {
    events.unload();
    event->accept();
}

void QtForms::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window also when a control lets them through; the
    // window's own key-down is only for when no control holds the focus.
    QWidget* focus = QApplication::focusWidget();
    const bool controlfocus = focus && focus != this && focus != client && client->isAncestorOf(focus) &&
                              focus->isVisible() && focus->isEnabled();
    if (controlfocus) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    events.formKeyDown(keyCode(event));
    event->accept();
}

}  // namespace nl
