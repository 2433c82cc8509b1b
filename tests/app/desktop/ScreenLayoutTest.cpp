// The tutorial played to the next level's request on phones and a tablet of several shapes, with
// what the player sees checked at every stage: from the scenario's list of screen elements (the
// same list `dump` prints) and from the drawn picture.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <glm/gtx/string_cast.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/scenario/ScreenElements.h"
#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/movement/Camera_Follow.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/scripting/ScriptAccess.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/CountingPictureChooser.h"
#include "support/TextContrast.h"
#include "support/WindowedGame.h"

namespace {

using app::ScreenElement;

struct Phone {
  const char* name;
  int width;
  int height;
  // Device pixels per CSS pixel, as the phone's browser has them.
  float density;
};

constexpr Phone kPhones[] = {
    {"1080x1920", 1080, 1920, 3.0f},
    {"1170x2532", 1170, 2532, 3.0f},
    {"720x1280", 720, 1280, 2.0f},
    {"1536x2048", 1536, 2048, 2.0f},
    // The tallest shape a phone has, 9 : 21.
    {"1080x2520", 1080, 2520, 3.0f},
};

// The share of the difference between two colours of the art that shows through the ironing paper.
constexpr float kArtShowingThrough = 0.3f;

// The pose photo's size in pixels, and the least width of the keychain in it that tells a ring
// from a heart or a star.
constexpr float kPhotoWidth = 880.0f;
constexpr float kPhotoHeight = 1000.0f;
constexpr float kLeastKeychainInPhoto = 90.0f;
// The least gap between the chosen keychain and a button on the keychain screen, as a share of the
// screen's height.
constexpr float kKeychainClearance = 0.03f;

// The most of the view that may show the floor below the level's near border during play.
constexpr float kMostFloorBelowLevel = 0.1f;

// Where the upgrade popup shows nothing but itself: a band just inside its edges, as shares of its
// size, where no label or button lies.
constexpr float kPopupMargin = 0.02f;

// The smallest button a finger hits reliably, in CSS pixels.
constexpr float kLeastButtonHeight = 44.0f;

// The least body text: 18 pixels at 100 dpi, scaled with the screen's density.
constexpr float kLeastTextPixels = 18.0f;

// The languages every stage is looked at in besides English, the longest (German) first.
constexpr const char* kOtherLanguages[] = {"de", "fr", "es", "it", "pt-BR", "ja", "zh-Hans", "ko"};

struct Box {
  float left, top, right, bottom;
};

Box boxOf(const ScreenElement& e) { return {e.rect.x, e.rect.y, e.rect.x + e.rect.z, e.rect.y + e.rect.w}; }

// Touching edges do not overlap; half a pixel of rounding is allowed.
bool overlap(const Box& a, const Box& b) {
  constexpr float kSlack = 0.5f;
  return a.left + kSlack < b.right && b.left + kSlack < a.right && a.top + kSlack < b.bottom &&
         b.top + kSlack < a.bottom;
}

// `box` grown by `margin` on every side.
Box grown(const Box& box, float margin) {
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// The colours a text is written in: its own, and those of its colour tags.
std::vector<engine::Vec3> inksOf(engine::Scene& scene, const std::string& path) {
  const game::ScriptTarget target = game::resolveScriptPath(scene, path);
  const engine::Text* text = target.object ? target.object->get<engine::Text>() : nullptr;
  if (!text) return {};
  std::vector<engine::Vec3> inks;
  for (const engine::TextRun& run : text->richText().runs()) {
    const engine::Vec3 ink(run.color.value_or(text->color()));
    if (std::find(inks.begin(), inks.end(), ink) == inks.end()) inks.push_back(ink);
  }
  return inks;
}

struct Ink {
  std::string path;
  std::vector<engine::Vec3> colours;
};

// How a text sits in its box as the game's font lays it out: its size in screen pixels, whether
// its lines reach past the box's top or bottom or its sides, and a word too wide for the box, which
// the layout breaks between letters (words of languages written without spaces break anywhere).
struct TextFit {
  std::string path;
  std::string text;
  float pixels = 0.0f;
  bool spills = false;
  std::string brokenWord;
};

const engine::Font* layoutFont() {
  static const std::optional<engine::Font> font = [] {
    engine::Log log;
    return engine::Font::load(engine::kDefaultFontFile, 64.0f, log);
  }();
  return font ? &*font : nullptr;
}

// The extent of the laid-out glyphs, in the rect's units: left, low, right, high.
engine::Vec4 inkOf(const engine::TextLayout& layout) {
  engine::Vec4 ink{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const engine::GlyphQuad& q : layout.quads()) {
    ink = {std::min(ink.x, q.low.x), std::min(ink.y, q.low.y), std::max(ink.z, q.high.x), std::max(ink.w, q.high.y)};
  }
  return ink;
}

std::optional<TextFit> fitOf(engine::Scene& scene, const ScreenElement& e) {
  const game::ScriptTarget target = game::resolveScriptPath(scene, e.path);
  const engine::Text* text = target.object ? target.object->get<engine::Text>() : nullptr;
  const engine::Font* font = layoutFont();
  if (!text || !font || text->plainText().empty() || !(text->rectSize().x > 0.0f)) return std::nullopt;
  TextFit fit{e.path, text->plainText(), text->fontSize() * e.rect.z / text->rectSize().x, false, {}};
  const engine::Vec2 size = text->rectSize();
  // Half a line of slack: a glyph's descender or accent may reach a little past a tight box.
  const float slack = 0.15f * text->fontSize();
  engine::TextLayout layout;
  layout.layout(text->richText(), *font, size, text->fontSize(), text->alignment(), text->color());
  const engine::Vec4 ink = inkOf(layout);
  fit.spills =
      !layout.quads().empty() && (ink.x < -slack || ink.z > size.x + slack || ink.y < -slack || ink.w > size.y + slack);
  std::string_view rest = text->plainText();
  while (!rest.empty()) {
    const auto cut = std::min(rest.find_first_of(" \n"), rest.size());
    const std::string word(rest.substr(0, cut));
    rest.remove_prefix(std::min(cut + 1, rest.size()));
    // Only words of ASCII letters are kept whole; text without spaces breaks where it must.
    if (word.empty() ||
        std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) > 0xDF; })) {
      continue;
    }
    engine::TextLayout alone;
    alone.layout(engine::RichText::parse(word), *font, {1e6f, size.y}, text->fontSize(), engine::TextAlignment::Left,
                 text->color());
    if (inkOf(alone).z - inkOf(alone).x > size.x + slack) fit.brokenWord = word;
  }
  return fit;
}

