#pragma once
// The talk of one print job with the print server, on a thread of its own so
// that a slow or silent server never holds the window: finding the printer
// the user chose and its paper, handing the finished PDF over as the job,
// and watching the job after that until it is done, held or stopped. The
// server may stay silent for a while (30 s) before the job fails; it never
// gets a password, and libcups never asks anybody for one.

#include <QObject>
#include <functional>
#include <memory>

namespace nl {

// A paper in hundredths of millimetres, in portrait, with the printable
// area's margins.
struct Paper {
    int width = 0, length = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Courier {
public:
    enum class Found {
        Printer,  // the user's printer, found
        None,     // none named and the server knows none, or no server runs
        Failed,   // the one named isn't there, or the server didn't answer
    };
    // Looks for the printer the user chose (LPDEST, PRINTER, lpoptions,
    // else the server's default), calling `wait` between looks until the
    // server has answered, or until `wait` returns false (the user stopped
    // the run: Failed); without `wait` it blocks. A courier only for Printer.
    static std::shared_ptr<Courier> find(Found& found, const std::function<bool()>& wait);
    ~Courier();

    // The paper the user chose for the printer, else its default; false
    // when the printer names none.
    bool paper(Paper& paper) const;
    // Hands the PDF in `fd` over, from its start, as the job, calling `wait`
    // between looks (blocking without) until the server has all of it: true
    // then. The job is watched on from there.
    bool send(int fd, const std::function<void()>& wait);
    // The same without waiting: the job goes on alone.
    void sendAlone(int fd);
    // Blocks until a job handed over is with the server, or has failed.
    void settle();
    // Nothing is sent.
    void drop();

    // Should the server throw the job away after send() said it had it,
    // `lost` runs on the thread of `context`, unless forget(context) came
    // first.
    void whenLost(QObject* context, std::function<void()> lost);
    static void forget(QObject* context);

    // How long the server may give no answer (tests shorten it).
    static void setAnswerLimit(int ms);

    struct Talk;

private:
    explicit Courier(std::shared_ptr<Talk> talk);
    void handOver(int fd);
    std::shared_ptr<Talk> t;
};

}  // namespace nl
