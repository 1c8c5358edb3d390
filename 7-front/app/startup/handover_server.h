#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>

// The running instance's side of the hand-over (see handover_channel.h):
// answers whether the requested file is the one open here and brings the
// window forward when it is. Requests are bounded in size and time; a
// client that sends too much or too slowly is dropped unanswered.
// User-interface thread only.
class HandOverServer : public QObject {
 public:
  // isOpen: true when the (full) path is this instance's open document.
  // bringForward: shows the main window in front.
  HandOverServer(std::function<bool(const QString&)> isOpen, std::function<void()> bringForward,
                 QObject* parent = nullptr);
  ~HandOverServer() override;

  // Starts listening in the folder (the default folder when empty); false
  // when it cannot.
  bool Listen(const QString& folder = QString());
  QString SocketPath() const;

 private:
  void OnConnection();

  QLocalServer server_;
  std::function<bool(const QString&)> isOpen_;
  std::function<void()> bringForward_;
  QString socketPath_;
};