// Where a world point shows on the screen, in pixels from the top left, as the main camera draws it.
engine::Vec2 onScreen(const engine::Camera& camera, engine::Vec3 point, engine::Vec2 screen) {
  const float height = screen.y - static_cast<float>(camera.reservedPixels(screen));
  const engine::Vec4 clip = camera.viewProjection(camera.viewAspect(screen)) * engine::Vec4(point, 1.0f);
  const engine::Vec2 ndc = engine::Vec2(clip) / clip.w;
  return {(ndc.x + 1.0f) / 2.0f * screen.x, (1.0f - ndc.y) / 2.0f * height};
}

bool contains(const Box& box, engine::Vec2 p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// The most of the view that may show nothing from the win to the photo: the room fills it.
constexpr float kMostEmptyView = 0.01f;

// Where the starting room's walls, floor and wall tops stand; its front is open.
struct RoomBox {
  engine::Vec3 low;
  engine::Vec3 high;

  bool holds(engine::Vec3 p) const {
    return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y && p.z < high.z;
  }
};

RoomBox roomBoxOf(const engine::Scene& scene) {
  const engine::SceneObject* left = scene.find("StartingRoom/LeftWall/Face");
  const engine::SceneObject* right = scene.find("StartingRoom/RightWall/Face");
  const engine::SceneObject* back = scene.find("StartingRoom/BackWall/Face");
  EXPECT_TRUE(left && right && back) << "the starting room has its walls";
  if (!left || !right || !back) return {};
  const float thickness = left->transform().localScale().x / 2;
  const engine::Vec3 l = left->transform().position();
  return {{l.x + thickness, 0.0f, 0.0f},
          {right->transform().position().x - thickness, l.y + left->transform().localScale().y / 2,
           back->transform().position().z - back->transform().localScale().z / 2}};
}

// One colour of the art while it is ironed: a bead's colour or an empty tile's, and what the screen
// shows over the tiles of that colour on average.
struct LetterSeen {
  engine::Vec3 bead;
  engine::Vec3 seen;
};

struct Stage {
  std::string name;
  std::vector<ScreenElement> elements;
  std::vector<Ink> inks;
  std::vector<TextFit> fits;
  engine::Texture picture;
  // Where the chosen keychain shows, at the keychain stage, and its drawn bounds, in pixels; at the
  // photo, its drawn width in the photo.
  std::optional<engine::Vec2> keychain;
  std::optional<Box> keychainBox;
  float keychainWidth = 0.0f;
  // From the art's left edge to its right on the screen, in pixels, at the ironing stage.
  std::optional<engine::Vec2> art;
  std::vector<LetterSeen> letters;
  // At play: what the player needs whole on the screen (the machines, their letters, the dustbin's
  // label), each as its bounds in pixels; and the rows of floor below the level's near border.
  std::vector<std::pair<std::string, Box>> needed;
  float bandBelowLevel = 0.0f;
  // With the symbols on: where each tile still to fill shows, that nothing stands in front of.
  std::vector<Box> tiles;
  // At play with beads carried: the stack from its bottom to its top, and the "MAX" label when shown.
  std::optional<Box> stack;
  std::optional<Box> fullLabel;
  // At the start of play: how far each machine's letter stands clear above the machine's top, in
  // pixels; and the play doors' labels.
  std::vector<std::pair<std::string, float>> lettersClear;
  std::vector<std::pair<std::string, Box>> signs;
  // At play: each picture hung in the gallery, its drawn width and height against its frame's, in
  // metres.
  struct Hung {
    std::string name;
    engine::Vec2 picture;
    engine::Vec2 frame;
  };
  std::vector<Hung> hung;
  // The share of the view above the banner that shows nothing: the camera's bare background, as
  // drawn or under a backdrop.
  float emptyShare = 0.0f;
};

// The tutorial played once on a phone, with what the screen showed at each stage.
class TutorialRun {
 public:
  // With a picture chooser, as the page has, so that the request card shows all it can.
  TutorialRun(const Phone& phone, std::string language)
      : phone_(phone), language_(std::move(language)), game_(options(phone, language_)) {
    test::CountingPictureChooser::provideTo(game_.engine());
  }

  bool ready() const { return game_.ready(); }
  const Phone& phone() const { return phone_; }
  const std::string& language() const { return language_; }
  const std::string& whyNot() const { return game_.whyNot(); }
  const std::vector<Stage>& stages() const { return stages_; }
  // Where the main camera stood at each frame from the win's flight to the keychain choice.
  const std::vector<engine::Vec3>& flight() const { return flight_; }
  const RoomBox& room() const { return room_; }

  // From the request through colour B, then the rest of the win, the keychain, the pose and the
  // photo, to the next level's request.
  void play() {
    run("wait 5\n");
    look("request");
    run("click Canvas/TopPanel/SettingsButton\nwait 0.6\n");
    look("settings");
    run("key Escape\nwait 0.3\n");
    run("click StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
    look("start");
    lookAtSigns();
    lookAtLetters();
    // Long enough for the level's coins to have flown off the design to the character.
    run("wait 2\ncall SettingsCard.ToggleSymbols\nframes 2\n");
    // The tiles as drawn, without the character and the hint arrow that may stand in front.
    showFigures(false);
    look("symbols");
    showFigures(true);
    stages_.back().tiles = tilesInView();
    // The rest is played as the game starts, without them.
    run("call SettingsCard.ToggleSymbols\nwalkto LevelManager.MachineList[1]\nwait 4.5\n");
    look("play");
    lookAtPlay();
    run("call GameManager.OpenUpgradePanel\nwait 1\n");
    look("upgrade");
    run("call GameManager.CloseUpgradePanel\nwait 1\n");
    game::MachineController& b = *game::LevelManager::Inst->MachineList[1];
    for (int j = 0; j < game::LevelManager::Inst->ColorCount[1] && !b.Isfull; ++j) {
      run(fmt::format("walkto DesignManager.colorTile[1].alphabetList[{}]\nframes 1\n", j));
    }
    run("frames 20\n");
    look("colour-complete");
    lookAtPlay();
    // A stack of three upgrades more than the first launch's.
    game::MachineController& a = *game::LevelManager::Inst->MachineList[0];
    a.Counter = a.totalDiamondOneTime = 60;
    run("walkto LevelManager.MachineList[0]\nwait 8\n");
    look("tall-stack");
    lookAtPlay();
    for (const auto& machine : game::LevelManager::Inst->MachineList) machine->Isfull = true;
    run("call PlayerController.CheckWin\n");
    room_ = roomBoxOf(game_.engine().scene());
    const auto& follow = *game::Camera_Follow::instance;
    waitFor([&] { return follow.currentTarget == 2; }, "frames 1\n");
    look("flight");
    const auto& room = *game::StartingRoomManager::Inst;
    fly([&] { return shown(room.IronHint); });
    look("ironing");
    stages_.back().art = artAcross();
    stages_.back().letters = lettersSeen(stages_.back().picture);
    run("hold\n");
    const auto& manager = *game::GameManager::Inst;
    fly([&] { return shown(manager.KeychainScrallviewpanel); });
    run("unhold\nclick GameManager.keychainButtonList[1]\n");
    int frames = 0;
    fly([&] { return ++frames > 20; });
    look("keychain");
    const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene());
    ASSERT_TRUE(camera);
    const engine::Vec2 screen = game_.engine().screen().size();
    const engine::SceneObject& chosen = *game::LevelManager::Inst->KeychainList[1];
    stages_.back().keychain = onScreen(*camera, chosen.transform().position(), screen);
    const Box drawn = drawnBox(*camera, chosen, screen);
    stages_.back().keychainBox = drawn;
    stages_.back().keychainWidth = drawn.right - drawn.left;
    // Drawn throughout, as the photo is a picture of the pose.
    runDrawn("click GameManager.SellButton\nwait 1.5\n");
    look("pose");
    for (int i = 0; i < 40 && !(shown(manager.NextButton) && manager.NextButton->transform().localScale().x > 0.99f);
         ++i) {
      runDrawn("wait 0.25\n");
    }
    runDrawn("wait 1\n");
    look("photo");
    const engine::Camera& photo = *game::GameManager::Inst->CapturePoseCamera;
    const Box inPhoto = drawnBox(photo, *game::LevelManager::Inst->KeychainList[1], {kPhotoWidth, kPhotoHeight});
    stages_.back().keychainWidth = inPhoto.right - inPhoto.left;
    run("click GameManager.NextButton\nwait 5\n");
    look("next-level");
  }

 private:
  static app::AppOptions options(const Phone& phone, const std::string& language) {
    app::AppOptions o;
    o.screen = {phone.width, phone.height};
    o.lang = language;
    // Fewer frames to draw on a software renderer; the stages look the same.
    o.fps = 20.0f;
    return o;
  }

  void runDrawn(const std::string& script) { ASSERT_EQ(game_.run(script), 0) << game_.errors(); }
  // Between the looks nothing is drawn, which keeps the run short on a software renderer.
  void run(const std::string& script) {
    struct Undrawn {
      engine::Engine& engine;
      std::unique_ptr<engine::Renderer> drawing = engine.setRenderer(std::make_unique<engine::NullRenderer>());
      ~Undrawn() { engine.setRenderer(std::move(drawing)); }
    } undrawn{game_.engine()};
    ASSERT_EQ(game_.run(script), 0) << game_.errors();
  }
  void waitFor(const std::function<bool()>& done, const std::string& step = "wait 0.25\n") {
    for (int i = 0; i < 120 && !done(); ++i) run(step);
    ASSERT_TRUE(done());
  }
  // Frame by frame until `done`, keeping where the camera stands.
  void fly(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      run("frames 1\n");
      if (const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene())) {
        flight_.push_back(camera->transform().position());
      }
    }
    ASSERT_TRUE(done());
  }

  // By colour on the art (a placed bead's, or an empty tile's own), what the picture shows over the
  // centres of the tiles of that colour: the median of each channel, so the iron over a few of them
  // does not count.
  std::vector<LetterSeen> lettersSeen(const engine::Texture& picture) {
    const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene());
    const engine::Vec2 screen = game_.engine().screen().size();
    std::vector<LetterSeen> colours;
    std::vector<std::array<std::vector<float>, 3>> samples;
    for (const game::TotalColor& colour : game::DesignManager::Inst->colorTile) {
      for (const auto& tile : colour.alphabetList) {
        const engine::Transform* bead = tile->transform().child(0);
        const engine::Transform& top = bead ? *bead : tile->transform();
        const auto* renderer = top.object().get<engine::MeshRenderer>();
        if (!renderer || !renderer->material()) continue;
        const engine::Vec3 own(renderer->material()->color);
        auto entry = std::find_if(colours.begin(), colours.end(), [&](const LetterSeen& c) { return c.bead == own; });
        if (entry == colours.end()) {
          colours.push_back({own, engine::Vec3(0.0f)});
          samples.emplace_back();
          entry = colours.end() - 1;
        }
        const engine::Vec2 at = onScreen(*camera, top.position(), screen);
        const engine::Rgba8 pixel = picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        auto& channels = samples[static_cast<std::size_t>(entry - colours.begin())];
        channels[0].push_back(pixel.r / 255.0f);
        channels[1].push_back(pixel.g / 255.0f);
        channels[2].push_back(pixel.b / 255.0f);
      }
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
      for (int c = 0; c < 3; ++c) {
        std::vector<float>& values = samples[i][static_cast<std::size_t>(c)];
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        colours[i].seen[c] = values[values.size() / 2];
      }
    }
    return colours;
  }

  static bool shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

  // The bounds on the screen of world points as the main camera draws them.
  Box boxOn(const engine::Camera& camera, std::initializer_list<engine::Vec3> corners) {
    const engine::Vec2 screen = game_.engine().screen().size();
    Box box{screen.x, screen.y, -screen.x, -screen.y};
    for (const engine::Vec3& corner : corners) {
      const engine::Vec2 at = onScreen(camera, corner, screen);
      box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x), std::max(box.bottom, at.y)};
    }
    return box;
  }

  // Where the carried stack and its "MAX" label show.
  void lookAtStack() {
    const engine::Camera& camera = *engine::Camera::findMain(game_.engine().scene());
    const game::PlayerController& player = *game::PlayerController::Inst;
    if (!player.currentDiamondList.empty()) {
      // Beads are 0.1 m tall in the stack anchor's space, centred on their places.
      const engine::Transform& anchor = *player.diamondParent;
      const engine::Vec3 top = player.currentDiamondList.back()->transform().localPosition();
      stages_.back().stack = boxOn(camera, {anchor.transformPoint({0.0f, -0.05f, 0.0f}),
                                            anchor.transformPoint(top + engine::Vec3(0.0f, 0.05f, 0.0f))});
    }
    if (player.Maxpopup && player.Maxpopup->activeInHierarchy()) {
      const engine::Transform* label = player.Maxpopup->transform().child(0);
      if (const auto* text = label ? label->object().get<engine::Text>() : nullptr) {
        const auto c = text->worldCorners();
        stages_.back().fullLabel = boxOn(camera, {c[0], c[1], c[2], c[3]});
      }
    }
  }

  // How far each machine's letter stands clear above the machine's top on the screen, in pixels
  // (negative: its lower part lies over the top, where the top's beads seem to cut it). The letter's
  // ink is found in a picture drawn with the machines' tops taken away, the top where the two
  // pictures differ.
  void lookAtLetters() {
    const engine::Camera& camera = *engine::Camera::findMain(game_.engine().scene());
    const auto& machines = game::LevelManager::Inst->MachineList;
    const auto tops = [&](bool shown) {
      for (const auto& machine : machines) machine->transform().find("Body/Hopper")->object().setActive(shown);
    };
    tops(false);
    const engine::Texture bare = game_.picture(
        fmt::format("layout-{}{}-start-without-machine-tops", phone_.name, language_ == "en" ? "" : "-" + language_));
    tops(true);
    const engine::Texture& seen = stages_.back().picture;
    for (const auto& machine : machines) {
      const engine::Vec3 ink(machine->AlphabetText->color());
      const auto c = machine->AlphabetText->worldCorners();
      const Box box = boxOn(camera, {c[0], c[1], c[2], c[3]});
      // The glyph takes the middle fifth of the label's rect; the top is looked for below it.
      const float width = box.right - box.left;
      const int left = static_cast<int>(box.left + 0.4f * width);
      const int right = static_cast<int>(box.left + 0.6f * width);
      int glyphBottom = -1;
      int topOfTop = std::numeric_limits<int>::max();
      for (int y = std::max(static_cast<int>(box.top), 0); y < static_cast<int>(box.bottom) + 200; ++y) {
        for (int x = left; x < right; ++x) {
          const engine::Rgba8 p = bare.pixel(x, y);
          const engine::Vec3 apart = glm::abs(engine::Vec3(p.r, p.g, p.b) / 255.0f - ink);
          if (y < static_cast<int>(box.bottom) && std::max({apart.x, apart.y, apart.z}) < 0.1f) glyphBottom = y;
          if (seen.pixel(x, y) != p) topOfTop = std::min(topOfTop, y);
        }
      }
      stages_.back().lettersClear.emplace_back(machine->object().name(), static_cast<float>(topOfTop - glyphBottom));
    }
  }

  // The pictures hung in the gallery's slots, beside the frame of each.
  void lookAtGallery() {
    const std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& node) {
      if (!node.object().activeInHierarchy()) return;
      const auto* picture = node.object().get<engine::SpriteRenderer>();
      const engine::Transform* frame = node.parent() ? node.parent()->find("Frame") : nullptr;
      if (picture && picture->sprite && frame) {
        const engine::Vec3 scale = node.lossyScale();
        stages_.back().hung.push_back({node.parent()->object().name() + "/" + node.object().name(),
                                       picture->drawnSize() * engine::Vec2(scale), engine::Vec2(frame->lossyScale())});
      }
      for (const engine::Transform* child : node.children()) visit(*child);
    };
    for (const engine::Transform* root : game_.engine().scene().roots()) visit(*root);
  }

  // The machines' letters, and the labels of the play doors in the gallery.
  void lookAtSigns() {
    const engine::Camera& camera = *engine::Camera::findMain(game_.engine().scene());
    Stage& stage = stages_.back();
    // The play doors, whose first child is their label.
    const std::function<void(const engine::Transform&)> doors = [&](const engine::Transform& node) {
      if (!node.object().activeInHierarchy()) return;
      const engine::Transform* label = node.object().name() == "LevelTrigger" ? node.child(0) : nullptr;
      if (const auto* text = label ? label->object().get<engine::Text>() : nullptr) {
        const auto c = text->worldCorners();
        stage.signs.emplace_back("\"" + text->plainText() + "\"", boxOn(camera, {c[0], c[1], c[2], c[3]}));
      }
      for (const engine::Transform* child : node.children()) doors(*child);
    };
    for (const engine::Transform* root : game_.engine().scene().roots()) doors(*root);
  }

  // The bounds on the screen of what play needs whole, and the floor shown below the level.
  void lookAtPlay() {
    const engine::Camera& camera = *engine::Camera::findMain(game_.engine().scene());
    const engine::Vec2 screen = game_.engine().screen().size();
    const game::LevelManager& level = *game::LevelManager::Inst;
    const auto boundsOf = [&](std::initializer_list<engine::Vec3> corners) { return boxOn(camera, corners); };
    Stage& stage = stages_.back();
    const std::function<void(const engine::Transform&)> labels = [&](const engine::Transform& node) {
      if (!node.object().activeInHierarchy()) return;
      const auto* text = node.object().get<engine::Text>();
      if (text && !text->plainText().empty()) {
        const auto c = text->worldCorners();
        stage.needed.emplace_back("\"" + text->plainText() + "\"", boundsOf({c[0], c[1], c[2], c[3]}));
      }
      for (const engine::Transform* child : node.children()) labels(*child);
    };
    for (const auto& machine : level.MachineList) {
      // The body is 0.9 x 1.1 x 0.7 m about its origin, before the machine's pad, its hopper on top.
      const engine::Transform* body = machine->transform().find("Body");
      ASSERT_TRUE(body);
      const engine::Vec3 at = body->position();
      stage.needed.emplace_back(
          machine->object().name(),
          boundsOf({at + engine::Vec3(-0.45f, -0.55f, -0.35f), at + engine::Vec3(0.45f, -0.55f, -0.35f),
                    at + engine::Vec3(-0.45f, 0.9f, 0.35f), at + engine::Vec3(0.45f, 0.9f, 0.35f)}));
    }
    if (level.dustBin) labels(*level.dustBin);
    lookAtStack();
    lookAtGallery();
    lookAtSigns();
    const float viewHeight = screen.y - static_cast<float>(camera.reservedPixels(screen));
    const float border =
        onScreen(camera, {(level.BorderXLeft + level.BorderXRight) / 2, 0.0f, level.BorderZBack}, screen).y;
    stage.bandBelowLevel = std::max(viewHeight - border, 0.0f) / viewHeight;
  }

  // Where `model` shows through `camera` on a view of `size` pixels: the bounds of its meshes, each
  // at its object's place, turn and scale.
  static Box drawnBox(const engine::Camera& camera, const engine::SceneObject& model, engine::Vec2 size) {
    Box box{size.x, size.y, 0.0f, 0.0f};
    const std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& node) {
      const auto* renderer = node.object().get<engine::MeshRenderer>();
      if (renderer && renderer->mesh) {
        // The shapes reach furthest at the middles of their sides.
        const engine::Vec3 half = renderer->mesh->size / 2.0f;
        for (const engine::Vec3 side :
             {engine::Vec3(half.x, 0, 0), engine::Vec3(-half.x, 0, 0), engine::Vec3(0, half.y, 0),
              engine::Vec3(0, -half.y, 0), engine::Vec3(0, 0, half.z), engine::Vec3(0, 0, -half.z)}) {
          const engine::Vec2 seen = onScreen(camera, node.transformPoint(side), size);
          box = {std::min(box.left, seen.x), std::min(box.top, seen.y), std::max(box.right, seen.x),
                 std::max(box.bottom, seen.y)};
        }
      }
      for (const engine::Transform* child : node.children()) visit(*child);
    };
    visit(model.transform());
    return box;
  }

  // The outer edges of the art's tiles as the main camera draws them.
  engine::Vec2 artAcross() {
    const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene());
    const engine::Vec2 screen = game_.engine().screen().size();
    const float halfTile = game::tunables::kTilePitch / 2 * game::LevelManager::Inst->ArtScale.x;
    engine::Vec2 across{screen.x, 0.0f};
    for (const game::TotalColor& colour : game::DesignManager::Inst->colorTile) {
      for (const auto& tile : colour.alphabetList) {
        const engine::Vec3 at = tile->transform().position();
        across.x = std::min(across.x, onScreen(*camera, at - engine::Vec3(halfTile, 0, 0), screen).x);
        across.y = std::max(across.y, onScreen(*camera, at + engine::Vec3(halfTile, 0, 0), screen).x);
      }
    }
    return across;
  }

  static void showMeshes(engine::SceneObject& object, bool shown) {
    for (engine::MeshRenderer* mesh : object.getAll<engine::MeshRenderer>()) mesh->setEnabled(shown);
    for (engine::Transform* child : object.transform().children()) showMeshes(child->object(), shown);
  }
  static void showFigures(bool shown) {
    showMeshes(game::PlayerController::Inst->object(), shown);
    showMeshes(*game::GameManager::Inst->hintArrow, shown);
  }

  // The screen boxes of the tiles still to fill, but for those under a screen element.
  std::vector<Box> tilesInView() {
    const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene());
    const engine::Vec2 screen = game_.engine().screen().size();
    const auto boxAround = [&](engine::Vec3 low, engine::Vec3 high) {
      Box box{screen.x, screen.y, 0, 0};
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        const engine::Vec2 p = onScreen(*camera, at, screen);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
      }
      return box;
    };
    std::vector<Box> covers;
    for (const ScreenElement& e : app::screenElements(game_.engine())) covers.push_back(boxOf(e));
    const float half = game::tunables::kTilePitch / 2 * game::LevelManager::Inst->ArtScale.x;
    std::vector<Box> tiles;
    for (const game::TotalColor& colour : game::DesignManager::Inst->colorTile) {
      for (const auto& tile : colour.alphabetList) {
        if (!tile->get<engine::BoxCollider>()) continue;  // painted
        const engine::Vec3 at = tile->transform().position();
        const Box box = boxAround(at - engine::Vec3(half, 0.0f, half), at + engine::Vec3(half, 0.0f, half));
        if (std::none_of(covers.begin(), covers.end(), [&](const Box& c) { return overlap(c, box); })) {
          tiles.push_back(box);
        }
      }
    }
    return tiles;
  }

  // How much of the view above the banner shows the main camera's background, bare or darkened by
  // a backdrop of the canvas.
  float emptyShareOf(const engine::Texture& picture) {
    const engine::Camera* camera = engine::Camera::findMain(game_.engine().scene());
    if (!camera || picture.empty()) return 0.0f;
    const engine::Vec2 screen = game_.engine().screen().size();
    const int height = static_cast<int>(screen.y) - camera->reservedPixels(screen);
    const engine::Vec3 background(camera->backgroundColor);
    std::vector<engine::Vec3> empty = {background};
    for (const ScreenElement& e : app::screenElements(game_.engine())) {
      const game::ScriptTarget target = game::resolveScriptPath(game_.engine().scene(), e.path);
      const auto* image = target.object ? target.object->get<engine::Image>() : nullptr;
      if (!image || e.rect.z < 0.9f * screen.x || e.rect.w < 0.9f * static_cast<float>(height)) continue;
      const engine::Vec4 over = image->color();
      empty.push_back(background * (1.0f - over.w) + engine::Vec3(over) * over.w);
    }
    const auto isEmpty = [&](engine::Rgba8 p) {
      const engine::Vec3 seen(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f);
      return std::any_of(empty.begin(), empty.end(), [&](engine::Vec3 c) {
        const engine::Vec3 apart = glm::abs(seen - c);
        return std::max({apart.x, apart.y, apart.z}) < 3.0f / 255.0f;
      });
    };
    int count = 0;
    const int width = static_cast<int>(screen.x);
    for (int y = 0; y < height; y += 2) {
      for (int x = 0; x < width; x += 2) count += isEmpty(picture.pixel(x, y)) ? 1 : 0;
    }
    return static_cast<float>(count) / static_cast<float>(((height + 1) / 2) * ((width + 1) / 2));
  }

  // What the screen shows now, its picture kept under the phone's and the stage's name.
  void look(const std::string& stage) {
    Stage seen;
    seen.name = stage;
    seen.elements = app::screenElements(game_.engine());
    for (const ScreenElement& e : seen.elements) {
      if (e.kind != "text") continue;
      seen.inks.push_back({e.path, inksOf(game_.engine().scene(), e.path)});
      if (auto fit = fitOf(game_.engine().scene(), e)) seen.fits.push_back(std::move(*fit));
    }
    seen.picture =
        game_.picture(fmt::format("layout-{}{}-{}", phone_.name, language_ == "en" ? "" : "-" + language_, stage));
    seen.emptyShare = emptyShareOf(seen.picture);
    stages_.push_back(std::move(seen));
  }

  Phone phone_;
  std::string language_;
  test::WindowedGame game_;
  std::vector<Stage> stages_;
  std::vector<engine::Vec3> flight_;
  RoomBox room_;
};

