/*
 * Looks the analysis setting up in the engine profile anew on every call.
 */
#include "4-translation/engine/analysis_setting.h"

#include "4-translation/engine/engine_profile.h"

int AnalysisInfoSetting() { return EngineProfileInt("TOOLS", "INFO", kInfoDefault); }

bool SentenceAnalysisOn() { return AnalysisInfoSetting() != kInfoAnalysisOff; }
