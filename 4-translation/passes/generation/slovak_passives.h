#pragma once

class CPhraseArray;

// An English participle whose form is also its past ("read", "sent", "set")
// comes out of the Slovak dictionary as the active past ("je čítal"); after
// a form of "byť" it is the passive participle, agreeing as the past did
// ("je čítaný", "bola poslaná"). 1 when it made one.
int MakeSlovakPassiveParticiples(CPhraseArray& phrases);