// A phone and a language.
struct Looked {
  Phone phone;
  const char* language;
};

// A phone's play-through in a language is made once and looked at by every test of it that
// follows; one game at a time, as one window at a time is what the offscreen driver holds.
class Played : public ::testing::TestWithParam<Looked> {
 protected:
  static void TearDownTestSuite() { played().reset(); }

  void SetUp() override {
    std::unique_ptr<TutorialRun>& made = played();
    if (!made || made->phone().name != std::string(GetParam().phone.name) || made->language() != GetParam().language) {
      made.reset();
      made = std::make_unique<TutorialRun>(GetParam().phone, GetParam().language);
      if (made->ready()) made->play();
    }
    if (!made->ready()) GTEST_SKIP() << "no OpenGL context through the offscreen driver: " << made->whyNot();
    run = made.get();
  }

  const TutorialRun* run = nullptr;

 private:
  static std::unique_ptr<TutorialRun>& played() {
    static std::unique_ptr<TutorialRun> last;
    return last;
  }
};

class ScreenLayout : public Played {};
class ScreenLayoutOnOnePhone : public Played {};
class ScreenLayoutInEveryLanguage : public Played {};

// Every text in its box, whole words kept whole, and at least the least body size.
void checkTexts(const Stage& stage, const Phone& phone) {
  for (const TextFit& fit : stage.fits) {
    EXPECT_FALSE(fit.spills) << fit.path << " \"" << fit.text << "\" reaches past its box";
    EXPECT_TRUE(fit.brokenWord.empty()) << fit.path << " \"" << fit.text << "\" breaks \"" << fit.brokenWord << "\"";
    EXPECT_GE(fit.pixels, kLeastTextPixels * phone.density) << fit.path << " \"" << fit.text << "\" in pixels";
  }
}

