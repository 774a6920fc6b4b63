#include "platform/printjob.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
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

// The queue the user named: LPDEST, else PRINTER (but for "lp", which names
// no queue), else the Default line of the user's lpoptions, else of the
// system's: where libcups looks, in its order. Empty when nothing names one.
struct NamedPrinter {
    QByteArray name, instance;
    QString namedby;
    bool named() const { return !namedby.isEmpty(); }
};

NamedPrinter fromName(const QByteArray& full, const QString& namedby) {
    const qsizetype slash = full.indexOf('/');
    if (slash < 0) return {full, {}, namedby};
    return {full.left(slash), full.mid(slash + 1), namedby};
}

// "Default name[/instance] options..." of one lpoptions file.
NamedPrinter lpoptionsDefault(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words[0].toLower() == "default") return fromName(words[1], path);
    }
    return {};
}

NamedPrinter namedPrinter() {
    if (qEnvironmentVariableIsSet("LPDEST")) return fromName(qgetenv("LPDEST"), "LPDEST");
    if (qEnvironmentVariableIsSet("PRINTER") && qgetenv("PRINTER") != "lp")
        return fromName(qgetenv("PRINTER"), "PRINTER");
    if (qEnvironmentVariableIsSet("HOME")) {
        const NamedPrinter user =
            lpoptionsDefault(QDir(qEnvironmentVariable("HOME")).filePath(".cups/lpoptions"));
        if (user.named()) return user;
    }
    return lpoptionsDefault(QDir(qEnvironmentVariable("CUPS_SERVERROOT", "/etc/cups")).filePath("lpoptions"));
}

// A paper by its name as the printer knows it, else by its standard name.
bool mediaByName(cups_dest_t* dest, cups_dinfo_t* info, const char* name, cups_size_t& size) {
    if (info && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return true;
    pwg_media_t* pwg = pwgMediaForPWG(name);
    if (!pwg) pwg = pwgMediaForLegacy(name);
    if (!pwg) pwg = pwgMediaForPPD(name);
    if (!pwg) return false;
    size = cups_size_t{};
    size.width = pwg->width;
    size.length = pwg->length;
    size.left = size.right = size.top = size.bottom = 1000;  // 10 mm: margins any printer can keep
    return true;
}

// The paper the user chose for this printer (lpoptions, an instance), else
// the queue's own default.
bool destMedia(cups_dest_t* dest, cups_size_t& size) {
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    bool known = false;
    // A media option may list a source or type beside the paper: "a4,tray-1".
    if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options))
        for (const QByteArray& name : QByteArray(chosen).split(','))
            if (!name.isEmpty() && (known = mediaByName(dest, info, name.constData(), size))) break;
    if (!known && info) {
        // The server's media-default by name: cupsGetDestMediaDefault
        // alone may answer Letter for a queue whose paper is A4.
        ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media");
        const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
        known = (name && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, name, 0, &size)) ||
                cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size);
    }
    if (info) cupsFreeDestInfo(info);
    return known && size.width > 0 && size.length > 0;
}

// The printer's paper and its printable area where the printer says; else
// A4 or Letter as the locale measures, with margins any printer can keep.
QPageLayout pageLayout(cups_dest_t* dest, bool landscape) {
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    cups_size_t size{};
    if (dest && destMedia(dest, size)) {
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

// Hands the finished PDF to the printer with the user's options for it
// (copies, sides and the like are the printer's to apply). Every answer of
// the server is read: a queue that refuses jobs, or one removed since the
// run began, is a failure. The job's id, 0 on failure.
int submit(QIODevice& pdf, cups_dest_t* dest) {
    const char* printer = dest->name;
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, printer, "Numberloom", dest->num_options, dest->options);
    if (id == 0) {
        qWarning("printing: %s refused the job: %s", printer, cupsLastErrorString());
        return 0;
    }
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, printer, id, "Numberloom", CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
    if (ok && pdf.seek(0)) {
        char buffer[64 * 1024];
        qint64 n = 0;
        while (ok && (n = pdf.read(buffer, sizeof buffer)) > 0)
            ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, size_t(n)) == HTTP_STATUS_CONTINUE;
        ok = ok && n == 0;
    } else {
        ok = false;
    }
    // The answer to the document is read also after a failed write, so that
    // the connection is left in order for the cancel.
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer);
    ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!ok) {
        qWarning("printing: job %d on %s failed: %s", id, printer, cupsLastErrorString());
        // Half a document must not print.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer, id, 0);
        return 0;
    }
    return id;
}

// Long enough to see a job that the server throws away at once, short
// enough not to keep the user waiting; a job still pending, held or
// printing by then is the printer's to finish.
constexpr int WatchMs = 2000;
constexpr int LookEveryMs = 100;

// False when the server aborts or cancels the job while it is watched.
bool watch(int id, const char* printer, const std::function<void()>& wait) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        auto job = printJobAttributes(id);
        const QByteArray state = job["job-state"];
        if (state == "canceled" || state == "aborted") {
            qWarning("printing: job %d on %s was %s by the server (%s)", id, printer, state.constData(),
                     job["job-state-reasons"].constData());
            return false;
        }
        if (state == "completed" || clock.elapsed() >= WatchMs) return true;
        const qint64 look = clock.elapsed() + LookEveryMs;
        while (clock.elapsed() < look) wait();
    }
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

std::map<QByteArray, QByteArray> printJobAttributes(int id) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                     id);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::map<QByteArray, QByteArray> found;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        if (!ippGetName(a) || ippGetGroupTag(a) != IPP_TAG_JOB) continue;
        char text[1024];
        ippAttributeString(a, text, sizeof text);
        found[ippGetName(a)] = text;
    }
    ippDelete(response);
    return found;
}

struct PrintJob::Impl {
    cups_dest_t* dest = nullptr;  // the printer; nullptr for a file
    // The PDF as it is written: for a printer in the temporary folder, for
    // a file beside its final name, which it takes only once complete.
    std::unique_ptr<QTemporaryFile> out;
    std::unique_ptr<Sink> sink;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QString dir, stem, written;

    ~Impl() {
        if (painter.isActive()) painter.end();
        writer.reset();
        sink.reset();
        out.reset();  // removes the temporary file unless it took its final name
        if (dest) cupsFreeDests(1, dest);
    }
};

PrintJob::PrintJob(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

PrintJob::~PrintJob() = default;

std::unique_ptr<PrintJob> PrintJob::open(const QString& folder, bool landscape) {
    auto d = std::make_unique<Impl>();
    if (folder.isEmpty()) {
        const NamedPrinter named = namedPrinter();
        if (named.named()) {
            // The user's choice or nothing: never another printer, nor a file.
            d->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, named.name.constData(),
                                       named.instance.isEmpty() ? nullptr : named.instance.constData());
            if (!d->dest) {
                qWarning("printing: no printer %s%s%s (named by %s): %s", named.name.constData(),
                         named.instance.isEmpty() ? "" : "/", named.instance.constData(),
                         qPrintable(named.namedby), cupsLastErrorString());
                return nullptr;
            }
        } else {
            d->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);  // the server's default
        }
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
    d->writer->setPageLayout(pageLayout(d->dest, landscape));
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
        const int id = ok ? submit(*d->out, d->dest) : 0;
        ok = id != 0 && (!wait || watch(id, d->dest->name, wait));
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

QString PrintJob::file() const { return d->written; }

}  // namespace nl
