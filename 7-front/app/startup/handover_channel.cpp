/*
 * Both ends of the hand-over use these helpers: the client frames a path with them, and the server
 * normalises a received path the same way, so one file yields the same text on both sides.
 */
#include "7-front/app/startup/handover_channel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstdlib>

QString HandOverFolder() {
  QString folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    folder = QString::fromLocal8Bit(runtime) + "/zylan32";
  } else {
    folder = QStringLiteral("/tmp/zylan32-%1").arg(::getuid());
  }
  const QByteArray native = QFile::encodeName(folder);
  ::mkdir(native.constData(), 0700);
  // The result of mkdir is not needed, because this check covers a new and an existing folder
  // alike. lstat looks at the name itself, so a symbolic link fails the directory test.
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
      (info.st_mode & 077) != 0)
    return QString();
  return folder;
}

QByteArray EncodeHandOverRequest(const QString& path) {
  const QByteArray utf8 = path.toUtf8();
  QByteArray request(4, '\0');
  // A path of 5 bytes gives 00 00 00 05 and then the 5 bytes.
  qToBigEndian<quint32>(static_cast<quint32>(utf8.size()), request.data());
  return request + utf8;
}

QString HandOverPath(const QString& file) {
  const QFileInfo info(file);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
