#pragma once
// One print job: its pages are written as a vector PDF, and at the end the
// PDF goes through libcups to the printer the user chose (PRINTER, LPDEST,
// lpoptions, else the server's default) with the user's options for it, or,
// where no printer is named and none is found, it becomes a file of its own
// under a name no other file has. A job that failed anywhere on the way says
// so at its end and leaves nothing that looks like a print. The talk with the
// server runs on a thread of its own (printserver.h): the window waits for it
// only with its events handled, and a printer's job is watched on after its
// end, until it is done, held or stopped, or thrown away.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QObject;
class QPainter;

namespace nl {

class PrintJob {
public:
    // folder empty: the user's printer, else a PDF in the documents folder;
    // a folder given: a PDF there (tests). landscape: the page orientation.
    // nullptr when the job can't even begin: a printer named but not found
    // among them, or a server that doesn't answer before `wait`, called
    // while the server is asked, returns false (without, the call blocks).
    static std::unique_ptr<PrintJob> open(const QString& folder, bool landscape,
                                          const std::function<bool()>& wait = nullptr);
    ~PrintJob();

    // The painter of the current page; its units are the page's device
    // units, (0, 0) the top-left corner of the printable area.
    QPainter& painter();
    QSize printable() const;  // the printable area in those units
    // Ends the current page and starts the next; false once anything failed.
    bool newPage();
    // Ends the job: the server has the whole of it, or the file is complete
    // under its final name. False otherwise, and then no file is left
    // behind. `wait` is called until the server has it (without, the call
    // blocks); from then on the job is watched without holding anybody.
    bool finish(const std::function<void()>& wait = nullptr);
    // Ends the job as finish does, but a printer's is handed over without
    // waiting for the server: it goes on alone.
    void leave();
    // Blocks until a job handed to the printer is with the server, or failed.
    void settle();
    // Should the server throw the printer's job away after finish() said it
    // had it, `lost` runs on the thread of `context`, unless forget(context)
    // came first.
    void whenLost(QObject* context, std::function<void()> lost);
    static void forget(QObject* context);
    // How long the server may give no answer before the job fails, 30 s;
    // tests shorten it.
    static void setAnswerLimit(int ms);
    // The PDF file a finished job wrote, empty for a printer.
    QString file() const;

    struct Impl;

private:
    explicit PrintJob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// A print job's attributes as the print server has them, as text by name
// ("job-state" "canceled", "copies" "2"); empty when it can't be asked.
std::map<QByteArray, QByteArray> printJobAttributes(int id);

}  // namespace nl
