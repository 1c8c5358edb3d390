/*
 * Finds the user guide for the interface language and shows it at a topic. ShowTopic builds the
 * address from the application's language letter, then gives it to the opener if one is set,
 * otherwise to the single guide window. Opener and window live in function statics shared by all
 * calls.
 */
#include "7-front/app/help/help_viewer.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <filesystem>

#include "7-front/app/startup/zyl_app.h"
#include "2-foundation/settings_paths.h"

namespace {

CHelpViewer::UrlOpener& Opener() {
  static CHelpViewer::UrlOpener opener;
  return opener;
}

// The window deletes itself on close; the QPointer then turns null, and the next request builds a
// new one.
QPointer<QTextBrowser>& GuideWindow() {
  static QPointer<QTextBrowser> window;
  return window;
}

}  // namespace

std::string CHelpViewer::GuideFile(char letter) {
  const std::filesystem::path folder = std::filesystem::path(GetProgramDataFolder()) / "help";
  // For 'D' this tries Zylan32D.html, then Zylan32A.html. A zero letter goes straight to the
  // second.
  for (char candidate : {letter, 'A'}) {
    const std::filesystem::path file = folder / (std::string("Zylan32") + candidate + ".html");
    std::error_code error;
    if (candidate != '\0' && std::filesystem::is_regular_file(file, error)) return file.string();
  }
  return {};
}

QUrl CHelpViewer::TopicUrl(char letter, const QString& topic) {
  const std::string file = GuideFile(letter);
  if (file.empty()) return {};
  QUrl url = QUrl::fromLocalFile(QString::fromLocal8Bit(file.c_str()));
  if (!topic.isEmpty()) url.setFragment(topic);
  return url;
}

bool CHelpViewer::ShowTopic(const QString& topic) {
  const CZylApp* app = CZylApp::Get();
  const QUrl url = TopicUrl(app != nullptr ? app->LoadedTableLetter() : 'A', topic);
  if (url.isEmpty()) return false;
  return Opener() ? Opener()(url) : ShowInWindow(url);
}

bool CHelpViewer::ShowInWindow(const QUrl& url) {
  QPointer<QTextBrowser>& window = GuideWindow();
  if (window.isNull()) {
    window = new QTextBrowser;
    window->setObjectName(QStringLiteral("guideWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setOpenExternalLinks(true);
    window->resize(760, 620);
    QObject::connect(window, &QTextBrowser::sourceChanged, window,
                     [browser = window.data()] { browser->setWindowTitle(browser->documentTitle()); });
  }
  // Help asked from a modal dialog belongs to the dialog: a window of its
  // own would be blocked by it.
  QWidget* owner = QApplication::activeModalWidget();
  // The guide may itself be the active modal widget, and a widget cannot be its own parent.
  if (owner == window.data()) owner = nullptr;
  // Reparenting hides the window and resets its flags, hence Qt::Window here and show() below. A
  // dialog that owns the guide also destroys it with itself.
  if (window->parentWidget() != owner) window->setParent(owner, Qt::Window);
  window->setSource(url);
  // Must follow setSource, since the anchor is looked up in the loaded page.
  if (!url.fragment().isEmpty()) window->scrollToAnchor(url.fragment());
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

QTextBrowser* CHelpViewer::Window() { return GuideWindow().data(); }

void CHelpViewer::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }
