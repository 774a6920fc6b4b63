#include "platform/printserver.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QtDebug>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/printjob.h"

namespace nl {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> answerLimitMs{30000};

std::chrono::milliseconds answerLimit() { return std::chrono::milliseconds(answerLimitMs.load()); }

// How often libcups looks back while it waits, and the watch at the job.
constexpr double StillThereEvery = 0.25;  // seconds
constexpr auto LookEvery = std::chrono::milliseconds(500);
// libcups makes some calls of its own inside others, with waits of its own
// that no callback shortens: the window stops waiting for the thread this
// long after the answer limit, whatever libcups does.
constexpr auto GiveUpAfter = std::chrono::seconds(1);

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

// A paper by its name as the printer knows it, else by its standard name,
// PWG, legacy or PPD ("iso_a4_210x297mm", "a4", "Letter").
bool mediaByName(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* name, cups_size_t& size) {
    if (info && cupsGetDestMediaByName(http, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size)) return true;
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

// The paper the user chose for this printer (lpoptions, an instance), as
// an IPP option or as a PPD queue's own, else the queue's default.
bool destMedia(http_t* http, cups_dest_t* dest, cups_size_t& size) {
    cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
    bool known = false;
    for (const char* option : {"media", "PageSize", "PageRegion"}) {
        const char* chosen = cupsGetOption(option, dest->num_options, dest->options);
        if (!chosen) continue;
        // A media option may list a source or type beside the paper: "a4,tray-1".
        for (const QByteArray& name : QByteArray(chosen).split(','))
            if (!name.isEmpty() && (known = mediaByName(http, dest, info, name.constData(), size))) break;
        if (known) break;
    }
    if (!known && info) {
        // The server's media-default by name: cupsGetDestMediaDefault
        // alone may answer Letter for a queue whose paper is A4.
        ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media");
        const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
        known = (name && cupsGetDestMediaByName(http, dest, info, name, 0, &size)) ||
                cupsGetDestMediaDefault(http, dest, info, 0, &size);
    }
    if (info) cupsFreeDestInfo(info);
    return known && size.width > 0 && size.length > 0;
}

// The attributes of one group in the answer to `request`, as text by name.
std::map<QByteArray, QByteArray> attributes(http_t* http, ipp_t* request, ipp_tag_t group) {
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(http, request, "/");
    std::map<QByteArray, QByteArray> found;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        if (!ippGetName(a) || ippGetGroupTag(a) != group) continue;
        char text[1024];
        ippAttributeString(a, text, sizeof text);
        found[ippGetName(a)] = text;
    }
    ippDelete(response);
    return found;
}

std::map<QByteArray, QByteArray> jobAttributes(http_t* http, int id) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d",
                     id);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    return attributes(http, request, IPP_TAG_JOB);
}

// The state of the printer at `uri`: "idle", "processing", "stopped".
QByteArray printerState(http_t* http, const QByteArray& uri) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    return attributes(http, request, IPP_TAG_PRINTER)["printer-state"];
}

// Where a job's later fate is told, for every job: forget() must reach the
// contexts of all of them at once.
std::mutex tellers;

}  // namespace

struct Courier::Talk {
    // Abandoned: the window stopped waiting for an answer.
    enum Stage { Looking, Found, NotFound, Failed, Waiting, Sending, Sent, Dropped, Abandoned };

    NamedPrinter named;
    std::mutex m;
    std::condition_variable cv;
    Stage stage = Looking;  // under m
    int fd = -1;            // the PDF, handed over (under m)
    bool sized = false;     // paper holds the printer's paper
    Paper paper;
    QObject* context = nullptr;  // under tellers
    std::function<void()> lost;
    std::atomic<bool> leaving{false};  // the process ends: stop watching
    std::atomic<bool> ended{false};    // the thread has nothing more to do

    // The thread's own: the server's silence and its wish for a password.
    Clock::time_point deadline;
    bool silent = false, asked = false;

    std::atomic<Clock::rep> askedat{0};  // when the last question went out

