// The look of the voices' subtitle bubbles (match/state/character_voice_list.h keeps them): a
// speech-bubble text box beside the list's anchor that fades in, stays for the bubble's time and
// fades out, and takes the stacked look as newer bubbles push it aside. The start-up installs
// the maker for every list.
#pragma once

#include <memory>
#include <string>

#include "match/presentation/voice_bubble_view.h"

class CQZAAnimatedTextBox;
struct SVoiceBubble;

std::unique_ptr<IVoiceBubbleView> Gui_MakeVoiceBubbleView(int style, int x, int y, const std::string& text,
                                                          float displayTimeMs);
// The text box of a bubble the maker made; null for another view or none.
CQZAAnimatedTextBox* Gui_GetVoiceBubbleBox(const SVoiceBubble& bubble);