void checkEveryStage(const TutorialRun& played) {
  const Phone phone = played.phone();
  const TutorialRun* run = &played;
  for (const Stage& stage : run->stages()) {
    SCOPED_TRACE(stage.name);
    std::optional<Box> banner;
    for (const ScreenElement& e : stage.elements) {
      if (e.kind == "banner") banner = boxOf(e);
    }
    ASSERT_TRUE(banner) << "the banner shows at every stage";
    // The tutorial's customer asks for their own design; later ones take the player's picture too.
    const bool offered = std::any_of(stage.elements.begin(), stage.elements.end(),
                                     [](const ScreenElement& e) { return e.path == "Canvas/MessageBox/YourPicture"; });
    if (stage.name == "request" || stage.name == "next-level") {
      EXPECT_EQ(offered, stage.name == "next-level");
    }
    std::vector<const ScreenElement*> buttons;
    for (const ScreenElement& e : stage.elements) {
      if (e.kind != "button" && e.kind != "slider") continue;
      SCOPED_TRACE(e.path);
      const Box box = boxOf(e);
      EXPECT_GE(box.left, 0.0f);
      EXPECT_GE(box.top, 0.0f);
      EXPECT_LE(box.right, static_cast<float>(phone.width));
      EXPECT_LE(box.bottom, banner->top) << "above the banner";
      EXPECT_FALSE(overlap(box, *banner));
      if (e.kind == "button") {
        EXPECT_GE(e.rect.w / phone.density, kLeastButtonHeight);
        buttons.push_back(&e);
      }
    }
    std::optional<Box> colourPanel;
    for (const ScreenElement& e : stage.elements) {
      if (e.path == "Canvas/CurrentColorPanel") colourPanel = boxOf(e);
    }
    for (const auto& [what, box] : stage.needed) {
      if (colourPanel) {
        EXPECT_FALSE(overlap(box, *colourPanel)) << "the current colour's panel covers " << what;
      }
      EXPECT_TRUE(box.left >= 0.0f && box.right <= static_cast<float>(phone.width) && box.top >= 0.0f &&
                  box.bottom <= banner->top)
          << what << " is cut: " << box.left << ", " << box.top << " to " << box.right << ", " << box.bottom;
    }
    std::vector<std::pair<std::string, Box>> above;
    for (const ScreenElement& e : stage.elements) {
      if (e.path == "Canvas/TopPanel" || e.path == "Canvas/HintBubble" || e.path == "Canvas/CurrentColorPanel") {
        above.emplace_back(e.path, boxOf(e));
      }
    }
    if (stage.stack) {
      for (const auto& [path, box] : above) {
        EXPECT_FALSE(overlap(*stage.stack, box))
            << "the carried stack rises into " << path << " to " << stage.stack->top;
      }
    }
    if (stage.fullLabel) {
      const Box& label = *stage.fullLabel;
      EXPECT_TRUE(label.left >= 0.0f && label.right <= static_cast<float>(phone.width) && label.top >= 0.0f)
          << "\"MAX\" is cut";
      for (const auto& [path, box] : above) {
        EXPECT_FALSE(overlap(label, box)) << "\"MAX\" under " << path;
      }
      if (stage.stack) {
        EXPECT_LE(label.bottom, stage.stack->top + 0.5f) << "the top bead hides part of \"MAX\"";
      }
    }
    for (const auto& [machine, clear] : stage.lettersClear) {
      EXPECT_GE(clear, 0.0f) << "pixels from the letter of " << machine << " to its top";
    }
    for (const auto& [sign, box] : stage.signs) {
      for (const auto& [path, over] : above) {
        EXPECT_FALSE(overlap(box, over)) << sign << " under " << path;
      }
    }
    for (const Stage::Hung& h : stage.hung) {
      EXPECT_TRUE(h.picture.x <= h.frame.x && h.picture.y <= h.frame.y)
          << h.name << " is " << h.picture.x << " x " << h.picture.y << " m in a frame of " << h.frame.x << " x "
          << h.frame.y;
    }
    if (stage.name == "upgrade") {
      const auto popup = std::find_if(stage.elements.begin(), stage.elements.end(), [](const ScreenElement& e) {
        return e.path == "Canvas/UpgradePanel/UpgradePopup";
      });
      ASSERT_NE(popup, stage.elements.end());
      // Opaque: its own white whatever lies behind it, all along the band inside its edges.
      const Box box = boxOf(*popup);
      int seeThrough = 0;
      // Short of the top right corner, where the close button stands.
      for (float share = 0.05f; share < 0.86f; share += 0.05f) {
        for (const engine::Vec2 at :
             {engine::Vec2(box.left + share * (box.right - box.left), box.top + kPopupMargin * (box.bottom - box.top)),
              engine::Vec2(box.left + kPopupMargin * (box.right - box.left),
                           box.top + share * (box.bottom - box.top))}) {
          const engine::Rgba8 p = stage.picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
          seeThrough += std::min({p.r, p.g, p.b}) < 254 ? 1 : 0;
        }
      }
      EXPECT_EQ(seeThrough, 0) << "points of the upgrade popup show what lies behind it";
      // Which number is the value now and which the one a purchase gives.
      std::map<std::string, std::string> texts;
      for (const ScreenElement& e : stage.elements) texts[e.path] = e.text;
      if (played.language() == "en") {
        EXPECT_NE(texts["Canvas/UpgradePanel/UpgradePopup/StackSizeCaption"].find("next"), std::string::npos);
        EXPECT_NE(texts["Canvas/UpgradePanel/UpgradePopup/SpeedSizeCaption"].find("now"), std::string::npos);
      }
    }
    if (stage.name == "play") {
      EXPECT_FALSE(stage.hung.empty()) << "the gallery shows its pictures";
      EXPECT_LE(stage.bandBelowLevel, kMostFloorBelowLevel) << "of the view is floor below the level";
    }
    if (stage.name == "keychain" || stage.name == "pose" || stage.name == "photo") {
      EXPECT_LE(stage.emptyShare, kMostEmptyView) << "of the view shows nothing but the background";
    }
    if (stage.name == "photo") {
      EXPECT_GE(stage.keychainWidth, kLeastKeychainInPhoto) << "the keychain in the customer's hand";
    }
    if (stage.keychain) {
      EXPECT_TRUE(contains({0, 0, static_cast<float>(phone.width), banner->top}, *stage.keychain))
          << "the chosen keychain shows above the banner, at " << stage.keychain->x << ", " << stage.keychain->y;
      EXPECT_GE(stage.keychainWidth, static_cast<float>(phone.width) / 3)
          << "the chosen keychain is big enough to tell";
      // A button right on its edge reads as part of the keychain: a little of the screen between.
      const Box clear = grown(*stage.keychainBox, kKeychainClearance * static_cast<float>(phone.height));
      for (const ScreenElement& e : stage.elements) {
        if (e.kind == "button" || e.path == "Canvas/KeychainScrollView") {
          EXPECT_FALSE(overlap(boxOf(e), clear)) << e.path << " covers the chosen keychain or touches it";
        }
      }
    }
    if (stage.art) {
      // Most of the width, and all of the art on the screen.
      const float width = static_cast<float>(phone.width);
      EXPECT_GE(stage.art->y - stage.art->x, 0.6f * width)
          << "the art spans " << stage.art->x << " to " << stage.art->y;
      EXPECT_GE(stage.art->x, 0.0f);
      EXPECT_LE(stage.art->y, width);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(overlap(boxOf(*buttons[i]), boxOf(*buttons[j])))
            << buttons[i]->path << " and " << buttons[j]->path;
      }
    }
    for (const ScreenElement& e : stage.elements) {
      if (e.kind != "text") continue;
      const auto ink =
          std::find_if(stage.inks.begin(), stage.inks.end(), [&](const Ink& i) { return i.path == e.path; });
      ASSERT_NE(ink, stage.inks.end());
      const std::optional<float> contrast = test::textContrast(stage.picture, e.rect, ink->colours);
      if (contrast) {
        EXPECT_GE(*contrast, 4.5f) << e.path << " \"" << e.text << "\"";
      }
    }
    checkTexts(stage, phone);
  }
}

