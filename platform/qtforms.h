#pragma once
// The forms services on Qt Widgets: the window, its controls and menu items,
// the lasting drawing of its client area, printing, the random generator.
// One class, its members in one file a job: qtforms.cpp the window, its
// event loop and the random generator; qtbuild.cpp the controls and menu
// items; qtdrawing.cpp the lasting drawing; qtprinting.cpp the pages.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/forms.h"

class QAction;
class QMenu;
class QPainter;

namespace nl {

class ClientArea;
class PrintJob;

class QtForms : public QMainWindow, public Forms {
    Q_OBJECT

public:
    explicit QtForms(FormEvents& events, QWidget* parent = nullptr);
    ~QtForms() override;

    // Creates every control and menu item from the tables (in table order);
    // taborder lists control names in Tab order.
    void build(const std::vector<ControlSpec>& controls, const std::vector<MenuSpec>& menus,
               const std::vector<std::string>& taborder);
    QWidget* control(const std::string& name) const;   // nullptr if none
    QAction* menuItem(const std::string& name) const;  // nullptr if none (menus: their menuAction())
    const QImage& drawing() const;                     // the lasting drawing of the client area
    void setPrintFolder(const QString& dir);           // pages go to PDF files in dir (tests)
    // The drawing area a page holds at least, from the client's top-left
    // corner, whatever the window's size: the page fit lays squares out in it.
    void setPrintArea(int width, int height);
    QString lastPrintFile() const;                       // the file the last print job wrote, if a PDF
    void setEndProcessHook(std::function<void()> hook);  // tests observe the end instead of dying
    QWidget* clientArea() const;                         // the central widget: client (0,0) is its top-left

    // Forms
    void setVisible(const std::string& name, bool on) override;
    bool visible(const std::string& name) const override;
    void setEnabled(const std::string& name, bool on) override;
    bool enabled(const std::string& name) const override;
    void setCaption(const std::string& name, const std::string& text) override;
    std::string caption(const std::string& name) const override;
    void setChecked(const std::string& menuitem, bool on) override;
    bool checked(const std::string& menuitem) const override;
    void setValue(const std::string& checkbox, int value) override;
    int value(const std::string& checkbox) const override;
    void setMaxLength(const std::string& textbox, int chars) override;
    void move(const std::string& name, int left, int top) override;
    void resize(const std::string& name, int width, int height) override;
    void setFocus(const std::string& name) override;

    void maximize() override;
    void repaintNow() override;
    void bringToFront() override;
    void setTitle(const std::string& title) override;
    std::string title() const override;

    void box(int x1, int y1, int x2, int y2, int colour) override;
    void setTextPos(int x, int y) override;
    int textX() const override;
    int textY() const override;
    void print(const std::string& text) override;
    void clear() override;

    void reservePrintText(int x, int y, const std::string& text) override;
    bool printPage() override;
    using Forms::endPrintJob;
    bool endPrintJob(const std::string& lost) override;

    void yield() override;
    void waitForEvents() override;

    double rnd() override;
    void randomize(uint64_t seed) override;

    void endProcess() override;

    // Keep QWidget's own overloads reachable beside the by-name ones above.
    using QMainWindow::move;
    using QMainWindow::resize;
    using QMainWindow::setEnabled;
    using QMainWindow::setFocus;
    using QMainWindow::setVisible;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ClientArea;
    QWidget* widgetOf(const std::string& name) const;   // nullptr if none
    QWidget* controlOf(const std::string& name) const;  // qFatal unless a control
    QAction* actionOf(const std::string& name) const;   // nullptr if none
    [[noreturn]] static void unknown(const std::string& name);
    // One thing drawn since the last clear, kept so that it can be drawn
    // again at any scale: on a high-density screen and on the page.
    struct DrawOp {
        QRect area;  // the box, or the text's bounds
        QColor colour;
        QString text;  // empty for a box
        QPoint at;     // the text's baseline origin
    };
    void fitDrawing(const QRect& area);  // grows the drawing to hold area
    void draw(DrawOp op);                // onto the drawing, kept, shown
    void paint(QPainter& painter, const DrawOp& op) const;
    void replay(QPainter& painter) const;  // everything drawn since the last clear
    QRect printCanvas() const;             // what a page shows, in client pixels
    void paintCanvas(QPainter& painter, const QRect& canvas) const;
    // How a job ends: with the window answering while the server reads it;
    // blocking, when the process ends; or left to go on alone, when the
    // window goes away.
    enum class Close { Answering, Blocking, Alone };
    bool closePrintJob(Close how, const std::string& lost = {});

    FormEvents& events;
    ClientArea* client = nullptr;
    std::map<std::string, QWidget*> controls;
    std::map<std::string, QAction*> actions;
    std::map<const QAction*, bool> marks;  // the check marks as the handlers set them
    QImage image;                          // at 1 pixel to the client pixel, whatever the screen
    std::vector<DrawOp> ops;
    QColor face;  // the window's background, and the drawing's where nothing is drawn
    QFont windowfont;
    int tx = 0, ty = 0;
    std::mt19937_64 gen{12345};
    std::function<void()> endhook;
    QString printfolder;
    QSize printarea;
    QString lastfile;
    std::unique_ptr<PrintJob> job;
    bool jobfailed = false;  // a page of the job in progress was lost
    bool closing = false;    // the job is being finished
    QRect reserved;          // what the pages of the coming job may hold beyond the drawing
    QRect jobcanvas;         // what every page of the job in progress shows
};

}  // namespace nl
