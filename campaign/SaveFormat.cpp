/*
 * Converts the game's save records to typed object graphs and back, and passes those graphs
 * through the NRBF writer and reader. One table per record drives everything: MakeLayout turns it
 * into a class layout, ToObject into values, and FromObject uses it to fill a record again. Values
 * are matched by position, so layout and conversion must use the same table in the same order. The
 * constructor builds the layouts once. Reading then runs from bytes through RootOf, which checks
 * the root's class, to FromObject, which fills a local record that is returned only if every
 * member was accepted.
 */
#include "campaign/SaveFormat.h"

#include <span>
#include <type_traits>
#include <variant>

#include "engine/nrbf/DotNetTypes.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace {

using engine::nrbf::DotNetTypes;
using engine::nrbf::LayoutPtr;
using engine::nrbf::MemberType;
using engine::nrbf::Null;
using engine::nrbf::Object;
using engine::nrbf::ObjectPtr;
using engine::nrbf::StringPtr;
using engine::nrbf::Value;
using GS = GameSaveSystem;

// Record fields are plain int while FromObject looks for std::int32_t in the graph, so the two
// must have the same size for numbers to survive the round trip.
static_assert(sizeof(int) == sizeof(std::int32_t));

// One record member: its name in the file and where it lives in the record.
template <class R>
struct Member {
  // Only the pointer is kept, so the text must outlive the table. String literals and the research
  // table supply it.
  const char* name;
  // UpgradeType: the saved game's research record of that type.
  std::variant<int R::*, bool R::*, float R::*, std::string R::*, UpgradeType, std::vector<int> R::*,
               std::vector<GS::ActorInfo> R::*, std::vector<std::string> R::*>
      field;
};

// The order here is both the member order of the layout and the order of the values, so moving or
// renaming an entry changes what is written and what is accepted.
const Member<GS::UpgradeInfo> kUpgradeMembers[] = {
    {"TimeSec", &GS::UpgradeInfo::TimeSec}, {"IsWait", &GS::UpgradeInfo::IsWait},
    {"Level", &GS::UpgradeInfo::Level},     {"IsComplete", &GS::UpgradeInfo::IsComplete},
    {"IsClose", &GS::UpgradeInfo::IsClose}, {"Money", &GS::UpgradeInfo::Money},
};

const Member<GS::ActorInfo> kActorMembers[] = {
    {"assetName", &GS::ActorInfo::assetName}, {"Level", &GS::ActorInfo::Level}, {"Exp", &GS::ActorInfo::Exp},
    {"HP", &GS::ActorInfo::HP},               {"x", &GS::ActorInfo::x},         {"z", &GS::ActorInfo::z},
};

const Member<GS::SaveList> kSaveListMembers[] = {
    {"names", &GS::SaveList::names},
};

// The scalar members, then one per research record in the table's order, then the actors.
const std::vector<Member<GS::SaveData>>& SaveDataMembers() {
  // Built on the first call and then shared by the layout, the writing and the reading of
  // SaveData, which keeps all three in the same order.
  static const std::vector<Member<GS::SaveData>> members = [] {
    std::vector<Member<GS::SaveData>> m = {
        {"Version", &GS::SaveData::Version},
        {"Kill", &GS::SaveData::Kill},
        {"Energy", &GS::SaveData::Energy},
        {"Metal", &GS::SaveData::Metal},
        {"NuclearTimeSec", &GS::SaveData::NuclearTimeSec},
        {"NuclearDelay", &GS::SaveData::NuclearDelay},
        {"spawnTime", &GS::SaveData::spawnTime},
        {"currSpawnTime", &GS::SaveData::currSpawnTime},
        {"stage", &GS::SaveData::stage},
        {"currStage", &GS::SaveData::currStage},
        {"bossStage", &GS::SaveData::bossStage},
        {"isBreakTime", &GS::SaveData::isBreakTime},
        {"timer", &GS::SaveData::timer},
        {"zombieCount", &GS::SaveData::zombieCount},
        {"deleteCount", &GS::SaveData::deleteCount},
        {"breakCount", &GS::SaveData::breakCount},
        {"totalBreakCount", &GS::SaveData::totalBreakCount},
        {"zombieIndexs", &GS::SaveData::zombieIndexs},
    };
    // A research record is reached through Upgrade(type), not a member pointer, so its entry
    // carries the type. The 18 entries above take positions 0 to 17; with n research records they
    // take 18 to 17 + n, and actorInfos lands at 18 + n.
    for (const ResearchRecord& r : kResearchRecords) m.push_back({r.name, r.type});
    m.push_back({"actorInfos", &GS::SaveData::actorInfos});
    return m;
  }();
  return members;
}

