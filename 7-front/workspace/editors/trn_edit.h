#pragma once

#include <QFont>

#include <string>

#include "2-foundation/format_record.h"
#include "5-models/proofing/auto_correct.h"
#include "7-front/workspace/editors/sentence_cutting.h"
#include "7-front/workspace/editors/sentence_text.h"
#include "7-front/workspace/richedit/editor_view.h"
#include "7-front/workspace/richedit/position_map.h"

class CTrnEdit;
class CKeyboardLanguage;

// What the editors need of the translation document that owns them.
class CTrnEditHost {
 public:
  virtual ~CTrnEditHost() = default;
  // Makes the editor's pane the document's active pane.
  virtual void ActivatePane(CTrnEdit* editor) = 0;
  // The target pane (the lower one).
  virtual CTrnEdit* TargetEditor() = 0;
  // The source pane (the upper one); null when there is none.
  virtual CTrnEdit* SourceEditor() { return nullptr; }
  // Runs a command of the document (the caret commands of Alt+Home and
  // Alt+End).
  virtual void RunDocumentCommand(int commandId) { (void)commandId; }
  // The voice stopped at `offset` of the spoken text: the agent reads on.
  virtual void ContinueSpeech(int offset) { (void)offset; }
  // A word of the source pane was double-clicked: the text runs from the
  // word's start to the end of the next line (8-bit, blanks collapsed).
  virtual void LookUpClickedWord(const std::string& text) { (void)text; }
};

// Appends the runs, neighbours of equal formats that touch or follow each
// other joined into one, each with its count set.
void MergeFormatRuns(const CFormatArray& source, CFormatArray& out);
// Every CR without an LF after it and every LF without a CR before it
// becomes CR LF.
std::string NormalizeLineBreaks(const std::string& text);
// The longest run of characters with codes up to 32 at the end.
std::string BlankTail(const std::string& text);

// The language settings the editors read from the engine.
struct EditorLanguage {
  int languageIndex = 2;
  int direction = 0;  // 0: from the foreign language into Czech or Slovak
  bool commaEndsSentence = false;
  bool translateLines = false;
};

// A translation editor: the text cache every scan reads, the format probes,
// sentence cutting over them, fonts and what the focus does. Positions count
// paragraph breaks as CR LF; the text is 8-bit in the pane's code page.
class CTrnEdit : public CEditorView, public CSentenceText {
 public:
  explicit CTrnEdit(QWidget* parent = nullptr);
  ~CTrnEdit() override;

  void SetHost(CTrnEditHost* host) { host_ = host; }
  void SetKeyboard(CKeyboardLanguage* keyboard);
  void SetLanguage(const EditorLanguage& language);
  const EditorLanguage& Language() const { return language_; }

  // Set by the document: 1 while a whole-text translation runs (the cache
  // is not read again while it holds text), 2 during a sentence, else 0.
  void SetPinned(int pinned) { pinned_ = pinned; }
  // Set whenever the document puts text in and clears the modified flag;
  // the next focus clears the modified flag once more.
  void SetResetOnFocus(bool reset) { resetOnFocus_ = reset; }
  void EmptyTextCache() { cache_.clear(); }
  // The document's text as 8-bit bytes with CR LF breaks, and back.
  void SetPaneText(const std::string& bytes);

  // Text cache.
  const char* LockText() override;
  void UnlockText() override;
  int GetCachedTextLength() override { return static_cast<int>(cache_.size()); }
  void GetTextRange(int start, int end, std::string& out);

  // Format probes.
  int SaveAndHideSelection() override;
  void RestoreSelection() override;
  int GetFormatAt(int position, CTextFormat& out) override;
  void CollectFormatRuns(int start, int end, CFormatArray& out);
  void CollapseSelectionToEnd();

  void GetSel(int& start, int& end) override;
  void SetSel(int start, int end) override;
  int LineFromChar(int position) override;
  int LineIndex(int line) override;
  int GetLineCount() override;

  // Sentences.
  void FindSentenceStart(int position, int& start, int flags);
  void FindSentenceStartBackward(int position, int& start, int flags);
  int FindSentenceEnd(int position, int& end, int sentenceStart, int flags);
  bool GetSentenceRange(int& start, int& end, int flags, bool forward, bool lineMode);
  bool GetSentenceAtCaret(std::string& text, CFormatArray& formats, int flags, bool forward,
                          bool lineMode);

  // Fonts. A font without bold removes bold; italic, underline and
  // strike-out are added when the font has them and kept otherwise.
  virtual void ApplyFont(const QFont* font, bool toSelection, bool asDefault);
  void SetInsertFont(const QFont* font);
  void ApplyFontToAll(const QFont* font);
  void ApplyFontAtEnds(const QFont* font, bool toSelection, bool asDefault);
  const CTextFormat& InsertFormat() const { return insertFormat_; }

  // The character set of the target font, forced into inserted runs.
  void SetTargetCharSet(int charSet) { targetCharSet_ = charSet & 0xFF; }
  int TargetCharSet() const { return targetCharSet_; }

  bool IsModified() const;
  void SetModified(bool modified);

  // Translations. Flags bit 1 carries the runs' formats (positions of the
  // runs refer to the translation, their ends inclusive, their counts in
  // the flag field).
  void InsertTranslation(const std::string& text, const CFormatArray& runs, int flags);
  // Rewrites the last translation of the target pane (see CDstEdit).
  virtual void ReplaceLastTranslation(const std::string& text, const CFormatArray& runs, int flags);

  // Both panes step one paragraph together; true (the step is always taken
  // as done). The multiple forms step five times.
  bool StepParagraphBack();
  bool StepParagraphForward();
  bool StepParagraph(bool forward);
  void StepParagraphsBack();
  void StepParagraphsForward();

  // Correction while typing; the document opens the lists of the pane's
  // language.
  TAutoCorrect& AutoCorrect() { return autoCorrect_; }

  // The speech library's notice that the voice stopped at `offset` of the
  // text the speak command gave it (the editor is its notify handle).
  static constexpr int kSpeechContinueNotify = 1238;
  void OnSpeechContinue(int offset);

 protected:
  // Length of the text with CR LF breaks.
  int TextLength() { return Map().Length(); }
  // Puts the translation at the caret (replacing any selection).
  void PutTranslation(const std::string& text, const CFormatArray& runs, int flags);
  void MarkTranslated();
  void keyPressEvent(QKeyEvent* event) override;
  // After a typed character that breaks a word, with no selection: the word
  // before it is replaced from the correction list, and the first letter of
  // a sentence becomes a capital.
  void CorrectTyping(const QKeyEvent* event);
  // The Alt keys shared by both panes, and Esc, which stops speech; true
  // when the key was taken.
  bool HandleSystemKey(QKeyEvent* event);

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  CKeyboardLanguage* Keyboard() const { return keyboard_; }
  CTrnEditHost* Host() const { return host_; }
  // The editor that lost the focus last (to tell where the focus came from).
  static CTrnEdit* LastFocusOut();

  bool source_ = true;  // the upper pane

 private:
  const CPositionMap& Map();
  CSentenceCutter Cutter();
  void ApplyCharFormatAs(const CCharFormat& format, bool toSelection, bool asDefault);
  CCharFormat FontFormat(const QFont& font) const;

  CTrnEditHost* host_ = nullptr;
  CKeyboardLanguage* keyboard_;
  TAutoCorrect autoCorrect_;
  EditorLanguage language_;
  std::string cache_;
  int locks_ = 0;
  int pinned_ = 0;
  bool resetOnFocus_ = true;
  int savedStart_ = 0, savedEnd_ = 0, savedLength_ = 0;
  int targetCharSet_ = 0;
  CTextFormat insertFormat_;
  CPositionMap map_;
  bool mapStale_ = true;
};

// The source pane.
class CSrcEdit : public CTrnEdit {
 public:
  explicit CSrcEdit(QWidget* parent = nullptr);
  // The focus came straight from the target pane and no key was pressed since.
  bool FocusFromTarget() const { return focusFromTarget_; }
  // What a double click on the selected word looks up: from the start of
  // the word to the start of the line two lines below the caret's (or the
  // end of the text), control characters and punctuation as single
  // spaces. False for a range that is empty or 1000 characters or longer.
  bool ClickedLookUpText(std::string& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool focusFromTarget_ = false;
};

// The target pane.
class CDstEdit : public CTrnEdit {
 public:
  explicit CDstEdit(QWidget* parent = nullptr);
  int LastTranslationStart() const { return lastTranslationStart_; }
  bool InsertAtCaret() const { return insertAtCaret_; }
  // Nonzero: the present end of the text is where the last translation
  // starts, and a change of meaning rewrites it from there; zero: nothing
  // is rewritten until the translation is written on purpose.
  void SetReplaceMode(int replace);
  void ReplaceLastTranslation(const std::string& text, const CFormatArray& runs, int flags) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int lastTranslationStart_ = -1;
  bool insertAtCaret_ = false;
};
