/*
 * Tests how a second start of the program passes its file name over a local socket to instances
 * already running, and ends only when one of them shows that file. The server answers from the
 * event loop of the test's thread, so a client that expects an answer runs on a worker thread or
 * in a child process while the test keeps processing events. IsolatedSettings comes first in each
 * test, because the hand-over folder lies under its directory.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>
#include <filesystem>
#include <future>

#include "7-front/app/startup/handover_channel.h"
#include "7-front/app/startup/handover_client.h"
#include "7-front/app/startup/handover_server.h"
#include "2-foundation/ini_profile.h"
#include "tests/app/app_test_support.h"

namespace fs = std::filesystem;

namespace {

// Keeps the event loop of the server turning until the work is done.
template <class T>
T RunWhileServing(std::future<T>& work, int timeoutMs = 10000) {
  QElapsedTimer timer;
  timer.start();
  // Each turn waits up to 5 ms for the worker and then serves pending socket events, without which
  // a client would get no answer. The time limit ends only the serving: get() still blocks until
  // the worker is done.
  while (work.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
         timer.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return work.get();
}

// A running instance with one open document.
struct Instance {
  // Both callbacks capture this, so an Instance has to stay where it was constructed. Paths are
  // compared as plain strings, so a symlink or a path with dots in it matches only if it arrives
  // here already resolved.
  explicit Instance(const QString& openPath)
      : server(
            [this, openPath](const QString& path) {
              asked.push_back(path);
              return path == openPath;
            },
            [this] { ++broughtForward; }) {}

  HandOverServer server;
  std::vector<QString> asked;
  int broughtForward = 0;
};

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

TEST(HandOver, SecondStartEndsOnlyForTheFileTheRunningInstanceShows) {
  IsolatedSettings settings;
  const fs::path shown = settings.Dir() / "Report.txt";
  WriteFileBytes(shown, "text");
  WriteFileBytes(settings.Dir() / "report.txt", "other text");
  fs::create_symlink(shown, settings.Dir() / "link.txt");
  Instance running(Q(shown));
  ASSERT_TRUE(running.server.Listen());

  struct Case {
    std::string file;
    int answer;
  };
  const Case cases[] = {
      {shown.string(), 1},
      {(settings.Dir() / "link.txt").string(), 1},  // the same file under another name
      {(settings.Dir() / "./sub/../Report.txt").string(), 1},
      {(settings.Dir() / "report.txt").string(), 0},  // names differ in case: another file here
      {(settings.Dir() / "missing.txt").string(), 0},
      {"", 0},  // no file: this start simply runs
  };
  int expectedForward = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto work = std::async(std::launch::async, [&c] { return HandOverToRunningInstance(c.file, 2000); });
    EXPECT_EQ(RunWhileServing(work), c.answer);
    // The answer doubles as the expected step: the cases add 1, 1, 1, 0, 0, 0, so the count ends
    // at 3. missing.txt is still asked about, though the file does not exist.
    expectedForward += c.answer;
    EXPECT_EQ(running.broughtForward, expectedForward);
  }
  // An empty name never reaches the instance.
  EXPECT_EQ(running.asked.size(), 5u);
}

TEST(HandOver, EveryRunningInstanceIsAsked) {
  IsolatedSettings settings;
  Instance first(Q(settings.Dir() / "a.txt"));
  Instance second(Q(settings.Dir() / "b.txt"));
  ASSERT_TRUE(first.server.Listen(HandOverFolder()));
  // Two instances of one process cannot share the process number, so the
  // second gets a folder of its own for a moment and its socket is linked in.
  const QString other = HandOverFolder() + "/../other";
  QDir().mkpath(other);
  ASSERT_TRUE(second.server.Listen(other));
  const QString linked = HandOverFolder() + "/999999999.socket";
  // Connecting through a symlink reaches the socket it points to, so the client finds two
  // instances in one folder.
  ASSERT_EQ(::symlink(second.server.SocketPath().toLocal8Bit().constData(), linked.toLocal8Bit().constData()),
            0);

  auto work = std::async(std::launch::async, [&settings] {
    return HandOverToRunningInstance((settings.Dir() / "b.txt").string(), 2000);
  });
  // The first instance answers no for b.txt, and that must not end the search. Neither file is
  // created here, so the name alone decides.
  EXPECT_EQ(RunWhileServing(work), 1);
  EXPECT_EQ(first.broughtForward, 0);
  EXPECT_EQ(second.broughtForward, 1);
}

TEST(HandOver, SocketOfAnEndedInstanceIsRemoved) {
  IsolatedSettings settings;
  const QString stale = HandOverFolder() + "/12345.socket";
  // A socket file that nobody listens on any more.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(stale);
  ASSERT_LT(static_cast<size_t>(native.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
  // bind() creates the socket file and close() leaves it on disk. As nothing listens on it, a
  // connection is refused.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(stale));

  // The removal is a side effect of the client's search. No events need serving here, since there
  // is no server to answer.
  EXPECT_EQ(HandOverToRunningInstance((settings.Dir() / "a.txt").string(), 500), 0);
  EXPECT_FALSE(QFile::exists(stale));
}

TEST(HandOver, FolderOthersCanReachTurnsTheHandOverOff) {
  IsolatedSettings settings;
  const fs::path folder = settings.Dir() / "run/zylan32";
  fs::create_directories(folder);
  // Mode 0755: the group and others can read and enter the folder but not write to it, and that is
  // already enough to refuse it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(HandOverFolder(), "");
  Instance running(Q(settings.Dir() / "a.txt"));
  EXPECT_FALSE(running.server.Listen());
  EXPECT_EQ(HandOverToRunningInstance((settings.Dir() / "a.txt").string(), 500), 0);

  fs::permissions(folder, fs::perms::owner_all);
  // The rights are looked at again: the same folder, now 0700, is accepted, and the same server
  // object can listen after its failed attempt.
  EXPECT_EQ(HandOverFolder().toStdString(), folder.string());
  ASSERT_TRUE(running.server.Listen());
  struct stat info {};
  ASSERT_EQ(::stat(running.server.SocketPath().toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST(HandOver, OversizedOrSlowRequestsAreDroppedUnanswered) {
  IsolatedSettings settings;
  Instance running(Q(settings.Dir() / "a.txt"));
  ASSERT_TRUE(running.server.Listen());
  const QString socketPath = running.server.SocketPath();

  // A length beyond the bound, then a request that never completes.
  const QByteArray requests[] = {QByteArray("\x00\x10\x00\x00", 4) + QByteArray(100, 'x'),
                                 QByteArray("\x00\x00\x00\x20", 4) + QByteArray("/tmp")};
  // With the high byte first, the first header announces 1,048,576 bytes and 100 follow; the
  // second announces 32 and only the 4 of /tmp arrive. The explicit length 4 is needed because the
  // headers contain null bytes.
  for (const QByteArray& request : requests) {
    auto work = std::async(std::launch::async, [&] {
      QLocalSocket socket;
      socket.connectToServer(socketPath);
      // A failed connection returns a text, because an empty result is what the test expects from
      // a dropped request.
      if (!socket.waitForConnected(1000)) return QByteArray("no connection");
      socket.write(request);
      socket.waitForBytesWritten(1000);
      // The server has to hang up by itself here. The three waits add up to 7 seconds at most,
      // within the 10 seconds that RunWhileServing goes on serving.
      socket.waitForDisconnected(5000);
      return socket.readAll();
    });
    EXPECT_EQ(RunWhileServing(work), QByteArray());
  }
  EXPECT_TRUE(running.asked.empty());
  EXPECT_EQ(running.broughtForward, 0);
}

// The real program as the second start, this test as the running instance.
TEST(HandOver, SecondProgramEndsAndTheFirstComesForward) {
  IsolatedSettings settings;
  const fs::path shown = settings.Dir() / "shown.txt";
  const fs::path other = settings.Dir() / "other.txt";
  WriteFileBytes(shown, "a");
  WriteFileBytes(other, "b");
  Instance running(Q(shown));
  ASSERT_TRUE(running.server.Listen());

  const QString program = QStringLiteral(TRN_BINARY_DIR "/bin/zylan32");
  ASSERT_TRUE(QFile::exists(program));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // The child's memory checks stay on; its leak report is not this test's subject.
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");

  QProcess same;
  same.setProcessEnvironment(environment);
  same.start(program, {Q(shown)});
  ASSERT_TRUE(same.waitForStarted(10000));
  QElapsedTimer timer;
  timer.start();
  // The child waits for this process to answer, so events must be served until it ends; one long
  // waitForFinished() would leave its question unanswered.
  while (same.state() != QProcess::NotRunning && timer.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    same.waitForFinished(10);
  }
  ASSERT_EQ(same.state(), QProcess::NotRunning) << "the second start did not end";
  EXPECT_EQ(same.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(same.exitCode(), 0);
  EXPECT_EQ(running.broughtForward, 1);

  // Another file: the second start goes on with a window of its own.
  QProcess another;
  another.setProcessEnvironment(environment);
  another.start(program, {Q(other)});
  ASSERT_TRUE(another.waitForStarted(10000));
  timer.restart();
  while (running.asked.size() < 2 && timer.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(running.asked.size(), 2u);
  EXPECT_EQ(running.asked.back(), Q(other));
  // It now listens itself: its socket joins ours.
  timer.restart();
  // Sockets are neither regular files nor folders, so QDir lists them only with the System filter.
  while (QDir(HandOverFolder()).entryList({"*.socket"}, QDir::System).size() < 2 && timer.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(another.state(), QProcess::Running);
  EXPECT_EQ(QDir(HandOverFolder()).entryList({"*.socket"}, QDir::System).size(), 2);
  // Still 1 from the first child: a question about a file that is not open brings nothing forward.
  EXPECT_EQ(running.broughtForward, 1);

  // Ended by the session, it still ends cleanly and writes its options.
  another.terminate();
  const bool finished = another.waitForFinished(20000);
  if (!finished) another.kill();
  ASSERT_TRUE(finished);
  EXPECT_EQ(another.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(another.exitCode(), 0);
  // Read only after the child has ended, because it writes its options on the way out.
  const IniProfile ini(settings.IniPath());
  EXPECT_EQ(ini.GetProfileString("Translation", "SPUSTENO"), "2");
  EXPECT_EQ(ini.GetProfileString("Translation", "MORE MEANINGS"), "1");
  EXPECT_EQ(ini.GetProfileString("Options", "PageMargin"), "08070000A005000008070000A005000068");
}