// True when the table alternative P is a pointer to a member of R whose type is F.
template <class P, class R, class F>
constexpr bool Is = std::is_same_v<P, F R::*>;

// Derives a class layout from a member table. The layouts in l that the table's members refer to
// must already exist, because their names are read here; the others may still be null.
template <class R>
LayoutPtr MakeLayout(const char* name, const std::string& library, std::span<const Member<R>> members,
                     const SaveFormat::Layouts& l) {
  auto layout = std::make_shared<engine::nrbf::ClassLayout>();
  layout->name = name;
  layout->library = library;
  for (const Member<R>& m : members) {
    MemberType type = std::visit(
        [&](auto p) {
          using P = decltype(p);
          // Chosen at compile time for each alternative of the variant. The last branch stands for
          // a list of strings, so a new alternative needs its own branch before it or it would be
          // declared as one.
          if constexpr (Is<P, R, int>) return MemberType::Int32();
          else if constexpr (Is<P, R, bool>) return MemberType::Boolean();
          else if constexpr (Is<P, R, float>) return MemberType::Single();
          else if constexpr (Is<P, R, std::string>) return MemberType::String();
          else if constexpr (std::is_same_v<P, UpgradeType>) return MemberType::Class(l.upgrade->name, library);
          else if constexpr (Is<P, R, std::vector<int>>) return MemberType::SystemClass(l.intList->name);
          else if constexpr (Is<P, R, std::vector<GS::ActorInfo>>) return MemberType::SystemClass(l.actorList->name);
          else return MemberType::SystemClass(l.stringList->name);
        },
        m.field);
    layout->members.push_back({m.name, std::move(type)});
  }
  return layout;
}

// --- records to graphs ------------------------------------------------------------------

template <class R>
ObjectPtr ToObject(const R& record, const LayoutPtr& layout, std::span<const Member<R>> members,
                   const SaveFormat::Layouts& l);

ObjectPtr ActorObject(const GS::ActorInfo& a, const SaveFormat::Layouts& l) {
  return ToObject<GS::ActorInfo>(a, l.actor, kActorMembers, l);
}

// One member's value in the graph.
void AddValue(std::vector<Value>& values, int v, const SaveFormat::Layouts&) { values.emplace_back(v); }
// Needs its own overload: without it a bool would be promoted to int and stored as an Int32, while
// the layout declares the member Boolean.
void AddValue(std::vector<Value>& values, bool v, const SaveFormat::Layouts&) { values.emplace_back(v); }
void AddValue(std::vector<Value>& values, float v, const SaveFormat::Layouts&) { values.emplace_back(v); }
void AddValue(std::vector<Value>& values, const std::string& v, const SaveFormat::Layouts&) {
  values.emplace_back(engine::nrbf::MakeString(v));
}
// A research record becomes a nested object, not values flattened into its parent, so it adds
// exactly one value like the other overloads.
void AddValue(std::vector<Value>& values, const GS::UpgradeInfo& v, const SaveFormat::Layouts& l) {
  values.emplace_back(ToObject<GS::UpgradeInfo>(v, l.upgrade, kUpgradeMembers, l));
}
void AddValue(std::vector<Value>& values, const std::vector<int>& v, const SaveFormat::Layouts& l) {
  std::vector<Value> items(v.begin(), v.end());
  values.emplace_back(DotNetTypes::MakeList(l.intList, std::move(items)));
}
void AddValue(std::vector<Value>& values, const std::vector<GS::ActorInfo>& v, const SaveFormat::Layouts& l) {
  std::vector<Value> items;
  items.reserve(v.size());
  for (const GS::ActorInfo& a : v) items.emplace_back(ActorObject(a, l));
  values.emplace_back(DotNetTypes::MakeList(l.actorList, std::move(items)));
}
void AddValue(std::vector<Value>& values, const std::vector<std::string>& v, const SaveFormat::Layouts& l) {
  std::vector<Value> items;
  items.reserve(v.size());
  for (const std::string& s : v) items.emplace_back(engine::nrbf::MakeString(s));
  values.emplace_back(DotNetTypes::MakeList(l.stringList, std::move(items)));
}

