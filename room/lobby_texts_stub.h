// The lobby text table of the room screens (text id -> text object), until the room screens are
// built (docs/stubs.md).
#pragma once

struct STextObject;

// The lobby text of the id; null for an id the table does not hold.
STextObject* Room_GetLobbyText(int textId);
