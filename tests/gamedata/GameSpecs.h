/*
 * Unit derives a unit's values from its record number, and SmallGame joins eight such units with
 * fixed game-wide values into the spec that fixtures::BuildGame turns into file bytes. Because
 * Unit is deterministic, a test can call it again with the same record and name to learn what the
 * reader must return.
 */
#pragma once
// Small saved-game fixtures shared by the reading and writing tests.
#include <string>

#include "fixtures/Builder.h"

namespace gamedatatest {

inline fixtures::UnitSpec Unit(int record, const std::string& name) {
  fixtures::UnitSpec u;
  u.record = record;
  u.name = name;
  // Record 5, for example, gets column 15, row 25 and experience 105, so a value taken from a
  // neighbouring record shows up.
  u.column = static_cast<std::uint16_t>(10 + record);
  u.row = static_cast<std::uint16_t>(20 + record);
  u.typeIndex = static_cast<std::uint16_t>(record % 7);
  u.experience = static_cast<std::uint16_t>(100 + record);
  u.kills = static_cast<std::uint16_t>(record % 5);
  u.magicItem = static_cast<std::uint8_t>(record % 28);
  u.morale = 80;
  u.dead = 1;
  u.wounds = 2;
  u.status = 2;
  u.moved = static_cast<std::uint8_t>(record % 2);
  return u;
}

// A game with a few units on each side and every game-wide value distinct.
inline fixtures::GameSpec SmallGame(bool campaign = true) {
  fixtures::GameSpec g;
  g.title = "Siege of Qarn Hollow";
  g.campaign = campaign;
  g.currentTurn = 7;
  g.turnLimit = 25;
  g.slotsP1 = 6;
  g.slotsP2 = 5;
  g.regularP1 = 3;
  g.heroP1 = 2;
  g.regularP2 = 2;
  g.heroP2 = 1;
  g.goldP1 = 4321;
  g.goldP2 = -17;
  for (std::size_t i = 0; i < g.researchGrades.size(); ++i)
    g.researchGrades[i] = static_cast<std::uint8_t>(i % 10);
  for (std::size_t i = 0; i < g.advantages.size(); ++i)
    g.advantages[i] = static_cast<std::uint8_t>(i % 3 == 0);
  for (std::size_t i = 0; i < g.funding.size(); ++i)
    g.funding[i] = static_cast<std::int32_t>(i * 25);
  g.difficultyLevel = 1;
  g.difficultyGold = 4;
  // Even records belong to player 1, odd ones to player 2. Record 8, slot 4 of player 1, is left
  // out to give a gap inside the six slots.
  g.units = {Unit(0, "Brennic Guard"), Unit(2, "Tallow Pikes"), Unit(4, "Moor Runners"),
             Unit(6, "Lord Aske"),     Unit(10, "Free Blades"), Unit(1, "Grey Host"),
             Unit(3, "Ash Crawlers"),  Unit(5, "Vurm's Eye")};
  return g;
}

}  // namespace gamedatatest
