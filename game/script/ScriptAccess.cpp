/*
 * Turns text from scripts into scene objects and method calls. A path such as
 * "StartingRoomManager.characterMoveList[0]" is walked from a singleton through static field
 * tables, whose entries are plain function pointers made from member pointers; a path that does
 * not start with a singleton's name goes to the scene's own search. Calls are looked up in one
 * table of operations and run on the class's current instance. Failures come back as text: beside
 * a null object for a path, as a non-empty string for a call.
 */
#include "game/script/ScriptAccess.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/level/UpgradeControllar.h"
#include "game/movement/Camera_Follow.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/rooms/Dragging.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Declared ahead because Reached holds a span of entries while an entry's `read` returns a
// Reached.
struct FieldEntry;
using Fields = std::span<const FieldEntry>;

// Where a path has got to: an object, a record whose fields the next step can read, or both (a
// component that has fields of its own, such as a machine). All empty: the field held nothing.
struct Reached {
  engine::SceneObject* object = nullptr;
  // Untyped, so it has to be the address of the very class that `fields` describes: the accessors
  // cast it back without a check.
  const void* record = nullptr;
  Fields fields;
};

// One field a path step can name. `length` is the number of entries of a list field and nullopt
// for a single value; `read` takes the entry (ignored for a single value).
struct FieldEntry {
  std::string_view name;
  std::optional<std::size_t> (*length)(const void* owner);
  Reached (*read)(const void* owner, std::size_t entry);
  // True for a scene object reference or a list of them; collectActive skips the other fields.
  bool holdsSceneObjects;
};

// The fields a path can step into from a component or record of each kind; none for the others.
Fields fieldsFor(const void*) { return {}; }
// These have to be declared before reachComponent, which picks among the overloads visible at its
// definition. A class missing here would fall back to the void pointer version above and have no
// fields to step into.
Fields fieldsFor(const GameManager*);
Fields fieldsFor(const LevelManager*);
Fields fieldsFor(const DesignManager*);
Fields fieldsFor(const MachineController*);
Fields fieldsFor(const PlayerController*);
Fields fieldsFor(const StartingRoomManager*);
Fields fieldsFor(const PlayerJoystickControll*);
Fields fieldsFor(const Camera_Follow*);
Fields fieldsFor(const TotalColor*);

// The singletons go by three names.
template <typename Singleton>
Singleton* instanceOf() {
  // The type is told apart by which static member it has. A class with neither `Inst` nor `me`
  // must have `instance`, or the call does not compile.
  if constexpr (requires { Singleton::Inst; }) {
    return Singleton::Inst.get();
  } else if constexpr (requires { Singleton::me; }) {
    return Singleton::me.get();
  } else {
    return Singleton::instance.get();
  }
}

// The field table follows the declared type, at compile time. A component kind without a table
// gets an empty span, so a path may end on it but go no further.
template <typename Type>
Reached reachComponent(Type* component) {
  if (!component) return {};
  return {&component->object(), component, fieldsFor(component)};
}

// A plain scene object has no record and no fields, so it can only be the last step of a path.
Reached reach(const engine::Ref<engine::SceneObject>& object) { return {object.get(), nullptr, {}}; }

// Stands for the object that the transform belongs to; like a scene object, it ends the path.
Reached reach(const engine::Ref<engine::Transform>& transform) {
  return {transform ? &transform->object() : nullptr, nullptr, {}};
}

// Takes the component kinds without an overload of their own; for scene objects and transforms the
// plain functions above win over the template.
template <typename Type>
Reached reach(const engine::Ref<Type>& component) {
  return reachComponent(component.get());
}

// A record is no scene object, so a path has to step on into one of its fields. The address points
// into the owner's storage and is good only while that storage stays in place.
Reached reach(const TotalColor& record) { return {nullptr, &record, fieldsFor(&record)}; }

// Left undefined, so that anything but a pointer to member fails to compile.
template <typename Member>
struct MemberOf;
template <typename Owner, typename Value>
struct MemberOf<Value Owner::*> {
  using OwnerType = Owner;
};

