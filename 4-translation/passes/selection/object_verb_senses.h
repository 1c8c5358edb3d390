#pragma once

class SelectionRun;

// English verbs whose Czech verb changes with a direct object: "run the
// program" starts it (spustit) where "the program runs" goes (běžet), and a
// sentence that opens with an adjective-or-verb before an article is an
// instruction ("Open the file": otevřít, not otevřený). English to Czech or
// Slovak only; the chosen variant goes first and the run is marked changed.
void ChooseObjectVerbSenses(SelectionRun& run);
