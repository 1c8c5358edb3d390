/*
 * Answers other starts from the event loop, with a separate buffer and time limit for each
 * connection. Bytes gather until the length and the path are complete; then isOpen_ decides the
 * answer, which is sent before the window is raised. The constructor just wires the signal, and
 * connections arrive after Listen has succeeded.
 */
#include "7-front/app/startup/handover_server.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>
#include <memory>

#include "7-front/app/startup/handover_channel.h"

namespace {

// A slow or silent client is dropped after this time.
constexpr int kRequestTimeoutMs = 2000;

}  // namespace

HandOverServer::HandOverServer(std::function<bool(const QString&)> isOpen, std::function<void()> bringForward,
                               QObject* parent)
    : QObject(parent), isOpen_(std::move(isOpen)), bringForward_(std::move(bringForward)) {
  // Must come before listen(), since Qt applies the access rights when it creates the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_, &QLocalServer::newConnection, this, [this] { OnConnection(); });
}

HandOverServer::~HandOverServer() { server_.close(); }

bool HandOverServer::Listen(const QString& folder) {
  const QString dir = folder.isEmpty() ? HandOverFolder() : folder;
  if (dir.isEmpty()) return false;
  socketPath_ = dir + QStringLiteral("/%1.socket").arg(QCoreApplication::applicationPid());
  // A socket of an earlier process with our number is stale.
  QLocalServer::removeServer(socketPath_);
  if (!server_.listen(socketPath_)) {
    socketPath_.clear();
    return false;
  }
  return true;
}

QString HandOverServer::SocketPath() const { return socketPath_; }

void HandOverServer::OnConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is also the timer's context object, so a socket deleted earlier takes the pending
    // call with it.
    QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
    auto buffer = std::make_shared<QByteArray>();
    // Reading stops one byte past the largest valid request, at 4 + 4096 + 1 = 4101 bytes: enough
    // to notice an oversized one without storing more.
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
      *buffer += socket->read(4 + kMaxRequestPath + 1 - buffer->size());
      if (buffer->size() < 4) return;
      const quint32 length = qFromBigEndian<quint32>(buffer->constData());
      if (length > static_cast<quint32>(kMaxRequestPath) ||
          buffer->size() > 4 + static_cast<qsizetype>(length)) {
        socket->abort();
        return;
      }
      if (buffer->size() < 4 + static_cast<qsizetype>(length)) return;
      const QString path = QString::fromUtf8(buffer->mid(4));
      const bool open = !path.isEmpty() && isOpen_ && isOpen_(HandOverPath(path));
      // The client gets its answer first, so it does not wait while the window is raised.
      socket->write(open ? "1" : "0");
      socket->flush();
      socket->disconnectFromServer();
      if (open && bringForward_) bringForward_();
    });
  }
}
