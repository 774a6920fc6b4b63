#include "platform/printjob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtDebug>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/printserver.h"

namespace nl {

namespace {

// Fine enough that rounding the page's units never shows.
constexpr int Resolution = 1200;

// Forwards the PDF writer's bytes to the file and remembers a failed write:
// the writer itself ignores write errors, and it closes its device at the
// end, while the file must stay open to be sent or named.
class Sink : public QIODevice {
public:
    explicit Sink(QFileDevice& target) : target(target) { open(QIODevice::WriteOnly); }
    bool failed() const { return broken || target.error() != QFileDevice::NoError; }
    // Pushes the buffered bytes out, so that a full disk shows at the page
    // it happens on and not only at the end.
    bool flushTarget() {
        if (!broken && !target.flush()) broken = true;
        return !failed();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (broken || target.write(data, len) != len) {
            broken = true;
            return -1;
        }
        return len;
    }

private:
    QFileDevice& target;
    bool broken = false;
};

// The printer's paper and its printable area where the printer says; else
// A4 or Letter as the locale measures, with margins any printer can keep.
QPageLayout pageLayout(const Courier* dest, bool landscape) {
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    Paper size;
    if (dest && dest->paper(size)) {
        // Hundredths of millimetres, for the paper in portrait; turned,
        // the widest margin serves every side rather than guessing the turn.
        const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                              QString(), QPageSize::FuzzyMatch);
        QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
        if (landscape) {
            const qreal widest = std::max({margins.left(), margins.top(), margins.right(), margins.bottom()});
            margins = QMarginsF(widest, widest, widest, widest);
        }
        return QPageLayout(paper, orientation, margins, QPageLayout::Millimeter);
    }
    const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), orientation,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The mode of a file the user makes, as their umask leaves it. The umask can
// only be read by setting it, which would change it for every thread of the
// process: it is read once, as the program loads, before any thread runs.
const mode_t FileMode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return mode_t(0666 & ~mask);
}();

// The folder's own entry of a new name on the disk, so that a power cut
// can't take the name back. A file system that can't sync a folder (EINVAL)
// has nothing more to give.
bool syncFolder(const QString& dir) {
    const int fd = open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && (fsync(fd) == 0 || errno == EINVAL);
    if (!ok) qWarning("printing: can't sync the folder %s: %s", qPrintable(dir), strerror(errno));
    if (fd >= 0) close(fd);
    return ok;
}

// Moves the finished file to the first free name of the run, never over a
// file that is there, whoever put it there and when.
QString placeFile(const QString& temp, const QString& dir, const QString& stem) {
    const QByteArray from = QFile::encodeName(temp);
    for (int n = 1; n < 10000; ++n) {
        const QString path =
            QDir(dir).filePath(n == 1 ? stem + ".pdf" : QString("%1 (%2).pdf").arg(stem).arg(n));
        const QByteArray to = QFile::encodeName(path);
        int done = renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (done != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            // A file system without that rename: a new link never replaces either.
            done = link(from.constData(), to.constData());
            if (done == 0) unlink(from.constData());
        }
        if (done == 0) {
            if (syncFolder(dir)) return path;
            // A name that may not last is no print: it goes again.
            unlink(to.constData());
            return {};
        }
        if (errno != EEXIST) {
            qWarning("printing: can't name the file %s: %s", qPrintable(path), strerror(errno));
            return {};
        }
    }
    return {};
}

}  // namespace

struct PrintJob::Impl {
    std::shared_ptr<Courier> dest;  // the printer; nullptr for a file
    // The PDF as it is written: for a printer in the temporary folder, for
    // a file beside its final name, which it takes only once complete.
    std::unique_ptr<QTemporaryFile> out;
    std::unique_ptr<Sink> sink;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString dir, stem, written;
    bool alone = false;  // handed to the printer without waiting for it

