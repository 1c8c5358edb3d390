#include "tests/passes/passes_fixture.h"

#include "foundation/morphology.h"
#include "passes/sentence_driver.h"
#include "phrase/synthesis/target_sentence.h"

void PassesTest::SetUp() {
  savedCode_ = g_pszLangCode;
  savedReverse_ = g_bReverseDirection;
  savedSlovak_ = g_bSlovakTarget;
  engine_ = std::make_unique<CTrnEngine>();
  SetPair("EN");
}

void PassesTest::TearDown() {
  engine_.reset();
  g_pszLangCode = savedCode_;
  g_bReverseDirection = savedReverse_;
  g_bSlovakTarget = savedSlovak_;
  SetNoSynthesis(0);
}

void PassesTest::SetPair(const char* code, int reverse, int slovak) {
  g_pszLangCode = code;
  g_bReverseDirection = static_cast<int16_t>(reverse);
  g_bSlovakTarget = static_cast<int16_t>(slovak);
}

void PassesTest::MakePhrases(const std::vector<PhraseDesc>& descs) {
  CPhraseArray& phrases = Phrases();
  phrases.DeleteAll();
  for (const PhraseDesc& desc : descs) {
    CPhrase& phrase = phrases.AddPhrase();
    phrase.SetToken(desc.code, 1, -1);
    phrase.AddVariant(desc.code, 0, 0, "", "");
    for (const VariantDesc& v : desc.variants)
      phrase.AddVariant(v.text, v.score, v.record, v.marks, v.classes);
  }
}

std::vector<std::string> PassesTest::FirstTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < Phrases().GetSize(); ++i) {
    const CPhrase& phrase = Phrases().GetAt(i);
    texts.push_back(phrase.GetVariantCount() > 0 ? phrase.items.GetAt(1).text : "-");
  }
  return texts;
}

std::vector<std::string> PassesTest::Codes() {
  std::vector<std::string> codes;
  for (int i = 0; i < Phrases().GetSize(); ++i) codes.push_back(Phrases().GetAt(i).codes[0]);
  return codes;
}

int RecordingPasses::Answer(const std::string& name) {
  calls.push_back(name);
  auto found = results.find(name);
  return found != results.end() && found->second ? found->second() : 0;
}

