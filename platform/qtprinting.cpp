// The printed pages: drawn from the kept drawing and the controls, handed
// to a PrintJob.
#include <QPainter>
#include <cmath>

#include "platform/printjob.h"
#include "platform/qtclientarea.h"
#include "platform/qtforms.h"
#include "platform/qtshared.h"

namespace nl {

void QtForms::setPrintFolder(const QString& dir) { printfolder = dir; }

void QtForms::setPrintArea(int width, int height) { printarea = QSize(width, height); }

QString QtForms::lastPrintFile() const { return lastfile; }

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
        // The user may stop the run while a slow server is asked for the
        // printer: nothing of it has gone anywhere yet.
        job = PrintJob::open(printfolder, jobcanvas.width() > jobcanvas.height(), [this] {
            waitForEvents();
            return !events.stopRequested();
        });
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

bool QtForms::endPrintJob(const std::string& lost) { return closePrintJob(Close::Answering, lost); }

bool QtForms::closePrintJob(Close how, const std::string& lost) {
    // A close from inside the wait below (the window closed meanwhile)
    // leaves the job to that wait; only an end of the process waits for the
    // server to have it first.
    if (closing) {
        if (how == Close::Blocking && job) job->settle();
        return true;
    }
    bool ok = !jobfailed;
    lastfile.clear();
    if (job) {
        closing = true;
        // A job with a lost page is dropped whole: no file, nothing sent.
        if (!lost.empty()) job->whenLost(this, [this, lost] { events.printLost(lost); });
        // The server reads the pages with the window answering, unless the
        // window or the process is going.
        if (ok && how == Close::Alone)
            job->leave();
        else if (ok)
            ok = job->finish(how == Close::Answering ? std::function<void()>([this] { waitForEvents(); })
                                                     : std::function<void()>());
        if (ok) lastfile = job->file();
        job.reset();
        closing = false;
    }
    jobfailed = false;
    reserved = QRect();
    return ok;
}

}  // namespace nl
