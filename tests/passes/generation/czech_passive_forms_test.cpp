#include "4-translation/passes/generation/czech_passive_forms.h"

#include <gtest/gtest.h>

namespace {

// Words in code page 1250, as the engine holds them.
TEST(ShortPassiveFromInfinitive, RegularPatternsAndTheirConsonantChanges) {
  const struct {
    const char* infinitive;
    const char* participle;  // "" for no regular pattern
  } cases[] = {
      {"implementovat", "implementov\xE1n"},
      {"zavolat", "zavol\xE1n"},
      {"nahr\xE1t", "nahr\xE1n"},  // nahrát -> nahrán
      {"zapnout", "zapnut"},
      {"p\xF8\x65sunout", "p\xF8\x65sunut"},  // přesunout -> přesunut
      {"naleznout", "nalezen"},
      {"vid\xECt", "vid\xECn"},  // vidět -> viděn
      {"povolit", "povolen"},
      {"nastavit", "nastaven"},
      {"vytvo\xF8it", "vytvo\xF8\x65n"},  // vytvořit -> vytvořen
      {"vr\xE1tit", "vr\xE1\x63\x65n"},   // vrátit -> vrácen
      {"pustit", "pu\x9At\xECn"},         // pustit -> puštěn
      {"nahradit", "nahrazen"},
      {"odstranit", "odstran\xECn"},  // odstranit -> odstraněn
      {"zobrazit", "zobrazen"},
      {"prosit", "pro\x9A\x65n"},      // prosit -> prošen
      {"naj\xEDt", "nalezen"},         // najít -> nalezen
      {"na\xE8\xEDst", "na\xE8ten"},   // načíst -> načten
      {"zav\xE9st", "zaveden"},        // zavést -> zaveden
      {"p\xF8ijmout", "p\xF8ijat"},    // přijmout -> přijat
      {"za\xE8\xEDt", "za\xE8\x61t"},  // začít -> začat
      // "-hnout" and "-knout" change the stem's consonant; the others of
      // their kind keep it.
      {"st\xE1hnout", "sta\x9E\x65n"},      // stáhnout -> stažen
      {"vyt\xE1hnout", "vyta\x9E\x65n"},    // vytáhnout -> vytažen
      {"dos\xE1hnout", "dosa\x9E\x65n"},    // dosáhnout -> dosažen
      {"tisknout", "ti\x9At\xECn"},          // tisknout -> tištěn
      {"vytisknout", "vyti\x9At\xECn"},      // vytisknout -> vytištěn
      {"stisknout", "stisknut"},
      {"zamknout", "zam\xE8\x65n"},          // zamknout -> zamčen
      {"odemknout", "odem\xE8\x65n"},        // odemknout -> odemčen
      {"kliknout", "kliknut"},
      {"rozhodnout", "rozhodnut"},
      {"ohnout", "ohnut"},
      {"zhasnout", "zhasnut"},
      {"pou\x9E\xEDt", "pou\x9Eit"},          // použít -> použit
      {"otev\xF8\xEDt", "otev\xF8\x65n"},    // otevřít -> otevřen
      {"uzav\xF8\xEDt", "uzav\xF8\x65n"},    // uzavřít -> uzavřen
      // No regular pattern: the caller keeps its word.
      {"pomoci", ""},
      {"um\xF8\xEDt", ""},  // umřít
      {"d\xEDt", ""},       // too short to judge
      {"rozum\xECt", ""},   // rozumět: no passive
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortPassiveFromInfinitive(c.infinitive), c.participle) << c.infinitive;
}

}  // namespace