// Adds one value per table entry, in table order. The layout passed in must have been made from
// the same table, or values would sit under the wrong names.
template <class R>
ObjectPtr ToObject(const R& record, const LayoutPtr& layout, std::span<const Member<R>> members,
                   const SaveFormat::Layouts& l) {
  std::vector<Value> values;
  values.reserve(members.size());
  for (const Member<R>& m : members) {
    std::visit(
        [&](auto p) {
          using P = decltype(p);
          // The visitor is compiled for every alternative, even for records without Upgrade(), so
          // the inner test removes that call for them. A research entry in another record's table
          // would add no value and leave the object one short of its layout.
          if constexpr (std::is_same_v<P, UpgradeType>) {
            if constexpr (std::is_same_v<R, GS::SaveData>) AddValue(values, record.Upgrade(p), l);
          } else {
            AddValue(values, record.*p, l);
          }
        },
        m.field);
  }
  return engine::nrbf::MakeClass(layout, std::move(values));
}

// --- graphs to records ------------------------------------------------------------------

std::string TextOf(const Value& v) {
  // A null string, or a value that is no string at all, gives empty text, so string members never
  // make FromObject fail.
  const auto* s = std::get_if<StringPtr>(&v);
  return s && *s ? **s : std::string();
}

template <class R>
bool FromObject(const Object& o, R& record, std::span<const Member<R>> members, std::string& error);

// Where a member's value lives in the record.
template <class R, class F>
F& FieldOf(R& record, F R::*p) {
  return record.*p;
}
// Being no template, this overload is preferred for SaveData over the general one below.
inline GS::UpgradeInfo& FieldOf(GS::SaveData& record, UpgradeType type) { return record.Upgrade(type); }
template <class R>
GS::UpgradeInfo& FieldOf(R&, UpgradeType) {
  // Exists so that the visitor in FromObject compiles for records without Upgrade(). It would be
  // reached only if such a record's table held a research entry.
  static GS::UpgradeInfo unused;  // no other record has research members
  return unused;
}

// The items in use of a list member.
template <class W>
std::optional<DotNetTypes::ListItems> ItemsOf(const Value& v, const W& where, std::string& error) {
  // Unlike a null string, a null list is an error. The path comes as a callable so that its text
  // is built only on failure.
  const auto* list = std::get_if<ObjectPtr>(&v);
  if (!list || !*list) {
    error = where() + " is missing";
    return std::nullopt;
  }
  // Callers must stop at the returned count and not run to the end of the underlying array, which
  // may be longer than the list.
  auto items = DotNetTypes::Items(**list, error);
  if (!items) error = where() + ": " + error;
  return items;
}

