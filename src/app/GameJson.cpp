/*
 * Turns a loaded save into one JSON text whose keys keep the order in which they are added.
 * GameJson first gathers the game-wide fields in a map by name; the characters and research
 * sections then take their entries out of it, and what is left becomes the game section, so that
 * section has to be filled after the other two. The units follow from the rosters, one object per
 * roster entry. Field values pass through FieldValue, which picks the JSON form by the field's
 * Show.
 */
#include "app/GameJson.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/ScriptOutput.h"
#include "gamedata/GameFields.h"
#include "gamedata/NameField.h"
#include "gamedata/NameTables.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Both forms read from the same size bytes, so the caller must have checked that the whole field
// lies inside the file's data.
ordered_json TextValue(const std::uint8_t* bytes, std::size_t size) {
  ordered_json value = ordered_json::object();
  value["text"] = Utf8FromCp437(gamedata::NameFieldToStr(bytes, size));
  value["bytes"] = gamedata::HexBytes(bytes, size);
  return value;
}

// A field's value: a text as both forms, bytes in hexadecimal, anything
// else as its number (a difficulty as shown, -2 to 2).
ordered_json FieldValue(const gamedata::TField& field, const std::uint8_t* bytes) {
  switch (field.Show) {
    case gamedata::TFieldShow::Text: return TextValue(bytes, field.Size);
    case gamedata::TFieldShow::Bytes: return gamedata::HexBytes(bytes, field.Size);
    // FieldNumber's result is dereferenced without a test: a new kind of field that has no number
    // needs a case of its own above.
    default: return *gamedata::FieldNumber(field, bytes);
  }
}

// An empty name becomes null, so a reader can tell a number without a name from a real name.
ordered_json NameOrNull(const std::string& name) {
  return name.empty() ? ordered_json(nullptr) : ordered_json(Utf8FromCp437(name));
}

const char* CategoryName(gamedata::TUnitCategory category) {
  switch (category) {
    case gamedata::TUnitCategory::Hero: return "hero";
    case gamedata::TUnitCategory::Volunteer: return "volunteer";
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case gamedata::TUnitCategory::Regular: break;
  }
  return "regular";
}

// Needs a player below kPlayerCount and a rosterIndex inside that player's roster; neither is
// checked here.
ordered_json Unit(const gamedata::TSavedGame& game, int player, std::size_t rosterIndex) {
  const std::size_t offset = game.RosterSlots[player][rosterIndex];
  // A roster slot holds a byte offset into the unit table: an offset of seven record sizes gives
  // record 7.
  const std::size_t record = offset / gamedata::kUnitRecordSize;
  const std::uint8_t* bytes = game.File.Bytes.data() + gamedata::UnitRecordPos(game, record);
  const std::vector<gamedata::TField>& described = gamedata::UnitRecordFields();
  // The names are the description's, each once: appended without a look-up.
  ordered_json fields = ordered_json::object();
  // The object type of ordered_json is a vector of pairs, so members can be appended directly; its
  // subscript would search the earlier members for each new name.
  auto& members = fields.get_ref<ordered_json::object_t&>();
  members.reserve(described.size());
  // Picked up while the fields are walked, to be shown again with their names below; they stay 0
  // if the description has no field of that kind.
  std::int64_t type = 0, item = 0;
  for (const gamedata::TField& field : described) {
    members.emplace_back(std::string(field.Name), FieldValue(field, bytes + field.Pos));
    if (field.Show == gamedata::TFieldShow::Type) type = *gamedata::FieldNumber(field, bytes + field.Pos);
    if (field.Show == gamedata::TFieldShow::MagicItem) item = *gamedata::FieldNumber(field, bytes + field.Pos);
  }
  // A negative number turns into a very large one here, so the single comparison with the table's
  // size below rejects it too: -1 gives 4294967295 and the name null.
  const auto itemIndex = static_cast<unsigned>(item);
  ordered_json unit = ordered_json::object();
  // Two neighbouring records share a slot: records 6 and 7 both give slot 3.
  unit["slot"] = record / 2;
  unit["record"] = record;
  unit["category"] = CategoryName(gamedata::UnitCategory(game, player, rosterIndex));
  unit["fields"] = std::move(fields);
  // This reference must not be used once unit gets another key: members live in a vector, and
  // adding "item" may move them. The same holds for layout in GameJson.
  ordered_json& typeValue = unit["type"];
  typeValue["number"] = type;
  typeValue["name"] = NameOrNull(gamedata::EquipmentTypeName(static_cast<unsigned>(type)));
  ordered_json& itemValue = unit["item"];
  itemValue["number"] = item;
  itemValue["name"] = itemIndex < gamedata::MagicItemNames.size() ? ordered_json(gamedata::MagicItemNames[itemIndex])
                                                                  : ordered_json(nullptr);
  return unit;
}

}  // namespace

