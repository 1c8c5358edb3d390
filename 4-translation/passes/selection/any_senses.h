#pragma once

class SelectionRun;

// English "any" before a noun or an adjective takes its Czech sense from its
// clause: under a negated verb "žádný" (Czech negates twice: "nemám žádné
// soubory"), in a condition or a question "nějaký" ("pokud nastanou nějaké
// chyby"), elsewhere "jakýkoli" ("any user": jakýkoli uživatel). English
// to Czech only; the chosen variant goes first and the run is marked changed.
void ChooseSensesOfAny(SelectionRun& run);