// Only std::vector counts as a list. This decides whether a path step must carry an index or must
// not.
template <typename Value>
struct IsList : std::false_type {};
template <typename Entry>
struct IsList<std::vector<Entry>> : std::true_type {};

// A field's value, through the shared pointer that some lists sit behind.
template <typename Value>
const Value* held(const Value& value) {
  return &value;
}
// Preferred over the general version for a shared pointer, as the more specialised template. Gives
// null when the pointer is empty, which lengthOf and readOf both handle.
template <typename Value>
const Value* held(const std::shared_ptr<Value>& value) {
  return value.get();
}

// Casts the untyped owner back to the class that declares the member, then looks through a shared
// pointer if there is one.
template <auto Member>
const auto* heldBy(const void* owner) {
  using Owner = typename MemberOf<decltype(Member)>::OwnerType;
  return held(static_cast<const Owner*>(owner)->*Member);
}

// Only the type is wanted: decltype does not run the call, so the null owner is not read. For
// characterMoveList this is the vector, not the shared pointer around it.
template <auto Member>
using HeldType = std::remove_cvref_t<decltype(*heldBy<Member>(nullptr))>;

// A list behind an empty shared pointer has length 0, not nullopt: it is still a list, and the
// callers' range checks then refuse any entry of it.
template <auto Member>
std::optional<std::size_t> lengthOf(const void* owner) {
  if constexpr (IsList<HeldType<Member>>::value) {
    const auto* list = heldBy<Member>(owner);
    return list ? list->size() : 0;
  } else {
    return std::nullopt;
  }
}

// Does not check `entry` against the list's size, so callers must compare it with lengthOf first,
// as resolveFields and collectActive do.
template <auto Member>
Reached readOf(const void* owner, std::size_t entry) {
  const auto* value = heldBy<Member>(owner);
  if (!value) return {};
  if constexpr (IsList<HeldType<Member>>::value) {
    return reach((*value)[entry]);
  } else {
    return reach(*value);
  }
}

// Compares exact types, so a transform or component does not count although it belongs to an
// object: msgboxPanel qualifies, BuyerCharacter and characterMoveList do not.
template <typename Value>
constexpr bool kHoldsSceneObjects = std::is_same_v<Value, engine::Ref<engine::SceneObject>> ||
                                    std::is_same_v<Value, std::vector<engine::Ref<engine::SceneObject>>>;

// Paths are matched against the string given here, not the member's C++ name. Renaming a member
// leaves scripts working as long as its string stays the same.
template <auto Member>
constexpr FieldEntry field(std::string_view name) {
  return {name, &lengthOf<Member>, &readOf<Member>, kHoldsSceneObjects<HeldType<Member>>};
}