std::string GameJson(const std::string& fullPath, const gamedata::TSavedGame& game) {
  const std::vector<std::uint8_t>& bytes = game.File.Bytes;
  // The game-wide fields by name; the characters' and the funding's are
  // taken out of this map into their own sections below.
  std::map<std::string, ordered_json, std::less<>> wide;
  // The map sorts by name, so the description's order is kept here for the game section.
  std::vector<std::string> order;
  for (const gamedata::TField& field : gamedata::GameWideFields(game, bytes.size())) {
    // Skips a field that does not fit in the file. Comparing with the rest avoids a sum that could
    // wrap: in 100 bytes, a field of 4 at position 98 fails because 4 > 2, and one at 120 fails
    // the first test before the subtraction could go below zero.
    if (field.Pos > bytes.size() || field.Size > bytes.size() - field.Pos) continue;
    order.emplace_back(field.Name);
    wide[order.back()] = FieldValue(field, bytes.data() + field.Pos);
  }
  // Removes the entry it returns, which keeps it out of the game section; a name that was skipped
  // or is unknown gives null, so the key still appears.
  const auto take = [&](const std::string& name) {
    const auto at = wide.find(name);
    if (at == wide.end()) return ordered_json(nullptr);
    ordered_json value = std::move(at->second);
    wide.erase(at);
    return value;
  };

  ordered_json characters = ordered_json::array();
  for (int p = 0; p < gamedata::kPlayerCount; ++p) {
    // Must match the names in the field description letter for letter, "Player 1" for p = 0. After
    // a mismatch the value here is null and the field turns up in the game section instead.
    const std::string player = "Player " + std::to_string(p + 1);
    ordered_json advantages = ordered_json::object();
    for (std::string_view label : gamedata::AdvantageNames)
      advantages[std::string(label)] = take(player + " advantage " + std::string(label));
    ordered_json& character = characters.emplace_back(ordered_json::object());
    character["player"] = p + 1;
    character["name"] = take(player + " character name");
    character["advantages"] = std::move(advantages);
  }
  ordered_json research = ordered_json::object();
  for (std::string_view row : gamedata::ResearchRowLabels) {
    const std::string unitClass = gamedata::LabelText(row);
    ordered_json categories = ordered_json::object();
    for (std::string_view column : gamedata::ResearchColumnNames)
      categories[std::string(column)] = take("Research funding " + unitClass + "/" + std::string(column));
    research[unitClass] = std::move(categories);
  }
  ordered_json gameWide = ordered_json::object();
  // Names already taken are no longer in the map and are passed over.
  for (const std::string& name : order)
    if (const auto at = wide.find(name); at != wide.end()) gameWide[name] = std::move(at->second);
  gameWide["Turn limit"] = game.TurnLimit;

  ordered_json players = ordered_json::array();
  for (int p = 0; p < gamedata::kPlayerCount; ++p) {
    ordered_json units = ordered_json::array();
    for (std::size_t i = 0; i < game.Rosters[p].size(); ++i) units.push_back(Unit(game, p, i));
    ordered_json& playerValue = players.emplace_back(ordered_json::object());
    playerValue["player"] = p + 1;
    playerValue["units"] = std::move(units);
  }

  ordered_json document = ordered_json::object();
  document["file"] = fullPath;
  document["size"] = bytes.size();
  ordered_json& layout = document["layout"];
  layout["unitTable"] = game.UnitTablePos;
  layout["turnBlock"] = game.TurnBlockPos;
  layout["goldBlock"] = game.GoldBlockPos;
  layout["characterBlock"] = game.CharacterBlockPos;
  layout["expectedEnd"] = game.ExpectedEnd;
  document["campaign"] = game.IsCampaign;
  document["game"] = std::move(gameWide);
  document["characters"] = std::move(characters);
  document["research"] = std::move(research);
  document["players"] = std::move(players);
  // The replace handler matters for the path: with the library's default one, dump throws on a
  // string that is not valid UTF-8.
  return document.dump(2, ' ', true, ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace app
