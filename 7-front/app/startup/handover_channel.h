#pragma once

#include <QByteArray>
#include <QString>

// How a second start hands a file to a running instance: every running
// instance listens on a local socket "<pid>.socket" in a folder of its
// own user ($XDG_RUNTIME_DIR/zylan32, else /tmp/zylan32-<uid>), accessible
// to that user only. A request is a 4-byte big-endian length and that many
// bytes of the file's full path in UTF-8, at most kMaxRequestPath; the
// answer is one byte, '1' when the instance has exactly that file open as
// its document (it then comes to the front), else '0'.

inline constexpr int kMaxRequestPath = 4096;
// How long a second start waits for each instance, in milliseconds.
inline constexpr int kHandOverTimeoutMs = 500;

// The folder of the sockets, created when missing. Empty when it cannot be
// made, or when it is not the user's own with access for nobody else: the
// hand-over is then off.
QString HandOverFolder();

// The request for a path.
QByteArray EncodeHandOverRequest(const QString& path);
// The file's path as instances compare it: absolute, with links resolved
// when the file exists.
QString HandOverPath(const QString& file);
