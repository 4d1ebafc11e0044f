/*
 * Carries SIGTERM and SIGHUP from the signal handler to a callback in the event loop, through a
 * pipe whose ends are shared by the whole process.
 */
#include "ui/main_window/end_signals.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quorix {
namespace {

// The pipe's two ends (one set of handlers for the process).
int pipeEnds[2] = {-1, -1};
struct sigaction previous[2];
constexpr int kSignals[2] = {SIGTERM, SIGHUP};

void OnSignal(int signal) {
  // write may change errno, which the interrupted code could be about to read.
  const int saved = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void(int signal)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  // Non-blocking, so a full pipe cannot hang the handler. Without a pipe no handler is installed.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

EndSignals::~EndSignals() {
  if (pipeEnds[0] < 0) return;
  // The handlers go back first, so that none writes to a closed pipe.
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous[i], nullptr);
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void EndSignals::Read() {
  char numbers[16];
  const ssize_t n = ::read(pipeEnds[0], numbers, sizeof numbers);
  // A failed read gives -1, and the loop does not run.
  for (ssize_t i = 0; i < n; ++i) {
    if (onSignal_) onSignal_(numbers[i]);
  }
}

}  // namespace quorix
