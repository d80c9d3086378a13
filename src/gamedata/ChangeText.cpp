// The text of a change, made from the two images its list was made from.
#include <optional>

#include "gamedata/ChangeContext.h"
#include "gamedata/GameChanges.h"

namespace gamedata {

namespace {

// Pos is already a position in the first game's file, for game-wide and unit fields alike, so no
// lookup is needed.
const std::uint8_t* OldBytes(const TFieldChange& c) { return c.Context->From.Bytes->data() + c.Pos; }

// The second file may hold the same field elsewhere, so its position is worked out anew: a
// game-wide field (Record below 0) through ToPos by field number, a unit field from its record's
// start in the second game plus the field's offset within the record.
const std::uint8_t* NewBytes(const TFieldChange& c) {
  const TChangeContext& context = *c.Context;
  const std::uint64_t pos =
      c.Record < 0 ? context.ToPos[c.Description->Id]
                   : UnitRecordPos(*context.To.Game, static_cast<std::size_t>(c.Record)) + c.Description->Pos;
  return context.To.Bytes->data() + pos;
}

struct TShown {
  std::string Field;
  std::string Old;
  std::string New;
};

TShown Shown(const TFieldChange& c) {
  const TField& field = *c.Description;
  const std::uint8_t* a = OldBytes(c);
  const std::uint8_t* b = NewBytes(c);
  TShown s{std::string(field.Name), FieldText(field, a, c.Context->TypeNames),
           FieldText(field, b, c.Context->TypeNames)};
  // Two different byte runs can give the same text, which would read as no change. A text field is
  // narrowed to the span from its first to its last differing byte: with 8 bytes differing at 5
  // and 6, first stops at 5 and last at 7, so two bytes are shown. The loops have no bound of
  // their own and rely on a differing byte inside the field. Other kinds show all their bytes.
  if (s.Old == s.New) {
    // Only bytes the value does not show differ: show those.
    std::size_t first = 0;
    std::size_t last = field.Size;
    if (field.Show == TFieldShow::Text) {
      s.Field += " (bytes behind its end)";
      while (a[first] == b[first]) ++first;
      while (a[last - 1] == b[last - 1]) --last;
    }
    s.Old = HexBytes(a + first, last - first);
    s.New = HexBytes(b + first, last - first);
  }
  return s;
}

}  // namespace

std::string ChangeWhere(const TFieldChange& change) {
  if (change.Record < 0) return "Game";
  const auto record = static_cast<std::size_t>(change.Record);
  std::string where = "Player " + std::to_string(change.Player + 1);
  // The division puts each run of kPlayerCount consecutive records in one slot: records 0 to
  // kPlayerCount - 1 all give slot 1.
  if (change.RosterIndex < 0) return where + ", slot " + std::to_string(record / kPlayerCount + 1);
  const TChangeContext& context = *change.Context;
  // RosterIndex counts in the roster of the game chosen here, so both must come from the same one.
  const TSavedGame& game = context.NamedByTo[record] ? *context.To.Game : *context.From.Game;
  return where + ", unit " + std::to_string(change.RosterIndex + 1) + " \"" +
         game.Rosters[static_cast<std::size_t>(change.Player)][static_cast<std::size_t>(change.RosterIndex)] + "\"";
}

std::string ChangeField(const TFieldChange& change) { return Shown(change).Field; }

// "600 is outside 0 to 599" for each shown number outside the field's range.
std::string ChangeNote(const TFieldChange& change) {
  const TField& field = *change.Description;
  if (!field.HasRange) return {};
  std::vector<std::string> outside;
  // Old before new, so the two-number text keeps that order: "700 and 600 are outside 0 to 599". A
  // field without a number adds nothing.
  for (const std::uint8_t* bytes : {OldBytes(change), NewBytes(change)}) {
    const std::optional<std::int64_t> n = FieldNumber(field, bytes);
    if (n && (*n < field.Min || *n > field.Max)) outside.push_back(std::to_string(*n));
  }
  if (outside.empty()) return {};
  const std::string range = " outside " + std::to_string(field.Min) + " to " + std::to_string(field.Max);
  if (outside.size() == 1) return outside[0] + " is" + range;
  return outside[0] + " and " + outside[1] + " are" + range;
}

std::string ChangeText(const TFieldChange& change) {
  const TShown s = Shown(change);
  std::string text = s.Field + ' ' + s.Old + ' ' + kChangeArrow + ' ' + s.New;
  if (const std::string note = ChangeNote(change); !note.empty()) text += " (" + note + ')';
  return text;
}

std::string ChangeLine(const TFieldChange& change) { return ChangeWhere(change) + ": " + ChangeText(change); }

}  // namespace gamedata