    ~Impl() {
        if (painter.isActive()) painter.end();
        writer.reset();
        sink.reset();
        out.reset();  // removes the temporary file unless it took its final name
    }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

PrintJob::~PrintJob() = default;

std::unique_ptr<PrintJob> PrintJob::open(const QString& folder, bool landscape,
                                         const std::function<bool()>& wait) {
    auto d = std::make_unique<Impl>();
    if (folder.isEmpty()) {
        // The user's printer, or where none is named and none is found, a
        // file; a printer named but not there is never replaced by another,
        // nor by a file.
        Courier::Found found;
        d->dest = Courier::find(found, wait);
        if (found == Courier::Found::Failed) return nullptr;
    }
    if (d->dest) {
        d->out = std::make_unique<QTemporaryFile>(QDir::temp().filePath("numberloom-XXXXXX.pdf"));
    } else {
        // No printer: the pages go to a file rather than nowhere, named
        // after the time the run began.
        d->dir =
            folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
        d->stem = "Numberloom " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
        QDir().mkpath(d->dir);
        d->out = std::make_unique<QTemporaryFile>(QDir(d->dir).filePath(".Numberloom-XXXXXX.pdf"));
    }
    if (!d->out->open()) {
        qWarning("printing: can't write %s: %s", qPrintable(d->out->fileTemplate()),
                 qPrintable(d->out->errorString()));
        return nullptr;
    }
    if (!d->dest) {
        // The file is the user's: readable as any file they make, not
        // private as a temporary file.
        if (fchmod(d->out->handle(), FileMode) != 0) {
            qWarning("printing: can't set the mode of %s: %s", qPrintable(d->out->fileName()),
                     strerror(errno));
            return nullptr;
        }
    }
    d->sink = std::make_unique<Sink>(*d->out);
    d->writer = std::make_unique<QPdfWriter>(d->sink.get());
    d->writer->setTitle("Numberloom");
    d->writer->setCreator("Numberloom");
    d->writer->setResolution(Resolution);
    d->writer->setPageLayout(pageLayout(d->dest.get(), landscape));
    if (!d->painter.begin(d->writer.get())) return nullptr;
    // Images on the page (the controls) stay sharp: never JPEG.
    d->painter.setRenderHint(QPainter::LosslessImageRendering);
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(d)));
}

QPainter& PrintJob::painter() { return d->painter; }

QSize PrintJob::printable() const { return QSize(d->writer->width(), d->writer->height()); }

bool PrintJob::newPage() {
    if (!d->painter.isActive() || !d->writer->newPage()) return false;
    return d->sink->flushTarget();
}

bool PrintJob::finish(const std::function<void()>& wait) {
    if (!d->painter.isActive()) return false;  // finished before
    bool ok = d->painter.end();
    ok = d->sink->flushTarget() && ok;
    if (d->dest) {
        // The printer's thread takes the file from here; the window goes on
        // while the server reads it.
        if (!ok)
            d->dest->drop();
        else if (d->alone)
            d->dest->sendAlone(d->out->handle());
        else
            ok = d->dest->send(d->out->handle(), wait);
    } else {
        // On the disk before it has a name, so that a name never stands
        // for half a file.
        ok = ok && fsync(d->out->handle()) == 0;
        if (ok) d->written = placeFile(d->out->fileName(), d->dir, d->stem);
        ok = ok && !d->written.isEmpty();
        if (ok) d->out->setAutoRemove(false);
    }
    if (!ok) qWarning("printing: the job failed; nothing of it was kept");
    d->out.reset();
    return ok;
}

void PrintJob::leave() {
    d->alone = true;
    finish();
}

void PrintJob::settle() {
    if (d->dest) d->dest->settle();
}

void PrintJob::whenLost(QObject* context, std::function<void()> lost) {
    if (d->dest) d->dest->whenLost(context, std::move(lost));
}

void PrintJob::forget(QObject* context) { Courier::forget(context); }

void PrintJob::setAnswerLimit(int ms) { Courier::setAnswerLimit(ms); }

QString PrintJob::file() const { return d->written; }

}  // namespace nl