    // False when the window has stopped waiting: nobody hears it.
    bool set(Stage s) {
        {
            std::lock_guard<std::mutex> g(m);
            if (stage == Abandoned) return false;
            stage = s;
        }
        cv.notify_all();
        return true;
    }
    // Waits on the window's side until `done`, calling `wait` between looks
    // (or blocking without), but never much longer than the server may stay
    // silent, nor once `wait` says the window has stopped waiting: false then.
    template <class Done>
    bool await(Done done, const std::function<bool()>& wait) {
        std::unique_lock<std::mutex> l(m);
        while (!done()) {
            const Clock::time_point last{Clock::duration(askedat.load())};
            if (Clock::now() > last + answerLimit() + GiveUpAfter) {
                stage = Abandoned;
                cv.notify_all();
                qWarning("printing: the print server gave no answer for %g s", answerLimitMs.load() / 1000.0);
                return false;
            }
            if (!wait) {
                cv.wait_for(l, std::chrono::milliseconds(100));
                continue;
            }
            l.unlock();
            const bool waiting = wait();
            l.lock();
            if (!waiting && !done()) {
                stage = Abandoned;
                cv.notify_all();
                qWarning("printing: the run was stopped while the print server was still to answer");
                return false;
            }
        }
        return true;
    }
    // A new question to the server: it has the answer limit again to answer.
    void ask() {
        const Clock::time_point now = Clock::now();
        deadline = now + answerLimit();
        askedat = now.time_since_epoch().count();
        silent = false;
    }
    bool timedOut() const { return silent || asked; }
    // The window gave up waiting, and has said why.
    bool abandoned() {
        std::lock_guard<std::mutex> g(m);
        return stage == Abandoned;
    }
    // Why a call failed, in the log's words.
    QByteArray why() const {
        if (asked) return "the printer asked for a password, and the program has none to give";
        if (silent)
            return "the print server gave no answer for " +
                   QByteArray::number(answerLimitMs.load() / 1000.0) + " s";
        return cupsLastErrorString();
    }

    void run();
    bool look(http_t* http, cups_dest_t*& dest);
    int submit(http_t* http, cups_dest_t* dest, bool& ok);
    void watch(http_t* http, int id, const char* printer);
    void tellLost();
};

namespace {

// libcups looks back here while it waits for the server.
int stillWaiting(http_t*, void* data) {
    auto* t = static_cast<Courier::Talk*>(data);
    // Nobody waits for an answer the window has given up on.
    if (Clock::now() < t->deadline && !t->abandoned()) return 1;
    t->silent = true;
    return 0;
}

// Nobody is asked for a password, on a terminal or anywhere: the job fails.
const char* noPassword(const char*, http_t*, const char*, const char*, void* data) {
    static_cast<Courier::Talk*>(data)->asked = true;
    return nullptr;
}

// Every talk's thread, so that the watches end when the process does,
// after the jobs still being handed over have gone.
class Threads {
public:
    void add(std::shared_ptr<Courier::Talk> talk, std::thread thread) {
        std::lock_guard<std::mutex> g(m);
        for (auto it = runs.begin(); it != runs.end();) {
            if (it->first->ended) {
                it->second.join();
                it = runs.erase(it);
            } else {
                ++it;
            }
        }
        runs.emplace_back(std::move(talk), std::move(thread));
    }
    template <class Fn>
    void each(Fn fn) {
        std::lock_guard<std::mutex> g(m);
        for (auto& run : runs) fn(*run.first);
    }
    ~Threads() {
        std::lock_guard<std::mutex> g(m);
        for (auto& [talk, thread] : runs) {
            talk->leaving = true;
            talk->cv.notify_all();
        }
        for (auto& [talk, thread] : runs) thread.join();
    }

private:
    std::mutex m;
    std::vector<std::pair<std::shared_ptr<Courier::Talk>, std::thread>> runs;
};

Threads& threads() {
    static Threads all;
    return all;
}

}  // namespace