TEST_P(ScreenLayout, EveryStageFitsTheScreenAndReads) { checkEveryStage(*run); }

// The same rules in each of the other languages; until the fonts hold their glyphs, Japanese,
// Chinese and Korean are measured as drawn, with the font's fallback glyph.
TEST_P(ScreenLayoutInEveryLanguage, EveryStageFitsTheScreenAndReads) { checkEveryStage(*run); }

// With the symbols on, the play can be finished in grey: every tile still to fill shows its letter
// at a contrast of 4.5 : 1 or more with the tile round it in the picture turned to grey.
TEST_P(ScreenLayout, WithTheSymbolsOnEveryTileStillToFillShowsItsLetterInGrey) {
  const auto symbols =
      std::find_if(run->stages().begin(), run->stages().end(), [](const Stage& s) { return s.name == "symbols"; });
  ASSERT_NE(symbols, run->stages().end());
  ASSERT_GE(symbols->tiles.size(), 10u) << "most of the design is in view";
  const engine::Texture& picture = symbols->picture;
  for (const Box& tile : symbols->tiles) {
    std::vector<float> grey;
    for (int y = static_cast<int>(tile.top); y < static_cast<int>(tile.bottom); ++y) {
      for (int x = static_cast<int>(tile.left); x < static_cast<int>(tile.right); ++x) {
        if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) {
          grey.push_back(test::luminance(test::rgbOf(picture.pixel(x, y))));
        }
      }
    }
    ASSERT_FALSE(grey.empty());
    std::sort(grey.begin(), grey.end());
    // The letter's ink and the tile round it, past a few pixels of the tile's edge and blur.
    const float dark = grey[grey.size() / 10];
    const float light = grey[grey.size() * 9 / 10];
    EXPECT_GE(test::contrastRatio(light, dark), 4.5f) << "the tile at " << tile.left << ", " << tile.top;
  }
}

