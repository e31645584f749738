// The official field list: the 49 fields a match can be played on, built once at start-up from
// the rows of official_field_table.h. An entry's index in g_FieldList is its field number.
#pragma once

#include <vector>

#include "board/field_info.h"

// Appends the 49 official entries to `list` (normally g_FieldList, empty). Needs the field name
// table, the fonts, the archive mounts and the blend pixel shader loaded first. An entry whose
// field file fails keeps its loadError and is appended all the same.
void Board_BuildOfficialFieldList(std::vector<SFieldInfo>& list);
// Sets the layer parameters of official entry n that differ from a default layer.
void Board_ApplyOfficialLayerParameters(SFieldInfo& entry, int n);
// Builds the list into g_FieldList, releasing the graphics of the entries it held before.
void Board_CreateFieldList();
// Releases every entry's graphics and empties g_FieldList.
void Board_ReleaseFieldList();
