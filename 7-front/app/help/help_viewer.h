#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

// The user guide: an HTML page per interface language in the data folder's
// help folder ("Zylan32" + the language letter + ".html"), shown in the
// desktop's browser. A language without a guide of its own shows the
// English one.
class CHelpViewer {
 public:
  // The guide for a language letter; empty when there is none at all.
  static std::string GuideFile(char letter);
  // The address of a topic (an anchor of the guide; empty: its start).
  static QUrl TopicUrl(char letter, const QString& topic);
  // Opens the topic of the interface language's guide; false when there is
  // no guide or the desktop could not show it.
  static bool ShowTopic(const QString& topic = QString());

  // Where the address goes (the desktop's browser by default); tests
  // record it instead. Null restores the default.
  using UrlOpener = std::function<bool(const QUrl&)>;
  static void SetUrlOpener(UrlOpener opener);
};
