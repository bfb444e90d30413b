// The solid-toy workshop's pictures and the gift boxes, as a real run of the kit makes them:
// every picture the workshop's tables name, at its size; paint parts a finger can find and the
// game can tint; details that sit exactly on their outlines and, built up, make the same toy the
// paint parts make; wheels that fit any of their spots; box skeletons with every track.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/workshop/packaging/pack_table.h"
#include "game/workshop/solid/solid_details_table.h"
#include "game/workshop/solid/solid_parts_table.h"
#include "game/workshop/solid/solid_toy_table.h"
#include "kit_run.h"
#include "platform/pixels.h"

namespace wk::assetgen {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class SolidContent : public KitRun<SolidContent> {
 protected:
  static void SetUpTestSuite() { run_kit({"solid"}); }
  static void TearDownTestSuite() {
    KitRun::TearDownTestSuite();
    pictures_.clear();
  }
  // Decoded once: several tests look at the same large pictures.
  static const Pixels& picture(std::string_view path) {
    auto found = pictures_.find(std::string(path));
    if (found != pictures_.end()) return found->second;
    return pictures_.emplace(std::string(path), KitRun::picture(path)).first->second;
  }

  static inline std::map<std::string, Pixels> pictures_;
};

int alpha(const Pixels& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
  return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
}

struct Sized {
  std::string path;
  game::PictureSize size;
};

std::vector<Sized> every_table_picture() {
  std::vector<Sized> all;
  for (const auto& toy : game::solid_toy_details) {
    for (const auto& d : toy.details) {
      all.push_back({std::string(d.picture), d.size});
      all.push_back({std::string(d.outline), d.size});
    }
  }
  for (const auto& toy : game::solid_toy_parts) {
    for (const auto& p : toy.parts) all.push_back({std::string(p.picture), p.size});
    for (std::string_view paint : toy.paints) {
      all.push_back({std::string(game::paint_pot_folder) + std::string(paint) + ".png",
                     game::paint_pot_size});
    }
  }
  for (const auto& e : game::ballerina_stand_pieces)
    all.push_back({std::string(e.picture), e.size});
  all.push_back({std::string(game::car_body_piece.picture), game::car_body_piece.size});
  all.push_back({std::string(game::car_front_piece.picture), game::car_front_piece.size});
  for (const auto& toy : game::solid_toys)
    all.push_back({std::string(toy.ready_picture), toy.ready_size});
  all.push_back({std::string(game::paint_board_picture), game::paint_board_size});
  all.push_back({std::string(game::next_button_picture), game::next_button_size});
  all.push_back({std::string(game::table_default_picture), game::table_size});
  all.push_back({std::string(game::choice_table_picture), game::table_size});
  return all;
}

TEST_F(SolidContent, EveryTablePictureIsDrawnAtItsSize) {
  for (const Sized& entry : every_table_picture()) {
    const Pixels& p = picture(entry.path);
    EXPECT_EQ(p.width, entry.size.w) << entry.path;
    EXPECT_EQ(p.height, entry.size.h) << entry.path;
  }
}

// Toy pictures are cut from one drawing; a piece too big for its picture is left out rather than
// cut straight, so nothing may touch a picture's edge.
TEST_F(SolidContent, NoToyPictureIsCutAtItsEdge) {
  for (const Sized& entry : every_table_picture()) {
    if (entry.path.find("solid_toys/") == std::string::npos) continue;
    const Pixels& p = picture(entry.path);
    int touching = 0;
    for (int x = 0; x < p.width; ++x)
      touching += alpha(p, x, 0) > 0 || alpha(p, x, p.height - 1) > 0;
    for (int y = 0; y < p.height; ++y)
      touching += alpha(p, 0, y) > 0 || alpha(p, p.width - 1, y) > 0;
    EXPECT_EQ(touching, 0) << entry.path;
  }
}

TEST_F(SolidContent, PaintPartsAreClearAtTheCornersSolidAtTheCentreAndPale) {
  for (const auto& toy : game::solid_toy_parts) {
    for (const auto& part : toy.parts) {
      if (!part.paintable) continue;
      const Pixels& p = picture(part.picture);
      ASSERT_FALSE(p.empty()) << part.picture;
      const int w = p.width - 1, h = p.height - 1;
      for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
        EXPECT_EQ(alpha(p, x, y), 0) << part.picture << " corner " << x << "," << y;
      // The fairy points at the part's place, and a finger there must land on the part.
      EXPECT_GE(alpha(p, p.width / 2, p.height / 2), 200) << part.picture;
      // Pale enough for a tint to show its paint: the solid pixels average near white (spokes,
      // bands and outlines pull a part down a little).
      double sum = 0;
      int solid = 0;
      for (size_t i = 0; i < p.rgba.size(); i += 4) {
        if (p.rgba[i + 3] < 250) continue;
        sum += (p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2]) / 3.0;
        ++solid;
      }
      ASSERT_GT(solid, 0) << part.picture;
      EXPECT_GT(sum / solid, 185) << part.picture;
    }
  }
}

