// The builders of the unit table's rows: the playable characters, then the neutral and boss
// units. Db_BuildUnitTable runs them in this order.
#pragma once

// Inserts the 66 playable rows (base roster, board characters and their playable versions, later
// characters, alternate versions and special records), each with its sprite name lists.
void Db_BuildPlayableUnits();

// Inserts the 18 neutral and boss records (the battle-value variants of the seagull, chicken,
// robo ball and bombo, the seagull boss, the four co-op bosses and the co-op Big Bombo).
void Db_BuildNeutralAndBossUnits();
