// SIGTERM and SIGHUP (a logout, `systemctl --user stop`, a terminal closed) end the program from
// its event loop: the handler only writes the signal's number to a pipe, which a socket
// notifier reads, so that nothing but that one write runs inside the handler.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quorix {

class EndSignals : public QObject {
 public:
  // From now on SIGTERM and SIGHUP call `onSignal` (with the signal's number) in the event loop.
  explicit EndSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
  // The signals' handling goes back to what it was.
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Read();

  std::function<void(int)> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quorix