TEST_F(SolidContent, DetailsAndPotsAreBigEnoughForASmallFinger) {
  auto extent = [](const Pixels& p) {
    int x0 = p.width, x1 = -1, y0 = p.height, y1 = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (alpha(p, x, y) > 128)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return std::max(x1 - x0 + 1, y1 - y0 + 1);
  };
  for (const auto& toy : game::solid_toy_details)
    for (const auto& d : toy.details)
      EXPECT_GE(extent(picture(d.picture)) * game::detail_placed_scale, 60) << d.picture;
  for (std::string_view paint : game::solid_toy_parts[0].paints) {
    const std::string path = std::string(game::paint_pot_folder) + std::string(paint) + ".png";
    EXPECT_GE(extent(picture(path)), 60) << path;
  }
}

// Where pictures stand on the toy's screen: a coverage mask in screen units.
class ScreenMask {
 public:
  static constexpr int w = 1100, h = 650;
  // `threshold`: the alpha that counts as covered (outlines are faint on purpose).
  void add(const Pixels& p, Vec2 centre, float scale, int threshold = 128) {
    add_box(p, centre, scale, [&](int x, int y, int tx, int ty) {
      if (alpha(p, tx, ty) >= threshold) cells_[static_cast<size_t>(y) * w + x] = true;
    });
  }
  // Every cell the picture's rectangle covers, whatever its pixels.
  void add_area(const Pixels& p, Vec2 centre, float scale) {
    add_box(p, centre, scale,
            [&](int x, int y, int, int) { cells_[static_cast<size_t>(y) * w + x] = true; });
  }
  void keep_only(const ScreenMask& area) {
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = cells_[i] && area.cells_[i];
  }
  template <typename Visit>
  void add_box(const Pixels& p, Vec2 centre, float scale, Visit visit) {
    const float left = centre.x - static_cast<float>(p.width / 2) * scale;
    const float top = centre.y - static_cast<float>(p.height / 2) * scale;
    for (int y = std::max(0, static_cast<int>(top));
         y < std::min(h, static_cast<int>(top + p.height * scale) + 1); ++y) {
      for (int x = std::max(0, static_cast<int>(left));
           x < std::min(w, static_cast<int>(left + p.width * scale) + 1); ++x) {
        const int tx = static_cast<int>((x + 0.5f - left) / scale);
        const int ty = static_cast<int>((y + 0.5f - top) / scale);
        visit(x, y, tx, ty);
      }
    }
  }
  // Shared cells over cells in either.
  double agreement(const ScreenMask& other) const {
    int both = 0, either = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
      both += cells_[i] && other.cells_[i];
      either += cells_[i] || other.cells_[i];
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
  }
  // The share of this mask's cells that `other` covers too.
  double inside(const ScreenMask& other) const {
    int both = 0, mine = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
      both += cells_[i] && other.cells_[i];
      mine += cells_[i];
    }
    return mine == 0 ? 0 : static_cast<double>(both) / mine;
  }

 private:
  std::vector<bool> cells_ = std::vector<bool>(static_cast<size_t>(w) * h, false);
};

TEST_F(SolidContent, EachDetailSitsOnItsOutline) {
  for (const auto& toy : game::solid_toy_details) {
    for (const auto& d : toy.details) {
      ScreenMask detail, outline;
      detail.add(picture(d.picture), d.target, game::detail_placed_scale);
      outline.add(picture(d.outline), d.target, game::detail_placed_scale, 8);
      EXPECT_GT(detail.agreement(outline), 0.9) << d.name;
    }
  }
}