// Fields that hold objects, transforms, components or records, in declaration order; values
// such as counters and sprites name no object and are left out.
Fields fieldsFor(const GameManager*) {
  using G = GameManager;
  // Static because the returned span points into the array, which must outlive the call. The
  // function's argument only selects the overload and is not read; the same holds for the tables
  // below.
  static constexpr FieldEntry fields[] = {
      field<&G::PlayerC>("PlayerC"),
      field<&G::MachineParent>("MachineParent"),
      field<&G::totalCoinText>("totalCoinText"),
      field<&G::totalcoinPosePanel>("totalcoinPosePanel"),
      field<&G::TopPanel>("TopPanel"),
      field<&G::UpgradePanel>("UpgradePanel"),
      field<&G::UpgradePopup>("UpgradePopup"),
      field<&G::NotEnoughMoneyPanel>("NotEnoughMoneyPanel"),
      field<&G::NotEnoughMoneyPopup>("NotEnoughMoneyPopup"),
      field<&G::NotVideoPanel>("NotVideoPanel"),
      field<&G::NotVideoPopup>("NotVideoPopup"),
      field<&G::StackSize>("StackSize"),
      field<&G::StackPrize>("StackPrize"),
      field<&G::SpeedSize>("SpeedSize"),
      field<&G::SpeedPrize>("SpeedPrize"),
      field<&G::StackButton>("StackButton"),
      field<&G::SpeedButton>("SpeedButton"),
      field<&G::LevelCompletePanel>("LevelCompletePanel"),
      field<&G::Level>("Level"),
      field<&G::UnlockCompletedArtPanel>("UnlockCompletedArtPanel"),
      field<&G::UnlockCompletedArtPopup>("UnlockCompletedArtPopup"),
      field<&G::ArtBg>("ArtBg"),
      field<&G::ArtImages>("ArtImages"),
      field<&G::frame>("frame"),
      field<&G::SelectedBtnRingList>("SelectedBtnRingList"),
      field<&G::CurrentLevelText>("CurrentLevelText"),
      field<&G::soundBtn>("soundBtn"),
      field<&G::hintArrow>("hintArrow"),
      field<&G::hintTarget>("hintTarget"),
      field<&G::hintTextBg>("hintTextBg"),
      field<&G::hintTextView>("hintTextView"),
      field<&G::ExitPanel>("ExitPanel"),
      field<&G::ExitPopup>("ExitPopup"),
      field<&G::KeychainPos>("KeychainPos"),
      field<&G::ParticleOnFrame>("ParticleOnFrame"),
      field<&G::KeychainScrallviewpanel>("KeychainScrallviewpanel"),
      field<&G::SellButton>("SellButton"),
      field<&G::CapturePoseCamera>("CapturePoseCamera"),
      field<&G::CapturePosCanvas>("CapturePosCanvas"),
      field<&G::CapturePosBG>("CapturePosBG"),
      field<&G::CaptureImg>("CaptureImg"),
      field<&G::CaptureFlash>("CaptureFlash"),
      field<&G::CapturePosImagePopup>("CapturePosImagePopup"),
      field<&G::NextButton>("NextButton"),
      field<&G::StartingPoint>("StartingPoint"),
      field<&G::EndingPoint>("EndingPoint"),
      field<&G::floatingJoystick>("floatingJoystick"),
      field<&G::keychainButtonList>("keychainButtonList"),
  };
  return fields;
}

Fields fieldsFor(const LevelManager*) {
  using L = LevelManager;
  static constexpr FieldEntry fields[] = {
      field<&L::MachineList>("MachineList"), field<&L::upgrade>("upgrade"),           field<&L::Shape>("Shape"),
      field<&L::dustBin>("dustBin"),         field<&L::KeychainList>("KeychainList"), field<&L::Keychain>("Keychain"),
  };
  return fields;
}

Fields fieldsFor(const DesignManager*) {
  static constexpr FieldEntry fields[] = {
      field<&DesignManager::colorTile>("colorTile"),
  };
  return fields;
}

// Serves paths that have stepped onto a TotalColor, so the owner handed to these accessors is the
// record itself, not the component that holds it.
Fields fieldsFor(const TotalColor*) {
  static constexpr FieldEntry fields[] = {
      field<&TotalColor::alphabetList>("alphabetList"),
  };
  return fields;
}

Fields fieldsFor(const MachineController*) {
  using M = MachineController;
  // MachineController is not in kSingletons, so a path gets to this table only through a field
  // that refers to a machine.
  static constexpr FieldEntry fields[] = {
      field<&M::AlphabetText>("AlphabetText"),
      field<&M::PercentageText>("PercentageText"),
      field<&M::MachineAnim>("MachineAnim"),
      field<&M::FillImage>("FillImage"),
      field<&M::Lock>("Lock"),
      field<&M::Loading>("Loading"),
      field<&M::BottomBase>("BottomBase"),
      field<&M::CompleteSigh>("CompleteSigh"),
      field<&M::HintLineImg>("HintLineImg"),
  };
  return fields;
}