template <class R>
bool FromObject(const Object& o, R& record, std::span<const Member<R>> members, std::string& error) {
  // Must come before the loop, which indexes the values by table position without checking.
  if (o.values.size() != members.size()) {
    error = o.layout->name + " does not have the expected members";
    return false;
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Value& v = o.values[i];
    // Gives paths such as "GameSaveSystem+SaveData.Kill" for messages.
    auto where = [&] { return o.layout->name + "." + members[i].name; };
    bool ok = std::visit(
        [&](auto p) {
          // FieldOf gives a reference for member pointers and research types alike, so the
          // branches below depend only on the field's own type.
          auto& out = FieldOf(record, p);
          using F = std::remove_cvref_t<decltype(out)>;
          if constexpr (std::is_same_v<F, int>) {
            const auto* x = std::get_if<std::int32_t>(&v);
            if (x) out = *x;
            return x != nullptr;
          } else if constexpr (std::is_same_v<F, bool>) {
            const auto* x = std::get_if<bool>(&v);
            if (x) out = *x;
            return x != nullptr;
          } else if constexpr (std::is_same_v<F, float>) {
            const auto* x = std::get_if<float>(&v);
            if (x) out = *x;
            return x != nullptr;
          } else if constexpr (std::is_same_v<F, std::string>) {
            out = TextOf(v);
            return true;
          } else if constexpr (std::is_same_v<F, GS::UpgradeInfo>) {
            const auto* x = std::get_if<ObjectPtr>(&v);
            if (!x || !*x) {
              error = where() + " is missing";
              return false;
            }
            // Fills the research record in place. A failure inside names the UpgradeInfo member,
            // not which research record held it.
            return FromObject<GS::UpgradeInfo>(**x, out, kUpgradeMembers, error);
          } else {
            auto items = ItemsOf(v, where, error);
            if (!items) return false;
            // Whatever the record held by default is replaced, not added to.
            out.clear();
            out.reserve(items->count);
            for (std::size_t at = 0; at < items->count; ++at) {
              const Value& item = (*items->items)[at];
              if constexpr (std::is_same_v<F, std::vector<int>>) {
                const auto* x = std::get_if<std::int32_t>(&item);
                // Returns without text, so the whole list member is reported as having the wrong
                // type, with no item number.
                if (!x) return false;
                out.push_back(*x);
              } else if constexpr (std::is_same_v<F, std::vector<GS::ActorInfo>>) {
                const auto* x = std::get_if<ObjectPtr>(&item);
                if (!x || !*x) {
                  error = where() + " item " + std::to_string(at) + " is missing";
                  return false;
                }
                // The actor is appended first and filled in place, so a failure leaves a partial
                // entry behind. ReadSaveData then drops the whole record.
                if (!FromObject<GS::ActorInfo>(**x, out.emplace_back(), kActorMembers, error)) return false;
              } else {
                out.push_back(TextOf(item));
              }
            }
            return true;
          }
        },
        members[i].field);
    if (!ok) {
      // Plain type mismatches arrive here without text, while a message set deeper down is kept.
      // This relies on the error being empty when the conversion starts.
      if (error.empty()) error = where() + " has the wrong type";
      return false;
    }
  }
  return true;
}

}  // namespace

SaveFormat::SaveFormat(std::string libraryName) : library(std::move(libraryName)) {
  using E = DotNetTypes::ListElement;
  layouts.intList = DotNetTypes::ListLayout(E::Int32());
  layouts.stringList = DotNetTypes::ListLayout(E::String());
  // Needs just the class name, so it can be made before the actor layout itself.
  layouts.actorList = DotNetTypes::ListLayout(E::Class(kActorInfo, library));
  layouts.boxedInt = DotNetTypes::BoxedInt32Layout();
  layouts.upgrade = MakeLayout<GS::UpgradeInfo>(kUpgradeInfo, library, kUpgradeMembers, layouts);
  layouts.actor = MakeLayout<GS::ActorInfo>(kActorInfo, library, kActorMembers, layouts);
  layouts.saveList = MakeLayout<GS::SaveList>(kSaveList, library, kSaveListMembers, layouts);
  // Takes names from the upgrade, intList and actorList layouts, so it must follow them, just as
  // saveList must follow stringList.
  layouts.saveData = MakeLayout<GS::SaveData>(kSaveData, library, SaveDataMembers(), layouts);
  // The schema receives the same pointers that layouts keeps, and RootOf depends on that when it
  // compares a root's layout by pointer.
  for (const LayoutPtr& l : {layouts.upgrade, layouts.actor, layouts.saveData, layouts.saveList, layouts.intList,
                             layouts.stringList, layouts.actorList, layouts.boxedInt})
    schema.Add(l);
}

