/*
 * Puts one request to the sockets in the hand-over folder, in name order, until an instance
 * answers that it has the file. Sockets on which nobody listens are deleted on the way. Without a
 * usable folder, or with a path over the limit, the result is 0 and the caller carries on by
 * itself.
 */
#include "7-front/app/startup/handover_client.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include "7-front/app/startup/handover_channel.h"

namespace {

// 1: the instance has the file; 0: it has not or did not answer in time;
// -1: nobody listens there any more.
int AskInstance(const QString& socketPath, const QByteArray& request, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(timeoutMs)) {
    // Just these two errors show that the owner is gone; a timeout gives 0, so a busy instance
    // keeps its socket file.
    const auto error = socket.error();
    return error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError ? -1
                                                                                                       : 0;
  }
  socket.write(request);
  if (!socket.waitForBytesWritten(timeoutMs)) return 0;
  // The answer may come together with the instance closing the connection.
  if (socket.bytesAvailable() == 0) socket.waitForReadyRead(timeoutMs);
  const QByteArray answer = socket.read(1);
  socket.abort();
  return answer == "1" ? 1 : 0;
}

}  // namespace

int HandOverToRunningInstance(const std::string& file, int timeoutMs) {
  if (file.empty()) return 0;
  const QString folder = HandOverFolder();
  if (folder.isEmpty()) return 0;
  const QByteArray request = EncodeHandOverRequest(HandOverPath(QString::fromLocal8Bit(file.c_str())));
  if (request.size() > 4 + kMaxRequestPath) return 0;
  // Qt lists sockets as system entries, so without QDir::System the list would stay empty.
  const QStringList sockets =
      QDir(folder).entryList({QStringLiteral("*.socket")}, QDir::System | QDir::Files, QDir::Name);
  for (const QString& name : sockets) {
    const QString path = folder + "/" + name;
    const int answer = AskInstance(path, request, timeoutMs);
    if (answer == 1) return 1;
    if (answer < 0) QFile::remove(path);
  }
  return 0;
}
