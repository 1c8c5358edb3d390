#pragma once

class CTrnDoc;
class CTrnEdit;

inline constexpr int ID_SPEAK = 32810;

// The pane that holds the foreign-language text: the source pane, or the
// target pane when the user chose the direction from Czech or Slovak.
CTrnEdit* ForeignTextEditor(CTrnDoc& document);
// The speak command is offered while that pane has a selection.
bool CanSpeakSelection(CTrnDoc& document);

// Reads the foreign pane's selection aloud: a voice of the language in the
// MIXED and BORN modes (in MIXED the agent reads on where it stops), the
// agent otherwise and when no voice opens. False when the voice opened but
// there was nothing to read, which ends the command there.
bool SpeakSelection(CTrnDoc& document);