// The win's camera flies inside the starting room, never through its walls or floor, and the art
// shows through the paper while it is ironed: what the screen shows over the tiles of two colours
// differs as those colours do.
TEST_P(ScreenLayout, TheWinIsSeenInsideTheRoomWithTheArtThroughThePaper) {
  ASSERT_FALSE(run->flight().empty());
  for (std::size_t i = 0; i < run->flight().size(); ++i) {
    const engine::Vec3 at = run->flight()[i];
    EXPECT_TRUE(run->room().holds(at)) << "frame " << i << " of the flight, the camera at " << at.x << ", " << at.y
                                       << ", " << at.z;
  }
  for (const Stage& stage : run->stages()) {
    if (stage.name != "ironing") continue;
    ASSERT_GE(stage.letters.size(), 2u);
    for (std::size_t i = 0; i < stage.letters.size(); ++i) {
      for (std::size_t j = i + 1; j < stage.letters.size(); ++j) {
        const LetterSeen& a = stage.letters[i];
        const LetterSeen& b = stage.letters[j];
        const engine::Vec3 apart = a.bead - b.bead;
        EXPECT_GT(glm::dot(a.seen - b.seen, apart), kArtShowingThrough * glm::dot(apart, apart))
            << "colours " << i << " and " << j << " show as " << glm::to_string(a.seen) << " and "
            << glm::to_string(b.seen);
      }
    }
  }
}