RecordingPasses::RecordingPasses() {
  PassTable& t = table;
  auto plain = [this](const char* name) { return [this, name](CPhraseArray&) { return Answer(name); }; };
  auto mode = [this](const char* name) {
    return [this, name](CPhraseArray&, int m) {
      return Answer(std::string(name) + "(" + std::to_string(m) + ")");
    };
  };
  auto text = [this](const char* name) {
    return [this, name](CPhraseArray&, std::string&) { return Answer(name); };
  };
  t.Tokenize = [this](CPhraseArray&, const std::string& text, const CFormatArray*, int flags) {
    Answer("Tokenize(" + text + "," + std::to_string(flags) + ")");
  };
  t.SplitQuotingApostrophes = text("SplitQuotingApostrophes");
  t.RewriteUntranslatedBeen = text("RewriteUntranslatedBeen");
  t.AnalyzeSyntax = [this](CPhraseArray&, std::string* text, std::string&, int stage) {
    return Answer("AnalyzeSyntax(" + std::string(text != nullptr ? "text" : "none") + "," +
                  std::to_string(stage) + ")");
  };
  t.ExpandContractions = [this](CPhraseArray&, int index, CFormatArray*, int) {
    return Answer("ExpandContractions(" + std::to_string(index) + ")");
  };
  t.DetectTitleCase = plain("DetectTitleCase");
  t.FindProperNames = mode("FindProperNames");
  t.ApplyPhraseRules = plain("ApplyPhraseRules");
  t.ApplyPhraseRuleResults = plain("ApplyPhraseRuleResults");
  t.ApplyWordRules = plain("ApplyWordRules");
  t.ResolveGermanPronouns = plain("ResolveGermanPronouns");
  t.JoinHyphenCompounds = plain("JoinHyphenCompounds");
  t.MatchMultiWordEntries = plain("MatchMultiWordEntries");
  t.JoinGermanModalInfinitives = plain("JoinGermanModalInfinitives");
  t.ApplyParticipleAndPastForms = mode("ApplyParticipleAndPastForms");
  t.ResolveEnglishVerbGroups = plain("ResolveEnglishVerbGroups");
  t.ResolveNamePairs = plain("ResolveNamePairs");
  t.MarkCapitalisedNames = plain("MarkCapitalisedNames");
  t.MoveAdjectivesBeforeNouns = plain("MoveAdjectivesBeforeNouns");
  t.ResolveProperNames = plain("ResolveProperNames");
  t.BuildTargetPhrases = plain("BuildTargetPhrases");
  t.ReadTargetVariants = mode("ReadTargetVariants");
  t.ApplyCaseAndImperative = plain("ApplyCaseAndImperative");
  t.CorrectMarkedVariants = plain("CorrectMarkedVariants");
  t.GenerateAuxiliaryForms = plain("GenerateAuxiliaryForms");
  t.VocalizePrepositions = plain("VocalizePrepositions");
  t.ApplyPositionMarks = plain("ApplyPositionMarks");
  t.SelectEdVerbs = plain("SelectEdVerbs");
  t.SelectWordClasses = mode("SelectWordClasses");
  t.InsertClauseCommas = plain("InsertClauseCommas");
  t.SelectByParseTags = plain("SelectByParseTags");
  t.ApplyCollocationTranslations = plain("ApplyCollocationTranslations");
  t.SelectNounOrVerb = plain("SelectNounOrVerb");
  t.TranslateThat = plain("TranslateThat");
  t.SelectVerbPatterns = plain("SelectVerbPatterns");
  t.SelectClassesByContext = plain("SelectClassesByContext");
  t.SelectCoordinatedClasses = plain("SelectCoordinatedClasses");
  t.SelectIngForms = plain("SelectIngForms");
  t.ApplyInfinitivesAndParticiples = plain("ApplyInfinitivesAndParticiples");
  t.ApplyDoAuxiliary = plain("ApplyDoAuxiliary");
  t.ApplyTenseAndMood = plain("ApplyTenseAndMood");
  t.ApplyGermanArticleCase = plain("ApplyGermanArticleCase");
  t.TranslateBeForms = plain("TranslateBeForms");
  t.PlaceReflexives = plain("PlaceReflexives");
  t.ApplyReverseDirection = plain("ApplyReverseDirection");
  t.JoinPhrasalVerbParticles = plain("JoinPhrasalVerbParticles");
  t.ResolveSaxonGenitive = [this](CPhraseArray&, SwapPhraseList&) { return Answer("ResolveSaxonGenitive"); };
  t.KeepDottedAbbreviations = plain("KeepDottedAbbreviations");
  t.SelectWordPairs = plain("SelectWordPairs");
  t.MatchPhraseDictionaries = plain("MatchPhraseDictionaries");
  t.RestoreBeenForms = plain("RestoreBeenForms");
  t.ApplyProvideWith = plain("ApplyProvideWith");
  t.DropSubjectPronouns = plain("DropSubjectPronouns");
  t.RegenerateAfterChange = [this](CTrnEngine*) { Answer("R"); };
  t.ApplyPhraseMove = [this](CTrnEngine*, int from, int to) {
    Answer("ApplyPhraseMove(" + std::to_string(from) + "," + std::to_string(to) + ")");
  };
  t.GenerateTargetSentence = [this](CTrnEngine*) { Answer("GenerateTargetSentence"); };
  t.RegenerateTargetSentence = [this](CTrnEngine*) { Answer("RegenerateTargetSentence"); };
  t.FindEntryOfInflectedForm = [](CPhraseArray&, const std::string&) { return 0; };
  t.IsCorrectLoaded = [](CTrnEngine*) { return 0; };
  t.OpenCorrect = [](CTrnEngine*, int) { return 0; };
  t.LookupCorrect = [](CTrnEngine*, const std::string&, std::string&, int) { return 0; };
}