Fields fieldsFor(const PlayerController*) {
  using P = PlayerController;
  static constexpr FieldEntry fields[] = {
      field<&P::diamondParent>("diamondParent"),
      field<&P::currentDiamondList>("currentDiamondList"),
      field<&P::Maxpopup>("Maxpopup"),
      field<&P::currTriggerd>("currTriggerd"),
      field<&P::CompleteColorPopup>("CompleteColorPopup"),
      field<&P::CompleteColorAlphabet>("CompleteColorAlphabet"),
      field<&P::CompleteColorSign>("CompleteColorSign"),
      field<&P::CurrentColorFillPopup>("CurrentColorFillPopup"),
      field<&P::CurrentColorAlphabet>("CurrentColorAlphabet"),
      field<&P::CurrentColorFillAmount>("CurrentColorFillAmount"),
  };
  return fields;
}

Fields fieldsFor(const StartingRoomManager*) {
  using S = StartingRoomManager;
  // StartingRoom, msgboxPanel, IronHint, _paper and _table hold scene objects, so
  // activeSingletonObjects can report them; the others serve paths only. characterMoveList sits
  // behind a shared pointer yet is indexed like a plain list.
  static constexpr FieldEntry fields[] = {
      field<&S::StartingRoom>("StartingRoom"),
      field<&S::msgboxPanel>("msgboxPanel"),
      field<&S::RequredKeychainImage>("RequredKeychainImage"),
      field<&S::MsgText>("MsgText"),
      field<&S::BuyerCharacter>("BuyerCharacter"),
      field<&S::characterMoveList>("characterMoveList"),
      field<&S::SpownPoint>("SpownPoint"),
      field<&S::OkButtonAssignTask>("OkButtonAssignTask"),
      field<&S::_Iron>("_Iron"),
      field<&S::IronHint>("IronHint"),
      field<&S::ProgressImg>("ProgressImg"),
      field<&S::_paper>("_paper"),
      field<&S::_table>("_table"),
  };
  return fields;
}

Fields fieldsFor(const PlayerJoystickControll*) {
  using J = PlayerJoystickControll;
  static constexpr FieldEntry fields[] = {
      field<&J::joistick>("joistick"),
      field<&J::m_controller>("m_controller"),
      field<&J::stableForward>("stableForward"),
      field<&J::Animator>("Animator"),
  };
  return fields;
}

Fields fieldsFor(const Camera_Follow*) {
  using C = Camera_Follow;
  static constexpr FieldEntry fields[] = {
      field<&C::targetList>("targetList"),
      field<&C::stableForward>("stableForward"),
  };
  return fields;
}

// Pairs the first word of a field path with a function that finds the instance, so the table
// itself keeps no pointer to a scene component.
struct Singleton {
  std::string_view name;
  Reached (*reach)();
};

// Looks the instance up anew on each call and gives an empty Reached while there is none.
template <typename Type>
Reached reachSingleton() {
  return reachComponent(instanceOf<Type>());
}

// A class added here needs its own fieldsFor overload as well, or its name leads to no fields.
// SoundManager has operations below but no entry here, so it can be called but no path starts from
// it.
constexpr std::array kSingletons = {
    Singleton{"GameManager", &reachSingleton<GameManager>},
    Singleton{"LevelManager", &reachSingleton<LevelManager>},
    Singleton{"DesignManager", &reachSingleton<DesignManager>},
    Singleton{"PlayerController", &reachSingleton<PlayerController>},
    Singleton{"StartingRoomManager", &reachSingleton<StartingRoomManager>},
    Singleton{"PlayerJoystickControll", &reachSingleton<PlayerJoystickControll>},
    Singleton{"Camera_Follow", &reachSingleton<Camera_Follow>},
};

// The match is exact, including case. The result points into the static table, so it may be kept.
const Singleton* singletonNamed(std::string_view name) {
  const auto found =
      std::find_if(kSingletons.begin(), kSingletons.end(), [&](const auto& s) { return s.name == name; });
  return found == kSingletons.end() ? nullptr : &*found;
}

// One step of a field path: "alphabetList" or "alphabetList[3]".
struct Step {
  // A view into the path's text, valid only as long as that text is.
  std::string_view name;
  std::optional<std::size_t> index;
};

