// Long random sequences of edits on both structures, checked against a plain
// model after every step; under the sanitizers any use of a deleted phrase,
// variant or word fails the run.
#include <gtest/gtest.h>

#include <random>

#include "4-translation/phrase/index_error.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/synthesis/target_sentence.h"

namespace {

// GetText hands out six values through its references; only the text goes on, because the model
// keeps nothing else of a variant.
std::string TextOf(const CVar& variant) {
  std::string text, source, classes, notes;
  int score = 0, value = 0;
  variant.GetText(text, score, value, source, classes, notes);
  return text;
}

class RandomEdits : public ::testing::TestWithParam<unsigned> {
 protected:
  // Both ends are inclusive, so Pick(-1, size) can fall just before the first index or just past
  // the last, which is how the tests reach the out-of-range branches.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // The running number keeps words distinct within a test, so a phrase or variant that lands in
  // the wrong place cannot match the model by chance.
  std::string Word() { return "w" + std::to_string(serial_++); }

  std::mt19937 random_{GetParam()};
  int serial_ = 0;
};

TEST_P(RandomEdits, PhraseArrayMatchesItsModel) {
  CPhraseArray phrases;
  std::vector<std::string> model;
  for (int step = 0; step < 3000; ++step) {
    const int size = phrases.GetSize();
    switch (Pick(0, 6)) {
      case 0: {
        const std::string id = Word();
        phrases.AddPhrase().SetCode(0, id);
        model.push_back(id);
        ASSERT_EQ(phrases.current, size);
        break;
      }
      case 1: {
        const int p = Pick(-1, size + 1);
        const int current = phrases.current;
        // An index equal to size is valid and appends; one outside 0 to size must change nothing
        // and throw nothing. After a valid insert, current is expected on the last index of the
        // grown array, not on p: with 5 phrases, an insert at 2 leaves it at 5.
        phrases.InsertPhrase(p);
        if (p >= 0 && p <= size) {
          const std::string id = Word();
          phrases.GetAt(p).SetCode(0, id);
          model.insert(model.begin() + p, id);
          ASSERT_EQ(phrases.current, size);
        } else {
          ASSERT_EQ(phrases.current, current);
        }
        break;
      }
      case 2: {
        const int from = Pick(-1, size), to = Pick(-1, size);
        if (from >= 0 && from < size && to >= 0 && to < size) {
          // The target is an index counted after the phrase has been taken out: moving 1 to 3 in
          // a, b, c, d gives a, c, d, b.
          phrases.MovePhrase(from, to);
          const std::string moved = model[from];
          model.erase(model.begin() + from);
          model.insert(model.begin() + to, moved);
        } else {
          ASSERT_THROW(phrases.MovePhrase(from, to), PhraseIndexError);
        }
        break;
      }
      case 3: {
        const int i = Pick(-1, size);
        if (i >= 0 && i < size) {
          phrases.DeletePhrase(i);
          model.erase(model.begin() + i);
        } else {
          ASSERT_THROW(phrases.DeletePhrase(i), PhraseIndexError);
        }
        break;
      }
      case 4:
        if (size > 0) {
          // The model holds no variants, so this case only shows that variant edits, some with
          // indexes out of range, leave the codes and the number of phrases alone.
          CPhrase& phrase = phrases.GetAt(Pick(0, size - 1));
          phrase.AddVariant(Word(), Pick(0, 100), 0, "", "");
          phrase.MakeVariantFirst(Pick(0, phrase.GetItemCount()));
          phrase.DeleteItems(Pick(-1, phrase.GetItemCount()), Pick(-1, 2));
        }
        break;
      case 5:
        if (Pick(0, 20) == 0) {
          phrases.DeleteAll();
          model.clear();
        }
        break;
      default:
        if (size > 0) {
          const int i = Pick(0, size - 1);
          phrases.GetAt(i).Clear();
          ASSERT_EQ(phrases.GetAt(i).GetItemCount(), 0);
          // Setting the code again keeps the model right whether or not Clear drops it.
          phrases.GetAt(i).SetCode(0, model[i]);
        }
        break;
    }
    ASSERT_EQ(phrases.GetSize(), static_cast<int>(model.size()));
    for (int i = 0; i < phrases.GetSize(); ++i) ASSERT_EQ(phrases.GetAt(i).GetCode(0), model[i]) << step;
  }
}

TEST_P(RandomEdits, TargetSentenceMatchesItsModel) {
  CPhrArr sentence;
  std::vector<std::vector<std::string>> model;
  // Lists pointers to the words of each phrase's first variant. The sentence owns those words, so
  // an edit that deletes one must also take its pointer off the list, or the reading loop at the
  // end of the step meets freed memory.
  auto fillWords = [&] {
    sentence.words.clear();
    for (int i = 0; i < sentence.GetSize(); ++i) {
      if (sentence.GetAt(i).GetSize() == 0) continue;
      CVar& chosen = sentence.GetAt(i).GetAt(0);
      for (int w = 0; w < chosen.GetSize(); ++w) sentence.words.push_back(&chosen.GetAt(w));
    }
  };
  for (int step = 0; step < 3000; ++step) {
    if (Pick(0, 3) == 0) fillWords();
    const int size = sentence.GetSize();
    const int i = Pick(-1, size);
    const bool phraseOk = i >= 0 && i < size;
    const int variants = phraseOk ? static_cast<int>(model[i].size()) : 0;
    const int v = Pick(-1, variants + 1);
    const bool variantOk = phraseOk && v >= 0 && v < variants;
    switch (Pick(0, 9)) {
      case 0: {
        sentence.AddPhrase(CFeatureSet());
        model.emplace_back();
        for (int n = Pick(0, 4); n > 0; --n) {
          const std::string word = Word();
          sentence.AddVariant("x", word, Pick(1, 1000), 0, "", "", {});
          model.back().push_back(word);
        }
        break;
      }
      case 1:
        sentence.ChooseVariant(v, i, Pick(0, 1));
        // Choosing swaps two variants and shifts none: picking 2 in a, b, c gives c, b, a. Index 0
        // or one out of range changes nothing.
        if (phraseOk && v >= 1 && v < variants) std::swap(model[i][v], model[i][0]);
        break;
      case 2: {
        const int j = Pick(-1, size);
        if (phraseOk && j >= 0 && j < size) {
          sentence.MovePhrase(i, j);
          auto moved = model[i];
          model.erase(model.begin() + i);
          model.insert(model.begin() + j, moved);
        } else {
          ASSERT_THROW(sentence.MovePhrase(i, j), PhraseIndexError);
        }
        break;
      }
      case 3:
        if (phraseOk) {
          sentence.DeletePhrase(i);
          model.erase(model.begin() + i);
        } else {
          ASSERT_THROW(sentence.DeletePhrase(i), PhraseIndexError);
        }
        break;
      case 4: {
        const std::string word = Word();
        sentence.ReplaceVariant(v, i, "x", word, 5, 0, "", "", {});
        if (variantOk) model[i][v] = word;
        break;
      }
      case 5: {
        const std::string word = Word();
        sentence.PrependVariant(v, i, "x", word, 5, 0, "", "", {});
        // The number of variants stays the same: a, b, c becomes new, a, b. Here v only decides
        // whether the call takes effect, not where the word goes.
        if (variantOk) {
          model[i].pop_back();
          model[i].insert(model[i].begin(), word);
        }
        break;
      }
      case 6:
        sentence.ChooseEmptyVariant(i);
        if (phraseOk) {
          // A blank variant already there is swapped to the front, so a, b, blank becomes blank,
          // b, a. Otherwise one is inserted, even into a phrase that had no variants.
          auto& texts = model[i];
          auto blank = std::find(texts.begin(), texts.end(), "");
          if (blank != texts.end()) {
            std::iter_swap(blank, texts.begin());
          } else {
            texts.insert(texts.begin(), "");
          }
        }
        break;
      case 7: {
        const std::string word = Word();
        sentence.AppendToVariant(v, i, word);
        // A space parts the words, except after an empty text, which takes the word alone.
        if (variantOk) model[i][v] += (model[i][v].empty() ? "" : " ") + word;
        break;
      }
      case 8: {
        const std::string word = Word();
        sentence.SetPhraseText(i, word, 0);
        if (phraseOk && variants > 0) model[i][0] = word;
        break;
      }
      default:
        if (Pick(0, 30) == 0) {
          sentence.DeleteAll();
          model.clear();
        }
        break;
    }
    // Reading every listed word touches freed memory if the list is stale.
    for (const CWrd* word : sentence.words) ASSERT_FALSE(word->baseText.empty());
    ASSERT_EQ(sentence.GetSize(), static_cast<int>(model.size()));
    for (int p = 0; p < sentence.GetSize(); ++p) {
      const CPhr& phrase = sentence.GetAt(p);
      ASSERT_EQ(phrase.GetSize(), static_cast<int>(model[p].size())) << step;
      for (int k = 0; k < phrase.GetSize(); ++k) ASSERT_EQ(TextOf(phrase.GetAt(k)), model[p][k]) << step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Values(1u, 7u, 42u, 2024u));

}  // namespace
