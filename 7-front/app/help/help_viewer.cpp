#include "7-front/app/help/help_viewer.h"

#include <QDesktopServices>
#include <filesystem>

#include "7-front/app/startup/zyl_app.h"
#include "2-foundation/settings_paths.h"

namespace {

CHelpViewer::UrlOpener& Opener() {
  static CHelpViewer::UrlOpener opener;
  return opener;
}

}  // namespace

std::string CHelpViewer::GuideFile(char letter) {
  const std::filesystem::path folder = std::filesystem::path(GetProgramDataFolder()) / "help";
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
  return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

void CHelpViewer::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }
