// The document's paragraph buttons and the direction text of titles.
#include "2-foundation/letters.h"
#include "2-foundation/pair_target.h"
#include "2-foundation/string_table.h"
#include "5-models/workspace_model/language_names.h"
#include "7-front/workspace/document/trn_doc.h"

namespace {

// Builds the short direction label for titles and moves the source editor by paragraphs for the
// previous and next buttons. A press is remembered in m_nPressedSyncButton; StepSyncScroll repeats
// the movement while it is set and clears it on release.
constexpr int kStrHomeLanguage = 29;
constexpr int kStrDataHomeLanguage = 64592;
constexpr int kStrTrnDocPanesPairNames = 2000;
constexpr size_t kNameLetters = 3;

}  // namespace

std::string CTrnDoc::PairHomeName() {
  std::string name = LoadResourceString(kStrDataHomeLanguage);
  return name.empty() ? LoadResourceString(kStrHomeLanguage) : name;
}

bool CTrnDoc::InterfaceHomeIsMissing() {
  const std::string wanted = LoadResourceString(kStrHomeLanguage);
  // Without a separate data name PairHomeName gives the same string, so nothing is missing.
  return !wanted.empty() && wanted != PairHomeName();
}

void CTrnDoc::AppendDirectionText(std::string& text) const {
  if (!m_Engine.IsPairOpen()) return;
  // Both sides named in the interface's language ("Ang->Čes" in the Czech
  // one), and the home side as the pair opened it: Czech, or Slovak.
  std::string stored;
  m_Engine.GetLanguageName(stored);
  const int foreignIndex = GetLanguageIndex(stored);
  const int homeIndex = HomeLanguageIndex(foreignIndex, TargetLanguageCode());
  std::string language = LoadResourceString(kStrTrnDocPanesPairNames + foreignIndex);
  if (language.empty()) language = stored;
  std::string home = LoadResourceString(kStrTrnDocPanesPairNames + homeIndex);
  if (home.empty()) home = PairHomeName();
  // The direction decides the order, but m_nEditSide overrides it: 1 puts the home language first,
  // 2 the foreign one. With "English" and "Czech", direction 0 and no override the text gets "
  // (Eng->Cze)".
  bool homeFirst = m_Engine.GetDirection() != 0;
  if (m_nEditSide == 1) homeFirst = true;
  if (m_nEditSide == 2) homeFirst = false;
  const std::string& from = homeFirst ? home : language;
  const std::string& to = homeFirst ? language : home;
  text += " (" + from.substr(0, kNameLetters) + "->" + to.substr(0, kNameLetters) + ")";
}

void CTrnDoc::OnSyncParagraph(int commandId) {
  if (commandId != ID_SYNC_PREV_PARAGRAPH && commandId != ID_SYNC_NEXT_PARAGRAPH) return;
  // Stored even when there is no source editor, since the release clears it in any case.
  m_nPressedSyncButton = commandId;
  if (m_pSrcEdit == nullptr) return;
  if (commandId == ID_SYNC_PREV_PARAGRAPH)
    m_pSrcEdit->StepParagraphBack();
  else
    m_pSrcEdit->StepParagraphForward();
}

// Phase 1 moves one paragraph and phase 2 takes the larger step; any other value is the release.
// Without a remembered button phases 1 and 2 do nothing.
void CTrnDoc::StepSyncScroll(int phase) {
  const bool pressed = m_nPressedSyncButton == ID_SYNC_PREV_PARAGRAPH ||
                       m_nPressedSyncButton == ID_SYNC_NEXT_PARAGRAPH;
  if (phase != 1 && phase != 2) {
    // The release: the button's own press ends here.
    m_nPressedSyncButton = 0;
    return;
  }
  if (!pressed || m_pSrcEdit == nullptr) return;
  const bool back = m_nPressedSyncButton == ID_SYNC_PREV_PARAGRAPH;
  if (phase == 1) {
    if (back)
      m_pSrcEdit->StepParagraphBack();
    else
      m_pSrcEdit->StepParagraphForward();
  } else if (back) {
    m_pSrcEdit->StepParagraphsBack();
  } else {
    m_pSrcEdit->StepParagraphsForward();
  }
}
