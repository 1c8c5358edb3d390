#pragma once

#include <map>
#include <string>

#include "6-cli/starter/czech_loan_words.h"
#include "6-cli/starter/romance_forms.h"

// French, Spanish and Italian verbs made of an undoing or repeating prefix
// and a verb the dictionary translates, where no source translates the
// prefixed verb itself. All text UTF-8.

// The Czech sense of such a verb: an undoing prefix ("des-", "dé-", "dés-",
// "dis-") puts "od-", "de-" or "roz-" in place of the prefix of the base
// verb's Czech ("desconectar": "připojit", "odpojit"; "desactivar":
// "aktivovat", "deaktivovat"), taken only where Czech knows the verb; a
// repeating one ("re-", "ré-", "ri-") says "znovu" before the base verb's
// Czech ("reinstalar": "znovu instalovat"). Empty when the verb has no such
// prefix, its base no sense in `verbSenses` (infinitive to Czech
// infinitive) or no Czech verb is known.
std::string CzechOfPrefixedRomanceVerb(RomanceLanguage language, const std::string& verb,
                                       const std::map<std::string, std::string>& verbSenses,
                                       const CzechWordCheck& knows);