ObjectPtr SaveFormat::Graph(const GameSaveSystem::SaveData& data) const {
  return ToObject<GS::SaveData>(data, layouts.saveData, SaveDataMembers(), layouts);
}

ObjectPtr SaveFormat::Graph(const GameSaveSystem::SaveList& list) const {
  return ToObject<GS::SaveList>(list, layouts.saveList, kSaveListMembers, layouts);
}

// The language file has no record of its own: its root is a boxed Int32 whose single value is the
// number, which ReadLanguage takes from position 0.
ObjectPtr SaveFormat::LanguageGraph(std::int32_t language) const {
  return engine::nrbf::MakeClass(layouts.boxedInt, {language});
}

std::optional<std::vector<std::uint8_t>> SaveFormat::Encode(const ObjectPtr& graph, std::string& error) const {
  return engine::nrbf::NrbfWriter::Write(graph, error);
}

// Shows that the bytes can be read under kLimits, but does not check the root's class or convert
// it to a record. A save list is thus tested under kLimits, although ReadSaveList uses
// kListLimits.
std::optional<std::vector<std::uint8_t>> SaveFormat::EncodeReadable(const ObjectPtr& graph, std::string& error) const {
  auto bytes = Encode(graph, error);
  if (!bytes) return std::nullopt;
  std::string readError;
  if (!Read(*bytes, readError)) {
    error = "the file would not load back (" + readError + ")";
    return std::nullopt;
  }
  return bytes;
}

ObjectPtr SaveFormat::Read(std::span<const std::uint8_t> bytes, std::string& error) const {
  return engine::nrbf::NrbfReader::Read(bytes, schema, error, kLimits);
}

ObjectPtr SaveFormat::RootOf(std::span<const std::uint8_t> bytes, const LayoutPtr& expected, std::string& error,
                             const engine::nrbf::ReadLimits& limits) const {
  ObjectPtr root = engine::nrbf::NrbfReader::Read(bytes, schema, error, limits);
  if (!root) return nullptr;
  // The kind is tested first, since an array root has no class name to report.
  if (root->kind != engine::nrbf::ObjectKind::Class || root->layout != expected) {
    std::string held = root->kind == engine::nrbf::ObjectKind::Class ? root->layout->name : std::string("an array");
    // Assembly names are stripped to keep the message short; if that yields nothing, the full name
    // is shown.
    error = "the file holds " + DotNetTypes::StripAssemblies(held).value_or(held) + ", not " + expected->name;
    return nullptr;
  }
  return root;
}

std::optional<GameSaveSystem::SaveData> SaveFormat::ReadSaveData(std::span<const std::uint8_t> bytes,
                                                                 std::string& error) const {
  ObjectPtr root = RootOf(bytes, layouts.saveData, error);
  if (!root) return std::nullopt;
  GS::SaveData data;
  if (!FromObject<GS::SaveData>(*root, data, SaveDataMembers(), error)) return std::nullopt;
  return data;
}

std::optional<GameSaveSystem::SaveList> SaveFormat::ReadSaveList(std::span<const std::uint8_t> bytes,
                                                                 std::string& error) const {
  // Passes kListLimits, so a name that is not UTF-8 does not reject the whole list.
  ObjectPtr root = RootOf(bytes, layouts.saveList, error, kListLimits);
  if (!root) return std::nullopt;
  GS::SaveList list;
  if (!FromObject<GS::SaveList>(*root, list, kSaveListMembers, error)) return std::nullopt;
  return list;
}

std::optional<std::int32_t> SaveFormat::ReadLanguage(std::span<const std::uint8_t> bytes, std::string& error) const {
  ObjectPtr root = RootOf(bytes, layouts.boxedInt, error);
  if (!root) return std::nullopt;
  const auto* value = std::get_if<std::int32_t>(&root->values.at(0));
  if (!value) {
    error = "the language value is not an Int32";
    return std::nullopt;
  }
  return *value;
}