// Splits off the index: in "alphabetList[3]" the bracket is at 12 and the size is 15, so the
// digits start at 13 and are 15 - 12 - 2 = 1 long, giving entry 3. Gives nullopt for an empty name
// or a malformed index.
std::optional<Step> stepOf(std::string_view text) {
  const std::size_t open = text.find('[');
  Step step{text.substr(0, open), std::nullopt};
  if (step.name.empty()) return std::nullopt;
  if (open == std::string_view::npos) return step;
  // The text holds a '[', so it is not empty. Ending in ']' means something follows the '[', which
  // keeps the subtraction below from wrapping: "a[]" gives 3 - 1 - 2 = 0 digits.
  if (text.back() != ']') return std::nullopt;
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars stops at the first character that is not a digit, so the end has to be compared
  // too: "[3x]" would otherwise pass as 3. A minus sign or a number too large for the type is
  // reported through `error`.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  step.index = index;
  return step;
}

// The null object is what marks a failure; a target that was found carries an empty message
// instead.
ScriptTarget failure(std::string message) { return {nullptr, std::move(message)}; }

// Takes one step per dot, moving `at` from owner to field, while `walked` collects the path
// covered so far so that a message can say where it stopped.
ScriptTarget resolveFields(const Singleton& singleton, std::string_view steps) {
  Reached at = singleton.reach();
  std::string walked(singleton.name);
  if (!at.object) return failure(walked + " has no instance in the scene");
  while (true) {
    // Without a dot, substr takes all that is left and this is the last step. A trailing dot
    // leaves an empty step, which stepOf refuses.
    const std::size_t dot = steps.find('.');
    const std::string_view text = steps.substr(0, dot);
    const auto step = stepOf(text);
    if (!step) return failure(fmt::format("{}: '{}' is not a field name or an entry such as name[0]", walked, text));
    const auto field =
        std::find_if(at.fields.begin(), at.fields.end(), [&](const auto& f) { return f.name == step->name; });
    if (field == at.fields.end()) return failure(fmt::format("{} has no object field '{}'", walked, step->name));
    const auto length = field->length(at.record);
    // These two tests ask whether there is a length at all, not whether it is zero: an empty list
    // still counts as a list and still needs an index.
    if (step->index && !length) return failure(fmt::format("{}.{} is not a list", walked, step->name));
    if (!step->index && length) {
      return failure(
          fmt::format("{}.{} is a list: name an entry, as {}.{}[0]", walked, step->name, walked, step->name));
    }
    // The length is present here, since an index on a single value was refused above. This must
    // come before the read, which does not check: with 3 entries, 2 passes and 3 is refused.
    if (step->index && *step->index >= *length) {
      return failure(fmt::format("{}.{} has {} entries, so no entry {}", walked, step->name, *length, *step->index));
    }
    // Added only now, so the messages above name the owner and the field apart, while those below
    // name the whole path including this field.
    fmt::format_to(std::back_inserter(walked), ".{}", text);
    at = field->read(at.record, step->index.value_or(0));
    // A record without an object is fine in mid-path; only when both are missing is there nothing
    // to step into or return.
    if (!at.object && !at.record) return failure(walked + " holds nothing");
    if (dot == std::string_view::npos) break;
    steps.remove_prefix(dot + 1);
  }
  // The path ended on a record such as a TotalColor, which has fields but no scene object to hand
  // back.
  if (!at.object) return failure(walked + " is a record, not an object: name one of its fields");
  return {at.object, {}};
}

// --- Operations a script may call -------------------------------------------------------------

template <typename Method>
struct MethodOf;
// Only void methods that take nothing or one int have a specialisation; any other signature, a
// const method included, fails to compile when put in kOperations.
template <typename Class>
struct MethodOf<void (Class::*)()> {
  using ClassType = Class;
  static constexpr bool kTakesArgument = false;
};
template <typename Class>
struct MethodOf<void (Class::*)(int)> {
  using ClassType = Class;
  static constexpr bool kTakesArgument = true;
};