// The toy a child builds on the assembling screen is the toy they paint: the details placed as
// assembling places them (wheel copies, the ballerina's stand pieces, the car's body swap) cover
// the same screen as the paint parts, and every detail lies on the painted toy. Paint parts that
// stand where no detail picture reaches (the train's chimney crown and lamp) are compared only
// where a detail could draw.
TEST_F(SolidContent, TheBuiltToyIsTheToyThatIsPainted) {
  for (int t = 0; t < game::solid_toy_count; ++t) {
    const auto details = game::solid_toy_details[static_cast<size_t>(t)].details;
    ScreenMask built, painted, reachable;
    for (const auto& part : game::solid_toy_parts[static_cast<size_t>(t)].parts)
      painted.add(picture(part.picture), part.at, game::part_scale);
    for (const auto& d : details) {
      const std::string_view name = d.name;
      ScreenMask one;
      one.add(picture(d.picture), d.target, game::detail_placed_scale);
      reachable.add_area(picture(d.picture), d.target, game::detail_placed_scale);
      EXPECT_GT(one.inside(painted), 0.9) << name;
      if (name == "ballerina_0") {
        for (const auto& e : game::ballerina_stand_pieces)
          built.add(picture(e.picture), e.at, game::detail_placed_scale);
        continue;
      }
      if (name == "car_3") continue;  // the body covers it and it is removed
      built.add(picture(d.picture), d.target, game::detail_placed_scale);
      for (const auto& family : game::wheel_families) {
        if (std::find(family.members.begin(), family.members.end(), name) == family.members.end())
          continue;
        for (const auto& spot : family.spots) {
          if (spot.at == d.target) {
            built.add(picture(d.picture), family.spots[static_cast<size_t>(spot.partner)].at,
                      game::detail_placed_scale);
          }
        }
      }
    }
    if (t == game::solid_car) {
      built.add(picture(game::car_front_piece.picture), game::car_front_piece.at,
                game::detail_placed_scale);
    }
    painted.keep_only(reachable);
    EXPECT_GT(built.agreement(painted), 0.9) << game::solid_toy_names[static_cast<size_t>(t)];
  }
}

TEST_F(SolidContent, WheelsOfOneFamilyShareOnePicture) {
  // Any wheel of a family may go to any of its spots, and its copy shows the same picture.
  for (const auto& family : game::wheel_families) {
    std::vector<const Pixels*> pics;
    for (std::string_view member : family.members) {
      if (member.empty()) continue;
      for (const auto& toy : game::solid_toy_details)
        for (const auto& d : toy.details)
          if (d.name == member) pics.push_back(&picture(d.picture));
    }
    ASSERT_FALSE(pics.empty());
    for (const Pixels* p : pics) EXPECT_EQ(p->rgba, pics.front()->rgba) << family.members[0];
  }
}

TEST_F(SolidContent, BoxSkeletonsHaveEveryTrackWithItsLength) {
  const std::map<std::string_view, float> tracks{{game::box_idle_tray, game::box_idle_seconds},
                                                 {game::box_idle_table, game::box_idle_seconds},
                                                 {game::box_open, game::box_open_seconds},
                                                 {game::box_idle_open, game::box_idle_seconds},
                                                 {game::box_close, game::box_close_seconds}};
  for (const auto& box : game::gift_boxes) {
    for (std::string_view half : {box.front, box.back}) {
      const Json skeleton = json(half);
      ASSERT_TRUE(skeleton.is_object()) << half;
      for (const auto& [name, seconds] : tracks) {
        ASSERT_TRUE(skeleton["animations"].contains(std::string(name))) << half << " " << name;
        double last = 0;
        for (const char* owner : {"bones", "slots"}) {
          const Json& a = skeleton["animations"][std::string(name)];
          if (!a.contains(owner)) continue;
          for (const auto& [who, timelines] : a[owner].items())
            for (const auto& [kind, keys] : timelines.items())
              for (const auto& key : keys) last = std::max(last, key.value("time", 0.0));
        }
        EXPECT_GT(last, 0) << half << " " << name;
        EXPECT_NEAR(last, seconds, 1e-4) << half << " " << name;
      }
      // The atlas and its page sit beside the skeleton.
      const std::string stem(half.substr(0, half.size() - 5));
      EXPECT_TRUE(fs::exists(data() / (stem + ".atlas"))) << half;
      EXPECT_FALSE(picture(stem + ".png").empty()) << half;
    }
  }
}

}  // namespace
}  // namespace wk::assetgen