// The printer the user named, else the server's default.
bool Courier::Talk::look(http_t* http, cups_dest_t*& dest) {
    ask();
    dest = cupsGetNamedDest(http, named.named() ? named.name.constData() : nullptr,
                            named.instance.isEmpty() ? nullptr : named.instance.constData());
    if (!dest) {
        if (timedOut()) {
            if (!abandoned()) qWarning("printing: no printer: %s", why().constData());
            return false;
        }
        if (!named.named()) return true;  // the server knows no printer
        if (!abandoned())
            qWarning("printing: no printer %s%s%s (named by %s): %s", named.name.constData(),
                     named.instance.isEmpty() ? "" : "/", named.instance.constData(),
                     qPrintable(named.namedby), cupsLastErrorString());
        return false;
    }
    ask();
    cups_size_t size{};
    sized = destMedia(http, dest, size);
    if (timedOut()) {
        if (!abandoned()) qWarning("printing: %s: %s", dest->name, why().constData());
        return false;
    }
    paper = Paper{size.width, size.length, size.left, size.top, size.right, size.bottom};
    return true;
}

// Hands the finished PDF to the printer with the user's options for it
// (copies, sides and the like are the printer's to apply). Every answer of
// the server is read: a queue that refuses jobs, or one removed since the
// run began, is a failure. The job's id, 0 when none was made; `ok` false
// when it failed.
int Courier::Talk::submit(http_t* http, cups_dest_t* dest, bool& ok) {
    const char* printer = dest->name;
    ok = false;
    ask();
    const int id = cupsCreateJob(http, printer, "Numberloom", dest->num_options, dest->options);
    if (id == 0) {
        if (!abandoned()) qWarning("printing: %s refused the job: %s", printer, why().constData());
        return 0;
    }
    ask();
    ok = cupsStartDocument(http, printer, id, "Numberloom", CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    char buffer[64 * 1024];
    off_t at = 0;
    ssize_t n = 0;
    while (ok && (n = pread(fd, buffer, sizeof buffer, at)) > 0) {
        ask();
        ok = cupsWriteRequestData(http, buffer, size_t(n)) == HTTP_STATUS_CONTINUE;
        at += n;
    }
    ok = ok && n == 0;
    // The answer to the document is read also after a failed write, so that
    // the connection is left in order for the cancel; unless the server is
    // silent.
    if (!timedOut()) {
        ask();
        const ipp_status_t finished = cupsFinishDocument(http, printer);
        ok = ok && finished <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }
    ok = ok && !timedOut();
    if (!ok && !abandoned()) qWarning("printing: job %d on %s failed: %s", id, printer, why().constData());
    return id;
}

// Until the job is done, held or stopped (a paused printer), or the server
// throws it away; a server that can't be asked for the answer limit ends
// the watch, as it says nothing of the job.
void Courier::Talk::watch(http_t* http, int id, const char* printer) {
    Clock::time_point answered = Clock::now();
    for (;;) {
        {
            std::unique_lock<std::mutex> l(m);
            if (cv.wait_for(l, LookEvery, [this] { return leaving.load(); })) return;
        }
        ask();
        auto job = jobAttributes(http, id);
        const QByteArray state = job["job-state"];
        if (state.isEmpty()) {
            if (Clock::now() - answered > answerLimit()) {
                qWarning("printing: job %d on %s: %s; it is no longer watched", id, printer,
                         why().constData());
                return;
            }
            httpReconnect2(http, answerLimitMs, nullptr);
            continue;
        }
        answered = Clock::now();
        const QByteArray reasons = job["job-state-reasons"];
        if (state == "canceled" || state == "aborted") {
            qWarning("printing: job %d on %s was %s by the server (%s)", id, printer, state.constData(),
                     reasons.constData());
            tellLost();
            return;
        }
        if (state == "completed" || state == "pending-held" || state == "processing-stopped") return;
        // A job that waits for a paused printer waits for its user.
        if (state == "pending") {
            ask();
            if (printerState(http, job["job-printer-uri"]) == "stopped") return;
        }
    }
}

void Courier::Talk::tellLost() {
    std::lock_guard<std::mutex> g(tellers);
    if (context) QMetaObject::invokeMethod(context, lost, Qt::QueuedConnection);
}

void Courier::Talk::run() {
    // Per thread in libcups: this thread's talk asks nobody anything.
    cupsSetPasswordCB2(noPassword, this);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                answerLimitMs, nullptr);
    cups_dest_t* dest = nullptr;
    Stage found = NotFound;
    if (http) {
        httpSetTimeout(http, StillThereEvery, stillWaiting, this);
        found = !look(http, dest) ? Failed : dest ? Found : NotFound;
    } else if (named.named()) {
        qWarning("printing: no printer %s (named by %s): the print server can't be reached: %s",
                 named.name.constData(), qPrintable(named.namedby), cupsLastErrorString());
        found = Failed;
    }
    if (set(found) && found == Found) {
        bool sending = false;
        {
            std::unique_lock<std::mutex> l(m);
            cv.wait(l, [this] { return stage == Sending || stage == Dropped; });
            sending = stage == Sending;
        }
        if (sending) {
            bool ok = false;
            const int id = submit(http, dest, ok);
            if (set(ok ? Sent : Failed) && ok) {
                watch(http, id, dest->name);
            } else if (id != 0 && !silent) {
                // Half a document must not print.
                ask();
                cupsCancelJob2(http, dest->name, id, 0);
            }
        }
    }
    if (fd >= 0) close(fd);
    if (dest) cupsFreeDests(1, dest);
    if (http) httpClose(http);
    ended = true;
}

Courier::Courier(std::shared_ptr<Talk> talk) : t(std::move(talk)) {}

Courier::~Courier() { drop(); }

std::shared_ptr<Courier> Courier::find(Found& found, const std::function<bool()>& wait) {
    auto talk = std::make_shared<Talk>();
    talk->named = namedPrinter();
    talk->ask();
    threads().add(talk, std::thread([talk] { talk->run(); }));
    talk->await([&] { return talk->stage != Talk::Looking; }, wait);
    {
        std::lock_guard<std::mutex> g(talk->m);
        found = talk->stage == Talk::Found      ? Found::Printer
                : talk->stage == Talk::NotFound ? Found::None
                                                : Found::Failed;
        if (found == Found::Printer) talk->stage = Talk::Waiting;
    }
    if (found != Found::Printer) return nullptr;
    return std::shared_ptr<Courier>(new Courier(talk));
}

bool Courier::paper(Paper& paper) const {
    if (t->sized) paper = t->paper;
    return t->sized;
}

void Courier::handOver(int fd) {
    {
        std::lock_guard<std::mutex> g(t->m);
        if (t->stage != Talk::Waiting) return;
        t->fd = dup(fd);
        t->stage = t->fd >= 0 ? Talk::Sending : Talk::Dropped;
        t->ask();
    }
    t->cv.notify_all();
}

bool Courier::send(int fd, const std::function<void()>& wait) {
    handOver(fd);
    // The pages of the squares finished are the user's: a stop asked for
    // meanwhile doesn't drop them. Without `wait` the await blocks.
    std::function<bool()> waiting;
    if (wait)
        waiting = [&wait] {
            wait();
            return true;
        };
    t->await([this] { return t->stage != Talk::Sending; }, waiting);
    std::lock_guard<std::mutex> g(t->m);
    return t->stage == Talk::Sent;
}

void Courier::sendAlone(int fd) { handOver(fd); }

void Courier::settle() {
    t->await([this] { return t->stage != Talk::Sending; }, nullptr);
}

void Courier::drop() {
    {
        std::lock_guard<std::mutex> g(t->m);
        if (t->stage != Talk::Waiting) return;
        t->stage = Talk::Dropped;
    }
    t->cv.notify_all();
}

void Courier::whenLost(QObject* context, std::function<void()> lost) {
    std::lock_guard<std::mutex> g(tellers);
    t->context = context;
    t->lost = std::move(lost);
}

void Courier::forget(QObject* context) {
    // A talk that is not among the threads has ended, and tells nothing.
    std::lock_guard<std::mutex> g(tellers);
    threads().each([context](Talk& talk) {
        if (talk.context == context) talk.context = nullptr;
    });
}

void Courier::setAnswerLimit(int ms) { answerLimitMs = ms; }

std::map<QByteArray, QByteArray> printJobAttributes(int id) { return jobAttributes(CUPS_HTTP_DEFAULT, id); }

}  // namespace nl
