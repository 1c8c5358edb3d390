#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

class DocumentArea;
class QAction;

// The program's main window: the title, the menu bar and the translation
// document's three panes. User-interface thread only.
class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(QWidget* parent = nullptr);

  DocumentArea* Document() const { return document_; }

  // Whether the window has the file (a full path with links resolved) open
  // as its document; the document answers through the query it sets.
  bool ShowsFile(const QString& path) const;
  void SetOpenFileQuery(std::function<bool(const QString&)> query) { openFileQuery_ = std::move(query); }

  // Shows the window in front of the others (a second start asked for it).
  void BringToFront();
  // Turns the menu commands off while a long operation runs, and on again.
  void EnableCommands(bool enable);

  // The title for a document name (empty: untitled): "name - program".
  static QString FrameTitle(const QString& documentName);

  // The action of a menu command, or null.
  QAction* CommandAction(int commandId) const;

 private:
  void BuildMenus();
  QAction* AddCommand(QMenu* menu, int commandId, int textId, bool available);

  DocumentArea* document_;
  std::function<bool(const QString&)> openFileQuery_;
  std::vector<QAction*> commands_;
  std::vector<bool> available_;
};