// One method with its class erased: `run` has the same signature for them all, and `takesArgument`
// tells the checks whether a number must be given.
struct Operation {
  std::string_view name;  // "Class.Operation"
  bool takesArgument;
  // False when the singleton has no live instance.
  bool (*run)(int argument);
};

// The argument is dropped for a method that takes none. True says only that the method was called,
// as these methods return nothing to judge by.
template <auto Method>
bool runOn(int argument) {
  using Traits = MethodOf<decltype(Method)>;
  auto* instance = instanceOf<typename Traits::ClassType>();
  if (!instance) return false;
  if constexpr (Traits::kTakesArgument) {
    (instance->*Method)(argument);
  } else {
    (instance->*Method)();
  }
  return true;
}

// The name is written by hand and not compared with the method. Its part before the dot also
// decides which classes checkScriptCall calls known.
template <auto Method>
constexpr Operation operation(std::string_view name) {
  return {name, MethodOf<decltype(Method)>::kTakesArgument, &runOn<Method>};
}

// The operations that buttons are bound to, or that a scenario needs to reach directly. Add a line
// here when a new one is built.
constexpr std::array kOperations = {
    operation<&GameManager::TapToStart>("GameManager.TapToStart"),
    operation<&GameManager::updateMoney>("GameManager.updateMoney"),
    operation<&GameManager::OpenUpgradePanel>("GameManager.OpenUpgradePanel"),
    operation<&GameManager::CloseUpgradePanel>("GameManager.CloseUpgradePanel"),
    operation<&GameManager::StackUpgradeButtonClick>("GameManager.StackUpgradeButtonClick"),
    operation<&GameManager::SpeedUpgradeButtonClick>("GameManager.SpeedUpgradeButtonClick"),
    operation<&GameManager::StackWatchVideoClick>("GameManager.StackWatchVideoClick"),
    operation<&GameManager::SpeedWatchVideoClick>("GameManager.SpeedWatchVideoClick"),
    operation<&GameManager::OnSoundButtonclick>("GameManager.OnSoundButtonclick"),
    operation<&GameManager::ExitYesButtonClick>("GameManager.ExitYesButtonClick"),
    operation<&GameManager::ExitNoButtonClick>("GameManager.ExitNoButtonClick"),
    operation<&GameManager::ShowPose>("GameManager.ShowPose"),
    operation<&StartingRoomManager::OkButtonClickAssignTask>("StartingRoomManager.OkButtonClickAssignTask"),
    operation<&GameManager::AddToStoreButtonClick>("GameManager.AddToStoreButtonClick"),
    operation<&GameManager::IronActivate>("GameManager.IronActivate"),
    operation<&GameManager::PressedArt>("GameManager.PressedArt"),
    operation<&GameManager::KeychainButtonclick>("GameManager.KeychainButtonclick"),
    operation<&GameManager::nextLevelButtonClick>("GameManager.nextLevelButtonClick"),
    operation<&PlayerController::DustbinCall>("PlayerController.DustbinCall"),
    operation<&PlayerController::CheckWin>("PlayerController.CheckWin"),
    operation<&SoundManager::SetSound>("SoundManager.SetSound"),
    operation<&SoundManager::SoundUpdate>("SoundManager.SoundUpdate"),
};

// Compares the whole "Class.Operation" text, case included; null when no operation has that name.
const Operation* operationNamed(std::string_view name) {
  const auto found =
      std::find_if(kOperations.begin(), kOperations.end(), [&](const auto& o) { return o.name == name; });
  return found == kOperations.end() ? nullptr : &*found;
}

