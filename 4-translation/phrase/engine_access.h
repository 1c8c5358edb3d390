#pragma once

// What the phrase model needs of the engine object. The engine defines these
// with itself (4-translation/engine/); the phrase model keeps every call to them in the
// engine-level functions, so the structures themselves link without it.

class CTrnEngine;
class CPhraseArray;
class CPhrArr;

// The engine's phrase array and target structure; the engine pointer is
// never null here.
CPhraseArray& EnginePhraseArray(CTrnEngine* engine);
CPhrArr& EngineTargetSentence(CTrnEngine* engine);