// What belongs to a stage leaves the screen with it: by each stage, the elements of earlier stages
// that must be gone.
TEST_P(ScreenLayoutOnOnePhone, NoPopupOfAnEarlierStageRemains) {
  const std::vector<std::string> afterRequest = {"Canvas/MessageBox", "Canvas/OkButton", "Canvas/SettingsPanel"};
  std::vector<std::string> afterUpgrade = afterRequest;
  afterUpgrade.emplace_back("Canvas/UpgradePanel");
  std::vector<std::string> afterPlay = afterUpgrade;
  afterPlay.insert(afterPlay.end(), {"Canvas/CompleteColorPopup", "Canvas/CurrentColorPanel", "Canvas/HintBubble"});
  std::vector<std::string> afterIroning = afterPlay;
  afterIroning.insert(afterIroning.end(), {"Canvas/IronHint", "Canvas/IronProgress"});
  std::vector<std::string> afterChoice = afterIroning;
  afterChoice.insert(afterChoice.end(), {"Canvas/KeychainScrollView", "Canvas/SellButton"});
  // The next level asks afresh, with nothing of the last one's ending.
  const std::vector<std::string> afterPhoto = {"CapturePosCanvas", "Canvas/LevelCompletePanel", "Canvas/IronHint",
                                               "Canvas/KeychainScrollView", "Canvas/SellButton"};
  const std::map<std::string, const std::vector<std::string>*> gone = {
      {"symbols", &afterRequest},    {"play", &afterRequest}, {"colour-complete", &afterRequest},
      {"tall-stack", &afterRequest}, {"flight", &afterPlay},  {"ironing", &afterPlay},
      {"keychain", &afterIroning},   {"pose", &afterChoice},  {"photo", &afterChoice},
      {"next-level", &afterPhoto},
  };
  for (const Stage& stage : run->stages()) {
    SCOPED_TRACE(stage.name);
    const auto leftovers = gone.find(stage.name);
    const std::vector<std::string>& paths = leftovers == gone.end() ? std::vector<std::string>{} : *leftovers->second;
    for (const ScreenElement& e : stage.elements) {
      for (const std::string& path : paths) {
        EXPECT_NE(e.path.rfind(path, 0), 0u) << e.path << " \"" << e.text << "\" is still on the screen";
      }
    }
  }
}

std::vector<Looked> inEnglish(std::span<const Phone> phones) {
  std::vector<Looked> looked;
  for (const Phone& phone : phones) looked.push_back({phone, "en"});
  return looked;
}

std::vector<Looked> inOtherLanguages() {
  std::vector<Looked> looked;
  for (const char* language : kOtherLanguages) {
    for (const Phone& phone : kPhones) looked.push_back({phone, language});
  }
  return looked;
}

std::string nameOf(const ::testing::TestParamInfo<Looked>& info) {
  std::string name = std::string("at") + info.param.phone.name;
  if (std::string(info.param.language) != "en") name += "_in_" + std::string(info.param.language);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayout, ::testing::ValuesIn(inEnglish(kPhones)), nameOf);
// What stays on the screen does not hang on its shape: one phone does.
INSTANTIATE_TEST_SUITE_P(Phone, ScreenLayoutOnOnePhone, ::testing::ValuesIn(inEnglish({&kPhones[2], 1})), nameOf);
INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutInEveryLanguage, ::testing::ValuesIn(inOtherLanguages()), nameOf);

}  // namespace
