#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

class QTextBrowser;

// The user guide: an HTML page per interface language in the data folder's
// help folder ("Zylan32" + the language letter + ".html"), shown in a
// window of the program's own, so that help needs no web browser. A
// language without a guide of its own shows the English one.
class CHelpViewer {
 public:
  // The guide for a language letter; empty when there is none at all.
  static std::string GuideFile(char letter);
  // The address of a topic (an anchor of the guide; empty: its start).
  static QUrl TopicUrl(char letter, const QString& topic);
  // Opens the topic of the interface language's guide; false when there is
  // no guide.
  static bool ShowTopic(const QString& topic = QString());
  // The guide's window (one for the program), showing the address at its
  // anchor; links to the web go to the desktop's browser.
  static bool ShowInWindow(const QUrl& url);
  // The guide's window while it exists, else null.
  static QTextBrowser* Window();

  // Where the address goes (the guide's window by default); tests record
  // it instead. Null restores the default.
  using UrlOpener = std::function<bool(const QUrl&)>;
  static void SetUrlOpener(UrlOpener opener);
};