// Appends to `names` in table order and adds nothing when the singleton has no instance. The names
// have the form that resolveScriptPath accepts, such as "StartingRoomManager.IronHint", with an
// index for list entries.
void collectActive(std::string_view className, const Reached& at, std::vector<std::string>& names) {
  if (!at.record) return;
  // An empty reference has no object and so counts as not active.
  const auto active = [](const Reached& reached) { return reached.object && reached.object->activeInHierarchy(); };
  for (const FieldEntry& field : at.fields) {
    if (!field.holdsSceneObjects) continue;
    const auto length = field.length(at.record);
    // No length means a single value, for which the entry passed to `read` is ignored.
    if (!length) {
      if (active(field.read(at.record, 0))) names.push_back(fmt::format("{}.{}", className, field.name));
      continue;
    }
    for (std::size_t i = 0; i < *length; ++i) {
      if (active(field.read(at.record, i))) names.push_back(fmt::format("{}.{}[{}]", className, field.name, i));
    }
  }
}

}  // namespace

// Tries a singleton's fields first and the scene second. Every failure comes back as a null object
// with a message.
ScriptTarget resolveScriptPath(const engine::Scene& scene, std::string_view path) {
  if (path.empty()) return failure("an empty path names nothing");
  // Whichever of '.' and '/' comes first decides the kind: "StartingRoomManager._Iron" may be a
  // field path, while "Room/Lamp.1" goes straight to the scene.
  const std::size_t split = path.find_first_of("./");
  const bool fieldPath = split != std::string_view::npos && path[split] == '.';
  if (fieldPath) {
    // Once the first word names a singleton the answer is final, even a failure. Any other dotted
    // path, such as "Lamp.1", is still searched for in the scene under its full text.
    if (const Singleton* singleton = singletonNamed(path.substr(0, split))) {
      return resolveFields(*singleton, path.substr(split + 1));
    }
  }
  engine::SceneObject* object = scene.find(path);
  // An object marked as destroyed is reported as missing even when the scene still finds it.
  if (object && !object->destroyed()) return {object, {}};
  if (fieldPath) {
    return failure(fmt::format("no object at '{}', and '{}' is not a singleton", path, path.substr(0, split)));
  }
  return failure(fmt::format("no object at '{}'", path));
}

// Checks the name and argument against the table without running anything or looking for an
// instance, so a call can be checked before its singleton exists. An empty result means the call
// is well formed.
std::string checkScriptCall(std::string_view operation, std::optional<int> argument) {
  const std::size_t dot = operation.find('.');
  // Refuses a name with no dot, with nothing before it or with nothing after it, such as
  // "ShowPose", ".ShowPose" and "GameManager.".
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == operation.size()) {
    return fmt::format("call: '{}' is not Class.Operation", operation);
  }
  const Operation* found = operationNamed(operation);
  if (!found) {
    // Keeps the dot, so that only a whole class name matches: "Game." is not a prefix of
    // "GameManager.ShowPose", while "Game" would be.
    const std::string_view className = operation.substr(0, dot + 1);
    const bool knownClass = std::any_of(kOperations.begin(), kOperations.end(),
                                        [&](const auto& o) { return o.name.starts_with(className); });
    if (!knownClass) return fmt::format("call: unknown class '{}'", operation.substr(0, dot));
    return fmt::format("call: {} has no operation '{}'", operation.substr(0, dot), operation.substr(dot + 1));
  }
  if (found->takesArgument && !argument) return fmt::format("call: {} needs a whole number", operation);
  if (!found->takesArgument && argument) return fmt::format("call: {} takes no argument", operation);
  return {};
}

// Gives an empty string once the method has been called, otherwise the reason it was not.
std::string runScriptCall(std::string_view operation, std::optional<int> argument) {
  if (std::string problem = checkScriptCall(operation, argument); !problem.empty()) return problem;
  // The lookup cannot be null here, as the check above has already found the name. The 0 reaches
  // only methods without an argument, since a missing number was refused for the others.
  if (operationNamed(operation)->run(argument.value_or(0))) return {};
  return fmt::format("call: {} has no instance in the scene", operation.substr(0, operation.find('.')));
}

// Covers these two singletons only, GameManager's names first; one without an instance adds none.
std::vector<std::string> activeSingletonObjects() {
  std::vector<std::string> names;
  collectActive("GameManager", reachSingleton<GameManager>(), names);
  collectActive("StartingRoomManager", reachSingleton<StartingRoomManager>(), names);
  return names;
}

}  // namespace game
